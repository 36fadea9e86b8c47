<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>Dialogs</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Размер изображения</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>&amp;Ширина, пикс.:</source>
        <translation>&amp;Width, px:</translation>
    </message>
    <message>
        <source>&amp;Высота, пикс.:</source>
        <translation>&amp;Height, px:</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует.
Заменить его?</source>
        <translation>The file “%1” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>Изображение PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Рисунок SVG</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>не больше %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>больше %1: не принимается</source>
        <translation>more than %1: not accepted</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Текст справки не найден.</source>
        <translation>The help text was not found.</translation>
    </message>
    <message>
        <source>Справка — %1</source>
        <translation>Help — %1</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Параметры, формулы, исследования и клавиши графика; Esc закрывает</source>
        <translation>Parameters, formulas, studies and the chart&apos;s keys; Esc closes</translation>
    </message>
    <message>
        <source>Справка (F1)</source>
        <translation>Help (F1)</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Название лабораторной работы; «Приступить» — начать</source>
        <translation>The title of the laboratory work; “Begin” starts</translation>
    </message>
    <message>
        <source>Начать работу: перейти к описанию задания</source>
        <translation>Begin the work: go to the description of the task</translation>
    </message>
    <message>
        <source>Описание задания; здесь вводятся L, L1, D, D1, F, Q, Q1, I, R</source>
        <translation>The description of the task; L, L1, D, D1, F, Q, Q1, I, R are entered here</translation>
    </message>
    <message>
        <source>Перейти к таблице коэффициентов сезонности</source>
        <translation>Go to the table of seasonal coefficients</translation>
    </message>
    <message>
        <source>Таблица коэффициентов сезонности; здесь вводятся K1 и K2</source>
        <translation>The table of seasonal coefficients; K1 and K2 are entered here</translation>
    </message>
    <message>
        <source>Перейти к исследованию V(L)</source>
        <translation>Go to the study V(L)</translation>
    </message>
    <message>
        <source>Исследование V(L): график, итог и состав системы заземления</source>
        <translation>The study V(L): the chart, the summary and the composition of the earthing system</translation>
    </message>
    <message>
        <source>Перейти к исследованию V(L1)</source>
        <translation>Go to the study V(L1)</translation>
    </message>
    <message>
        <source>Исследование V(L1): график и итог</source>
        <translation>The study V(L1): the chart and the summary</translation>
    </message>
    <message>
        <source>Перейти к исследованию V(F)</source>
        <translation>Go to the study V(F)</translation>
    </message>
    <message>
        <source>Исследование V(F): график и итог</source>
        <translation>The study V(F): the chart and the summary</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>&amp;Копировать точки</source>
        <translation>&amp;Copy the points</translation>
    </message>
    <message>
        <source>Сохранить точки в &amp;CSV…</source>
        <translation>Save the points as &amp;CSV…</translation>
    </message>
    <message>
        <source>Сохранить график в &amp;PNG…</source>
        <translation>Save the chart as &amp;PNG…</translation>
    </message>
    <message>
        <source>Сохранить график в PNG заданного &amp;размера…</source>
        <translation>Save the chart as PNG of a given &amp;size…</translation>
    </message>
    <message>
        <source>Сохранить график в &amp;SVG…</source>
        <translation>Save the chart as &amp;SVG…</translation>
    </message>
    <message>
        <source>Сохранить &amp;отчёт в PDF…</source>
        <translation>Save the &amp;report as PDF…</translation>
    </message>
    <message>
        <source>Показать &amp;всю кривую</source>
        <translation>Show the &amp;whole curve</translation>
    </message>
    <message>
        <source>Меню графика</source>
        <translation>Chart menu</translation>
    </message>
    <message>
        <source>Сохранение и отчёт недоступны, пока идёт расчёт</source>
        <translation>Saving and the report are unavailable while a study is computed</translation>
    </message>
    <message>
        <source>Правая кнопка мыши или %1 — меню: показать всю кривую (%2), копировать точки (%3), сохранить их в CSV (%4), сохранить график в PNG или SVG, отчёт в PDF (%5), справка (%6).</source>
        <translation>The right mouse button or %1 opens the menu: show the whole curve (%2), copy the points (%3), save them as CSV (%4), save the chart as PNG or SVG, the report as PDF (%5), help (%6).</translation>
    </message>
    <message>
        <source>Точки %1 скопированы в буфер обмена: %2</source>
        <translation>The points of %1 were copied to the clipboard: %2</translation>
    </message>
    <message>
        <source>Сохранить точки в CSV</source>
        <translation>Save the points as CSV</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить график в PNG</source>
        <translation>Save the chart as PNG</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Сохранение графика %1 в PNG…</source>
        <translation>Saving the chart %1 as PNG…</translation>
    </message>
    <message>
        <source>Сохранить график в SVG</source>
        <translation>Save the chart as SVG</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить отчёт в PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Отчёт.pdf</source>
        <translation>Report.pdf</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: под этим именем не обычный файл, а канал, устройство или сокет. Выберите другое имя.</source>
        <translation>Could not save the file “%1”: this name is not a regular file but a pipe, a device or a socket. Choose another name.</translation>
    </message>
    <message>
        <source>Окно закроется, когда сохранение закончится.</source>
        <translation>The window will close once the save has ended.</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.</source>
        <translation>Could not save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>there is no folder “%1”</translation>
    </message>
    <message>
        <source>«%1» не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>нет прав на запись в папку или имя недопустимо (%1)</source>
        <translation>no permission to write in the folder, or the name is not allowed (%1)</translation>
    </message>
    <message>
        <source>под этим именем уже есть папка</source>
        <translation>a folder of that name is already there</translation>
    </message>
    <message>
        <source>запись не удалась, возможно, диск заполнен (%1)</source>
        <translation>writing failed, the disk may be full (%1)</translation>
    </message>
    <message>
        <source>не удалось записать файл на диск</source>
        <translation>the file could not be written to the disk</translation>
    </message>
    <message>
        <source>запись не удалась (%1)</source>
        <translation>writing failed (%1)</translation>
    </message>
    <message>
        <source>не задано имя файла</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>не удалось подготовить содержимое файла</source>
        <translation>the file&apos;s contents could not be prepared</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>доступ запрещён</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>на устройстве не осталось места</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>недопустимое имя</source>
        <translation>the name is not allowed</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>канал закрыт</source>
        <translation>the pipe is closed</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>StudyChart</name>
    <message>
        <source>Оптимум</source>
        <translation>Optimum</translation>
    </message>
    <message>
        <source>График %1</source>
        <translation>Chart %1</translation>
    </message>
    <message>
        <source>Наведите указатель на точку, чтобы прочитать её значения.</source>
        <translation>Point at a point to read its values.</translation>
    </message>
    <message>
        <source>Исследование %1: </source>
        <translation>Study %1: </translation>
    </message>
    <message>
        <source>не вычислено.</source>
        <translation>not computed.</translation>
    </message>
    <message>
        <source>%1 от %2 до %3 м, %4 точек.</source>
        <translation>%1 from %2 to %3 m, %4 points.</translation>
    </message>
    <message>
        <source> Кольцо оптимума: в %1 пикс. от левого и в %2 пикс. от верхнего края графика.</source>
        <translation> The optimum&apos;s ring: %1 px from the left and %2 px from the top edge of the chart.</translation>
    </message>
    <message>
        <source>%1 от %2 до %3 м, %4 точка.</source>
        <translation>%1 from %2 to %3 m, %4 point.</translation>
    </message>
    <message>
        <source>%1 от %2 до %3 м, %4 точки.</source>
        <translation>%1 from %2 to %3 m, %4 points.</translation>
    </message>
</context>
<context>
    <name>StudyPage</name>
    <message>
        <source>Вычислить исследование %1 для введённых параметров</source>
        <translation>Compute the study %1 for the parameters entered</translation>
    </message>
    <message>
        <source>Итог исследования %1</source>
        <translation>Summary of the study %1</translation>
    </message>
    <message>
        <source>Диапазон %1 и оптимум</source>
        <translation>The range of %1 and the optimum</translation>
    </message>
    <message>
        <source>Состав системы заземления</source>
        <translation>Composition of the earthing system</translation>
    </message>
    <message>
        <source>Состав по исследованию %1</source>
        <translation>The composition by the study %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Страницы работы</source>
        <translation>Pages of the work</translation>
    </message>
    <message>
        <source>Страницы: %1; Ctrl+Tab — следующая страница</source>
        <translation>Pages: %1; Ctrl+Tab goes to the next page</translation>
    </message>
    <message>
        <source>Титульный лист</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Название лабораторной работы</source>
        <translation>The title of the laboratory work</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Описание задания и допустимые размеры</source>
        <translation>The description of the task and the feasible dimensions</translation>
    </message>
    <message>
        <source>Климатическая зона</source>
        <translation>Climatic zone</translation>
    </message>
    <message>
        <source>Заголовок столбца: номера климатических зон 1–4</source>
        <translation>Column heading: the climatic zones&apos; numbers 1–4</translation>
    </message>
    <message>
        <source>Коэфициент сезонности</source>
        <translation>Seasonal coefficient</translation>
    </message>
    <message>
        <source>Заголовок таблицы коэффициентов сезонности</source>
        <translation>Heading of the table of seasonal coefficients</translation>
    </message>
    <message>
        <source>Для L=3 м</source>
        <translation>For L=3 m</translation>
    </message>
    <message>
        <source>Заголовок столбца коэффициентов для L = 3 м</source>
        <translation>Heading of the column of coefficients for L = 3 m</translation>
    </message>
    <message>
        <source>Для L=5 м</source>
        <translation>For L=5 m</translation>
    </message>
    <message>
        <source>Заголовок столбца коэффициентов для L = 5 м</source>
        <translation>Heading of the column of coefficients for L = 5 m</translation>
    </message>
    <message>
        <source>Для L=10 м</source>
        <translation>For L=10 m</translation>
    </message>
    <message>
        <source>Заголовок столбца коэффициентов для L = 10 м</source>
        <translation>Heading of the column of coefficients for L = 10 m</translation>
    </message>
    <message>
        <source>Для L=50 м</source>
        <translation>For L=50 m</translation>
    </message>
    <message>
        <source>Заголовок столбца коэффициентов для L = 50 м</source>
        <translation>Heading of the column of coefficients for L = 50 m</translation>
    </message>
    <message>
        <source>Зоны 1, 2, 3, 4</source>
        <translation>Zones 1, 2, 3, 4</translation>
    </message>
    <message>
        <source>Коэффициенты сезонности для L = 3 м по зонам 1–4</source>
        <translation>Seasonal coefficients for L = 3 m in zones 1–4</translation>
    </message>
    <message>
        <source>Коэффициенты сезонности для L = 5 м по зонам 1–4</source>
        <translation>Seasonal coefficients for L = 5 m in zones 1–4</translation>
    </message>
    <message>
        <source>Коэффициенты сезонности для L = 10 м по зонам 1–4</source>
        <translation>Seasonal coefficients for L = 10 m in zones 1–4</translation>
    </message>
    <message>
        <source>Коэффициенты сезонности для L = 50 м по зонам 1–4</source>
        <translation>Seasonal coefficients for L = 50 m in zones 1–4</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Исследование и расчёт рабочего заземления</source>
        <extracomment>caption</extracomment>
        <translation>Study and design of a working earthing system</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <extracomment>compute</extracomment>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <extracomment>errorCaption</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Проверьте значения F</source>
        <extracomment>messages/checkDepth</extracomment>
        <translation>Check the value of F</translation>
    </message>
    <message>
        <source>Проверьте значения L и L1</source>
        <extracomment>messages/checkLengths</extracomment>
        <translation>Check the values of L and L1</translation>
    </message>
    <message>
        <source>Система заземления состоит из %d вертикальных электродов и %d горизонтальных электродов</source>
        <extracomment>messages/composition (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>The earthing system consists of %d vertical electrodes and %d horizontal electrodes</translation>
    </message>
    <message>
        <source>Прервать расчёт</source>
        <extracomment>messages/endStudy</extracomment>
        <translation>Stop the study</translation>
    </message>
    <message>
        <source>Расчёт прерван пользователем: кривая построена до %s = %1.4f м (точек: %d).</source>
        <extracomment>messages/endedAfterPoints (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>The study was stopped by the user: the curve is drawn up to %s = %1.4f m (points: %d).</translation>
    </message>
    <message>
        <source>Расчёт прерван пользователем до первой точки.</source>
        <extracomment>messages/endedBeforeFirstPoint</extracomment>
        <translation>The study was stopped by the user before the first point.</translation>
    </message>
    <message>
        <source>Оптимум: %s</source>
        <extracomment>messages/optimumReadout (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>Optimum: %s</translation>
    </message>
    <message>
        <source>%s = %s м; V = %s дм³; N = %s</source>
        <extracomment>messages/readout (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>%s = %s m; V = %s dm³; N = %s</translation>
    </message>
    <message>
        <source>При вариации F от %3.2f м до %3.2f м min minimorum V(F) достигается при Fopt=%f м. </source>
        <extracomment>messages/summaryF (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>As F varies from %3.2f m to %3.2f m, the min minimorum of V(F) is reached at Fopt=%f m. </translation>
    </message>
    <message>
        <source>При вариации L от %3.1f м до %3.1f м min minimorum V(L) достигается при Lopt=%f м. 
Следует изучить V(L) при изменении L от 3 м до 15 м.</source>
        <extracomment>messages/summaryL (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>As L varies from %3.1f m to %3.1f m, the min minimorum of V(L) is reached at Lopt=%f m. 
V(L) should be studied with L varied from 3 m to 15 m.</translation>
    </message>
    <message>
        <source>При вариации L1 от %3.2f м до %3.2f м min minimorum V(L1) достигается при L1opt=%f м. </source>
        <extracomment>messages/summaryL1 (a format: each %d, %f, %3.1f or %s is filled with a number or a text as the program writes it; %2$s takes the second)</extracomment>
        <translation>As L1 varies from %3.2f m to %3.2f m, the min minimorum of V(L1) is reached at L1opt=%f m. </translation>
    </message>
    <message>
        <source>Слишком мал диаметр вертикалного электрода</source>
        <extracomment>messages/thinRod</extracomment>
        <translation>The diameter of the vertical electrode is too small</translation>
    </message>
    <message>
        <source>Для введённых вами данных система заземления неэкономична</source>
        <extracomment>messages/uneconomical</extracomment>
        <translation>For the data you entered the earthing system is uneconomical</translation>
    </message>
    <message>
        <source>Титульный лист</source>
        <extracomment>pages/0/caption</extracomment>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Приступить</source>
        <extracomment>pages/0/next</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Параметры</source>
        <extracomment>pages/1/caption
----------
web/parametersName
----------
web/reportParameters</extracomment>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Далее</source>
        <extracomment>pages/1/next
----------
pages/2/next
----------
pages/3/next
----------
pages/4/next</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>Доп. параметры</source>
        <extracomment>pages/2/caption</extracomment>
        <translation>More parameters</translation>
    </message>
    <message>
        <source>V(L)</source>
        <extracomment>pages/3/caption</extracomment>
        <translation>V(L)</translation>
    </message>
    <message>
        <source>V(L1)</source>
        <extracomment>pages/4/caption</extracomment>
        <translation>V(L1)</translation>
    </message>
    <message>
        <source>V(F)</source>
        <extracomment>pages/5/caption</extracomment>
        <translation>V(F)</translation>
    </message>
    <message>
        <source>Длина вертикальных электродов</source>
        <extracomment>parameters/0/hint</extracomment>
        <translation>Length of the vertical electrodes</translation>
    </message>
    <message>
        <source>м</source>
        <extracomment>parameters/0/unit
----------
parameters/1/unit
----------
parameters/2/unit
----------
parameters/3/unit
----------
parameters/4/unit</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>Длина горизонтальных электродов</source>
        <extracomment>parameters/1/hint</extracomment>
        <translation>Length of the horizontal electrodes</translation>
    </message>
    <message>
        <source>Ширина вертикальных электродов</source>
        <extracomment>parameters/2/hint</extracomment>
        <translation>Width of the vertical electrodes</translation>
    </message>
    <message>
        <source>Ширина горизонтальных электродов</source>
        <extracomment>parameters/3/hint</extracomment>
        <translation>Width of the horizontal electrodes</translation>
    </message>
    <message>
        <source>Глуьина размещения полос</source>
        <extracomment>parameters/4/hint</extracomment>
        <translation>Depth at which the strips are laid</translation>
    </message>
    <message>
        <source>Удельное сопротивление грунта для вертикального  электрода</source>
        <extracomment>parameters/5/hint</extracomment>
        <translation>Soil resistivity for the vertical electrode</translation>
    </message>
    <message>
        <source>Ом·м</source>
        <extracomment>parameters/5/unit
----------
parameters/6/unit</extracomment>
        <translation>Ω·m</translation>
    </message>
    <message>
        <source>Удельное сопротивление грунта для горизонтального  электрода</source>
        <extracomment>parameters/6/hint</extracomment>
        <translation>Soil resistivity for the horizontal electrode</translation>
    </message>
    <message>
        <source>Рабочий ток</source>
        <extracomment>parameters/7/hint</extracomment>
        <translation>Operating current</translation>
    </message>
    <message>
        <source>А</source>
        <extracomment>parameters/7/unit</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Сопротивление заземления</source>
        <extracomment>parameters/8/hint</extracomment>
        <translation>Earthing resistance</translation>
    </message>
    <message>
        <source>Ом</source>
        <extracomment>parameters/8/unit</extracomment>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Коэффициент сезонности вертикального электрода</source>
        <extracomment>parameters/9/hint</extracomment>
        <translation>Seasonal coefficient of the vertical electrode</translation>
    </message>
    <message>
        <source>Коэффициент сезонности горизонтального электрода</source>
        <extracomment>parameters/10/hint</extracomment>
        <translation>Seasonal coefficient of the horizontal electrode</translation>
    </message>
    <message>
        <source>Для L=3 м</source>
        <extracomment>seasonal/columnHeadings/0</extracomment>
        <translation>For L=3 m</translation>
    </message>
    <message>
        <source>Для L=5 м</source>
        <extracomment>seasonal/columnHeadings/1</extracomment>
        <translation>For L=5 m</translation>
    </message>
    <message>
        <source>Для L=10 м</source>
        <extracomment>seasonal/columnHeadings/2</extracomment>
        <translation>For L=10 m</translation>
    </message>
    <message>
        <source>Для L=50 м</source>
        <extracomment>seasonal/columnHeadings/3</extracomment>
        <translation>For L=50 m</translation>
    </message>
    <message>
        <source>Коэфициент сезонности</source>
        <extracomment>seasonal/heading</extracomment>
        <translation>Seasonal coefficient</translation>
    </message>
    <message>
        <source>ввведите коэффициент сезонности</source>
        <extracomment>seasonal/prompt</extracomment>
        <translation>enter the seasonal coefficient</translation>
    </message>
    <message>
        <source>Климати </source>
        <extracomment>seasonal/zoneHeading/0</extracomment>
        <translation>Climatic </translation>
    </message>
    <message>
        <source>ческая </source>
        <extracomment>seasonal/zoneHeading/1</extracomment>
        <translation>zone </translation>
    </message>
    <message>
        <source>зона</source>
        <extracomment>seasonal/zoneHeading/2</extracomment>
        <translation>number</translation>
    </message>
    <message>
        <source>V( L )</source>
        <extracomment>studies/0/title</extracomment>
        <translation>V( L )</translation>
    </message>
    <message>
        <source>L, м</source>
        <extracomment>studies/0/xTitle</extracomment>
        <translation>L, m</translation>
    </message>
    <message>
        <source>V( L1 )</source>
        <extracomment>studies/1/title</extracomment>
        <translation>V( L1 )</translation>
    </message>
    <message>
        <source>L1, м</source>
        <extracomment>studies/1/xTitle</extracomment>
        <translation>L1, m</translation>
    </message>
    <message>
        <source>V( F )</source>
        <extracomment>studies/2/title</extracomment>
        <translation>V( F )</translation>
    </message>
    <message>
        <source>F, м</source>
        <extracomment>studies/2/xTitle</extracomment>
        <translation>F, m</translation>
    </message>
    <message>
        <source>заземление состоит из N вертикальных электродов длиной </source>
        <extracomment>taskLines/0</extracomment>
        <translation>the earthing system consists of N vertical electrodes, </translation>
    </message>
    <message>
        <source>каждый L (м), диаметром D (м), вершины электродов </source>
        <extracomment>taskLines/1</extracomment>
        <translation>each L (m) long and D (m) in diameter; the electrodes&apos; tops </translation>
    </message>
    <message>
        <source>соединены </source>
        <extracomment>taskLines/2</extracomment>
        <translation>are joined </translation>
    </message>
    <message>
        <source>горизонтальными полосами длиной L1 (м) каждая, шириной </source>
        <extracomment>taskLines/3</extracomment>
        <translation>by horizontal strips, each L1 (m) long and </translation>
    </message>
    <message>
        <source>D1 (м), глубина</source>
        <extracomment>taskLines/4</extracomment>
        <translation>D1 (m) wide; the depth</translation>
    </message>
    <message>
        <source>размещения полос равна F (м).</source>
        <extracomment>taskLines/5</extracomment>
        <translation>at which the strips are laid is F (m).</translation>
    </message>
    <message>
        <source>   Удельное сопротивление грунта для вертикального </source>
        <extracomment>taskLines/6</extracomment>
        <translation>   The soil resistivity for the vertical </translation>
    </message>
    <message>
        <source>электрода составляет Q,  для горизонтального - Q1&quot;</source>
        <extracomment>taskLines/7</extracomment>
        <translation>electrode is Q, for the horizontal one Q1</translation>
    </message>
    <message>
        <source>           Реализуемые размеры L, L1, D, D1, F: &quot;</source>
        <extracomment>taskLines/8</extracomment>
        <translation>           Feasible dimensions L, L1, D, D1, F:</translation>
    </message>
    <message>
        <source>            L = 2.7...15 м&quot;</source>
        <extracomment>taskLines/9</extracomment>
        <translation>            L = 2.7...15 m</translation>
    </message>
    <message>
        <source>            L1 &gt; L&quot;</source>
        <extracomment>taskLines/10</extracomment>
        <translation>            L1 &gt; L</translation>
    </message>
    <message>
        <source>            D , D1 = 0.05...0.09 м&quot;</source>
        <extracomment>taskLines/11</extracomment>
        <translation>            D, D1 = 0.05...0.09 m</translation>
    </message>
    <message>
        <source>            F = 0.8...3 м&quot;</source>
        <extracomment>taskLines/12</extracomment>
        <translation>            F = 0.8...3 m</translation>
    </message>
    <message>
        <source>Рабочий ток I (А)</source>
        <extracomment>taskLines/13</extracomment>
        <translation>Operating current I (A)</translation>
    </message>
    <message>
        <source>Сопротивление заземления R (Ом)</source>
        <extracomment>taskLines/14</extracomment>
        <translation>Earthing resistance R (Ω)</translation>
    </message>
    <message>
        <source>ЛАБОРАТОРНАЯ РАБОТА N 10</source>
        <extracomment>titleLines/0</extracomment>
        <translation>LABORATORY WORK No. 10</translation>
    </message>
    <message>
        <source>по курсу</source>
        <extracomment>titleLines/1</extracomment>
        <translation>in the course</translation>
    </message>
    <message>
        <source>&quot;БЕЗОПАСНОСТЬ </source>
        <extracomment>titleLines/2</extracomment>
        <translation>&quot;LIFE </translation>
    </message>
    <message>
        <source>ЖИЗНЕДЕЯТЕЛЬНОСТИ&quot;</source>
        <extracomment>titleLines/3</extracomment>
        <translation>SAFETY&quot;</translation>
    </message>
    <message>
        <source>ИССЛЕДОВАНИЕ И РАСЧЕТ РАБОЧЕГО </source>
        <extracomment>titleLines/5</extracomment>
        <translation>STUDY AND DESIGN OF A WORKING </translation>
    </message>
    <message>
        <source>ЗАЗЕМЛЕНИЯ</source>
        <extracomment>titleLines/6</extracomment>
        <translation>EARTHING SYSTEM</translation>
    </message>
    <message>
        <source>ДЛЯ ЭЛЕКТРОУСТАНОВОК СВЯЗИ</source>
        <extracomment>titleLines/7</extracomment>
        <translation>FOR COMMUNICATION INSTALLATIONS</translation>
    </message>
    <message>
        <source>V, куб. дм</source>
        <extracomment>volumeAxis</extracomment>
        <translation>V, dm³</translation>
    </message>
    <message>
        <source>Наведите указатель на точку или выберите её стрелками влево и вправо (Home, End — края, O — оптимум), чтобы прочитать её значения.</source>
        <extracomment>web/chartHelp</extracomment>
        <translation>Point at a point, or choose it with the left and right arrows (Home, End: the ends, O: the optimum), to read its values.</translation>
    </message>
    <message>
        <source>График %1</source>
        <extracomment>web/chartName</extracomment>
        <translation>Chart %1</translation>
    </message>
    <message>
        <source>Состав системы заземления</source>
        <extracomment>web/compositionName
----------
web/reportComposition</extracomment>
        <translation>Composition of the earthing system</translation>
    </message>
    <message>
        <source>Вычислено: %1, %2 точка.</source>
        <extracomment>web/computed/0</extracomment>
        <translation>Computed: %1, %2 point.</translation>
    </message>
    <message>
        <source>Вычислено: %1, %2 точки.</source>
        <extracomment>web/computed/1</extracomment>
        <translation>Computed: %1, %2 points.</translation>
    </message>
    <message>
        <source>Вычислено: %1, %2 точек.</source>
        <extracomment>web/computed/2</extracomment>
        <translation>Computed: %1, %2 points.</translation>
    </message>
    <message>
        <source>Вычисление…</source>
        <extracomment>web/computing</extracomment>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>Точки %1 скопированы в буфер обмена: %2</source>
        <extracomment>web/copied</extracomment>
        <translation>The points of %1 were copied to the clipboard: %2</translation>
    </message>
    <message>
        <source>Не удалось скопировать в буфер обмена: %1</source>
        <extracomment>web/copyFailed</extracomment>
        <translation>Could not copy to the clipboard: %1</translation>
    </message>
    <message>
        <source>Копировать точки</source>
        <extracomment>web/copyPoints</extracomment>
        <translation>Copy the points</translation>
    </message>
    <message>
        <source>Не удалось загрузить модель: %1</source>
        <extracomment>web/loadFailed</extracomment>
        <translation>Could not load the model: %1</translation>
    </message>
    <message>
        <source>не вычислено.</source>
        <extracomment>web/notComputed</extracomment>
        <translation>not computed.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>web/ok</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Страницы работы</source>
        <extracomment>web/pagesName</extracomment>
        <translation>Pages of the work</translation>
    </message>
    <message>
        <source>Отчёт (печать)</source>
        <extracomment>web/print</extracomment>
        <translation>Report (print)</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <extracomment>web/reportDate</extracomment>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Не вычислено: состав даёт исследование V(L).</source>
        <extracomment>web/reportNoComposition</extracomment>
        <translation>Not computed: the study V(L) gives the composition.</translation>
    </message>
    <message>
        <source>Вычислено при других значениях полей: %1.</source>
        <extracomment>web/reportOtherFields</extracomment>
        <translation>Computed with other values in the fields: %1.</translation>
    </message>
    <message>
        <source>Исследования</source>
        <extracomment>web/reportStudies</extracomment>
        <translation>Studies</translation>
    </message>
    <message>
        <source>Исследование %1</source>
        <extracomment>web/reportStudy</extracomment>
        <translation>Study %1</translation>
    </message>
    <message>
        <source>Сохранить точки в CSV</source>
        <extracomment>web/saveCsv</extracomment>
        <translation>Save the points as CSV</translation>
    </message>
    <message>
        <source>Сохранить график в PNG</source>
        <extracomment>web/savePng</extracomment>
        <translation>Save the chart as PNG</translation>
    </message>
    <message>
        <source>Сохранить график в SVG</source>
        <extracomment>web/saveSvg</extracomment>
        <translation>Save the chart as SVG</translation>
    </message>
    <message>
        <source>Итог исследования %1</source>
        <extracomment>web/summaryName</extracomment>
        <translation>Summary of the study %1</translation>
    </message>
    <message>
        <source>Диаметр вертикальных электродов</source>
        <extracomment>parameters/2/name</extracomment>
        <translation>Diameter of the vertical electrodes</translation>
    </message>
    <message>
        <source>Глубина размещения полос</source>
        <extracomment>parameters/4/name</extracomment>
        <translation>Depth at which the strips are laid</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>web/close</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Копировать ссылку</source>
        <extracomment>web/copyLink</extracomment>
        <translation>Copy the link</translation>
    </message>
    <message>
        <source>Справка (F1)</source>
        <extracomment>web/help</extracomment>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>больше L</source>
        <extracomment>web/helpAfterL</extracomment>
        <translation>greater than L</translation>
    </message>
    <message>
        <source>—</source>
        <extracomment>web/helpNone</extracomment>
        <translation>—</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <extracomment>web/helpRange</extracomment>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>из таблицы сезонности</source>
        <extracomment>web/helpSeasonal</extracomment>
        <translation>from the seasonal table</translation>
    </message>
    <message>
        <source>Язык</source>
        <extracomment>web/language</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Ссылка с введёнными значениями скопирована в буфер обмена.</source>
        <extracomment>web/linkCopied</extracomment>
        <translation>The link with the values entered has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>Высота PNG, пикс.</source>
        <extracomment>web/pngHeight</extracomment>
        <translation>PNG height, px</translation>
    </message>
    <message>
        <source>Размер изображения PNG</source>
        <extracomment>web/pngSize</extracomment>
        <translation>PNG image size</translation>
    </message>
    <message>
        <source>Ширина PNG, пикс.</source>
        <extracomment>web/pngWidth</extracomment>
        <translation>PNG width, px</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <extracomment>web/saved</extracomment>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Идёт расчёт %1: сначала ответьте на сообщение или дождитесь конца расчёта.</source>
        <extracomment>web/studyRunning</extracomment>
        <translation>The study %1 is running: answer its message first or wait for the study to end.</translation>
    </message>
    <message>
        <source>Показать всю кривую</source>
        <extracomment>web/wholeCurve</extracomment>
        <translation>Show the whole curve</translation>
    </message>
    <message>
        <source>Отмена</source>
        <extracomment>web/cancel</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Страница откроется заново на другом языке. Введённые значения останутся, а вычисленные исследования придётся вычислить снова. Сменить язык?</source>
        <extracomment>web/languageClears</extracomment>
        <translation>The page will open again in the other language. The values entered stay; the studies computed will have to be computed again. Change the language?</translation>
    </message>
</context>
<context>
    <name>variants</name>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>V(L): Lopt, м</source>
        <translation>V(L): Lopt, m</translation>
    </message>
    <message>
        <source>V(L): V, куб. дм</source>
        <translation>V(L): V, dm³</translation>
    </message>
    <message>
        <source>V(L1): L1opt, м</source>
        <translation>V(L1): L1opt, m</translation>
    </message>
    <message>
        <source>V(L1): V, куб. дм</source>
        <translation>V(L1): V, dm³</translation>
    </message>
    <message>
        <source>V(F): Fopt, м</source>
        <translation>V(F): Fopt, m</translation>
    </message>
    <message>
        <source>V(F): V, куб. дм</source>
        <translation>V(F): V, dm³</translation>
    </message>
    <message>
        <source>Откройте вариант по QR-коду или</source>
        <translation>Open the variant by the QR code, or</translation>
    </message>
    <message>
        <source>Введите параметры в программу, выполните расчёт и исследования V(L), V(L1) и V(F) по порядку страниц и впишите в таблицу числа, которые показывает программа: N — число вертикальных электродов по расчёту с этими параметрами; для каждого исследования — оптимум и наименьший объём V. Пишите не меньше трёх значащих цифр; число верно, если отличается от точного не больше чем на половину единицы последнего записанного разряда.</source>
        <translation>Enter the parameters into the program, compute the system and the studies V(L), V(L1) and V(F) in the order of the pages, and write into the table the numbers the program shows: N, the number of vertical electrodes the computation with these parameters gives; for each study, the optimum and the least volume V. Write at least three significant digits; a number is right if it differs from the exact one by at most half a unit of its last digit written.</translation>
    </message>
    <message>
        <source>%1 · страница %2 из %3</source>
        <translation>%1 · page %2 of %3</translation>
    </message>
    <message>
        <source>куб. дм</source>
        <translation>dm³</translation>
    </message>
    <message>
        <source>Ключ ответов</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Ключ ответов. %1</source>
        <translation>Answer key. %1</translation>
    </message>
    <message>
        <source>страница %1 из %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Введите параметры в программу, выполните расчёт и исследования V(L), V(L1) и V(F) по порядку страниц и впишите числа, которые показывает программа.</source>
        <translation>Enter the parameters into the program, compute the system and the studies V(L), V(L1) and V(F) in the order of the pages, and write in the numbers the program shows.</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Что сдать</source>
        <translation>What to hand in</translation>
    </message>
    <message>
        <source>Варианты: листы заданий</source>
        <translation>Variants: task sheets</translation>
    </message>
    <message>
        <source>слишком мал</source>
        <translation>too small</translation>
    </message>
    <message>
        <source>достаточен</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Состав</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Диаметр</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Проверка задания</source>
        <translation>Task check</translation>
    </message>
    <message>
        <source>%1: N</source>
        <translation>%1: N</translation>
    </message>
    <message>
        <source>%1: итог</source>
        <translation>%1: summary</translation>
    </message>
    <message>
        <source>%1: предупреждений</source>
        <translation>%1: warnings</translation>
    </message>
    <message>
        <source>%1: ошибка</source>
        <translation>%1: error</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>после %1 нужно значение</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1: пустое имя файла</source>
        <translation>%1: empty file name</translation>
    </message>
    <message>
        <source>%1 не принимает значения</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1: язык — %2, а дано «%3»</source>
        <translation>%1: the language is one of %2, not “%3”</translation>
    </message>
    <message>
        <source>%1: ожидается целое неотрицательное число, а дано «%2»</source>
        <translation>%1: a whole number of 0 or more is expected, not “%2”</translation>
    </message>
    <message>
        <source>%1: число потоков от 1 до 1024</source>
        <translation>%1: the number of threads is from 1 to 1024</translation>
    </message>
    <message>
        <source>%1: ожидается доля от 0 до 1, например 0,001, а дано «%2»</source>
        <translation>%1: a fraction from 0 to 1 is expected, such as 0,001, not “%2”</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>не задана команда: answers, make или check</source>
        <translation>no command given: answers, make or check</translation>
    </message>
    <message>
        <source>%1: %2 только для %3</source>
        <translation>%1: %2 is for %3 only</translation>
    </message>
    <message>
        <source>answers: нужен ровно один файл вариантов</source>
        <translation>answers: exactly one file of variants is needed</translation>
    </message>
    <message>
        <source>make: нужно число вариантов</source>
        <translation>make: the number of variants is needed</translation>
    </message>
    <message>
        <source>make: число вариантов — целое от 1 до 100000, а дано «%1»</source>
        <translation>make: the number of variants is a whole number from 1 to 100000, not “%1”</translation>
    </message>
    <message>
        <source>make: нужен --seed S (одно и то же S даёт те же варианты)</source>
        <translation>make: --seed S is needed (the same S gives the same variants)</translation>
    </message>
    <message>
        <source>check: нужны два файла: ключ и сданные числа</source>
        <translation>check: two files are needed: the key and the figures handed in</translation>
    </message>
    <message>
        <source>check: из параметров принимаются только -o, --tolerance и --lang</source>
        <translation>check: the only options taken are -o, --tolerance and --lang</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»: answers, make или check</source>
        <translation>unknown command “%1”: answers, make or check</translation>
    </message>
    <message>
        <source>--charts только вместе с --pdf</source>
        <translation>--charts only together with --pdf</translation>
    </message>
    <message>
        <source>%1 и %2 называют один и тот же файл</source>
        <translation>%1 and %2 name the same file</translation>
    </message>
    <message>
        <source>%1: %2 из %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>не удалось прочитать файл «%1»: %2</source>
        <translation>could not read the file “%1”: %2</translation>
    </message>
    <message>
        <source>Ключ PDF</source>
        <translation>PDF key</translation>
    </message>
    <message>
        <source>Листы заданий</source>
        <translation>Task sheets</translation>
    </message>
    <message>
        <source>вариантов без всех чисел ключа, не вошедших в банк вопросов: %1</source>
        <translation>variants without all of the key&apos;s figures, left out of the question bank: %1</translation>
    </message>
    <message>
        <source>не удалось записать на стандартный вывод</source>
        <translation>could not write to standard output</translation>
    </message>
    <message>
        <source>не прочитано строк: %1 из %2</source>
        <translation>rows not read: %1 of %2</translation>
    </message>
    <message>
        <source>удалось составить только %1 из %2 различных вариантов (проверено %3); расширьте диапазоны или снимите --fix</source>
        <translation>only %1 of %2 distinct variants could be made (%3 tried); widen the ranges or drop --fix</translation>
    </message>
    <message>
        <source>check: стандартный ввод может быть только одним из файлов</source>
        <translation>check: standard input can be only one of the files</translation>
    </message>
    <message>
        <source>сдано работ: %1 из %2; верных чисел: %3 из %4</source>
        <translation>works handed in: %1 of %2; figures right: %3 of %4</translation>
    </message>
    <message>
        <source>; строк не проверено: %1</source>
        <translation>; rows not graded: %1</translation>
    </message>
    <message>
        <source>Использование:
  earthing-variants answers ФАЙЛ [--json] [-o ВЫХОД] [--pdf КЛЮЧ.pdf [--charts]]
                    [--sheets ЛИСТЫ.pdf] [--moodle БАНК.xml] [--form ФОРМА.csv]
                    [--page-url АДРЕС] [--lang ЯЗЫК]
  earthing-variants make ЧИСЛО --seed S [-o ВЫХОД] [--range X=a..b]... [--fix X=v]...
                    [--pdf КЛЮЧ.pdf] [--sheets ЛИСТЫ.pdf] [--moodle БАНК.xml]
                    [--form ФОРМА.csv] [--page-url АДРЕС] [--lang ЯЗЫК]
  earthing-variants check КЛЮЧ.csv СДАНО.csv [--tolerance R] [-o ВЫХОД] [--lang ЯЗЫК]
</source>
        <translation>Usage:
  earthing-variants answers FILE [--json] [-o OUTPUT] [--pdf KEY.pdf [--charts]]
                    [--sheets SHEETS.pdf] [--moodle BANK.xml] [--form FORM.csv]
                    [--page-url ADDRESS] [--lang LANGUAGE]
  earthing-variants make COUNT --seed S [-o OUTPUT] [--range X=a..b]... [--fix X=v]...
                    [--pdf KEY.pdf] [--sheets SHEETS.pdf] [--moodle BANK.xml]
                    [--form FORM.csv] [--page-url ADDRESS] [--lang LANGUAGE]
  earthing-variants check KEY.csv HANDED-IN.csv [--tolerance R] [-o OUTPUT] [--lang LANGUAGE]
</translation>
    </message>
    <message>
        <source>Варианты лабораторной работы «Исследование и расчёт рабочего заземления»
для группы студентов и ключ ответов к ним.
</source>
        <translation>Variants of the laboratory exercise “Study and design of a working earthing
system” for a class of students, and their answer key.
</translation>
    </message>
    <message>
        <source>answers ФАЙЛ   Ответы для таблицы вариантов (CSV; «-» — стандартный ввод).
               Первая строка — заголовок: столбец с обозначением варианта и
               столбцы L, L1, D, D1, F, Q, Q1, I, R, K1, K2 в любом порядке.
               Поля разделены «;», «,» или табуляцией (определяется по
               заголовку или по строке «sep=;» перед ним), числа — с
               десятичной запятой или точкой. Файл в UTF-8 (с меткой BOM или
               без) или в Windows-1251.
               Для каждого варианта: N и состав системы, проверка диаметра,
               для V(L), V(L1) и V(F) — оптимум (значение, V, N), итог,
               число предупреждений и текст ошибки, если она была. Каждый
               вариант считается так, как его посчитал бы студент: заново
               запущенная программа, исследования в порядке страниц.
</source>
        <translation>answers FILE   The answers for a table of variants (CSV; “-”: standard input).
               The first row is the header: a column naming the variants and
               the columns L, L1, D, D1, F, Q, Q1, I, R, K1, K2 in any order.
               Fields are separated by “;”, “,” or a tab (found from the
               header or from a line “sep=;” before it), numbers have a
               decimal comma or point. The file is in UTF-8 (with a byte-order
               mark or without) or in Windows-1251.
               For each variant: N and the composition of the system, the
               diameter check, and for V(L), V(L1) and V(F) the optimum (the
               value, V, N), the summary, the number of warnings and the
               error&apos;s text, if there was one. Each variant is computed as a
               student would compute it: a freshly started program, the
               studies in the order of the pages.
</translation>
    </message>
    <message>
        <source>make ЧИСЛО     Составить ЧИСЛО различных вариантов. Одно и то же --seed даёт
               одни и те же варианты. L, L1, D, D1, F — в пределах задания,
               K1 и K2 — из таблицы коэффициентов сезонности для одной зоны,
               из столбца, ближайшего к длине электрода (L, L1; при равном
               расстоянии — более короткого), Q, Q1, I, R — в учебных
               диапазонах. Каждый вариант проходит проверку задания,
               расчёт и три исследования без единого окна сообщения (ни
               ошибки, ни предупреждения о диаметре, ни о неэкономичности),
               и в нём не меньше двух вертикальных электродов.
</source>
        <translation>make COUNT     Make COUNT distinct variants. The same --seed gives the same
               variants. L, L1, D, D1, F within the task&apos;s limits, K1 and K2
               from the table of seasonal coefficients for one zone, from the
               column nearest the electrode&apos;s length (L, L1; on a tie, the
               shorter), Q, Q1, I, R in teaching ranges. Every variant passes
               the task&apos;s check, the computation and the three studies
               without a single message box (no error, no warning about the
               diameter or an uneconomical system), and has at least two
               vertical electrodes.
</translation>
    </message>
    <message>
        <source>check КЛЮЧ.csv СДАНО.csv
               Проверить числа, которые сдали студенты, по ключу, который
               записал answers. СДАНО.csv — таблица, как для answers: столбец
               с обозначением варианта («Вариант» или первый другой) и любые
               из столбцов ключа с теми же заголовками: «N», «V(L): Lopt, м»,
               «V(L): V, куб. дм», «V(L1): L1opt, м», «V(L1): V, куб. дм»,
               «V(F): Fopt, м», «V(F): V, куб. дм». Для каждого варианта
               ключа и каждого числа — сданное, ключ и оценка, затем сколько
               верно у студента и по каждому числу.
               Правило: число студента (с запятой или точкой) верно, если
               отличается от 32-битного значения ключа не больше чем на
               половину единицы своего последнего записанного разряда и в нём
               не меньше трёх значащих цифр; иначе неверно («мало значащих
               цифр», если их меньше трёх). N должно совпасть. Для ключа
               3,135382: «3,14» и «3,135» верно, «3,13» неверно, «3,1» — мало
               значащих цифр; для 0,8: «0,800» верно, «0,8» — мало цифр.
               --tolerance R заменяет правило относительной погрешностью R:
               верно, если |число − ключ| ≤ R·ключ (--tolerance 0,001).
               Строка, которую нельзя прочитать (нет варианта в ключе, вариант
               сдан второй раз, не число), сообщается как «файл:строка:столбец»
               и считается несданной.
</source>
        <translation>check KEY.csv HANDED-IN.csv
               Grade the figures the students handed in against the key that
               answers wrote. HANDED-IN.csv is a table as for answers: a
               column naming the variant (“Variant” or the first other one)
               and any of the key&apos;s columns under the same headings: “N”,
               “V(L): Lopt, m”, “V(L): V, dm³”, “V(L1): L1opt, m”,
               “V(L1): V, dm³”, “V(F): Fopt, m”, “V(F): V, dm³” (or the Russian
               ones). For each variant of the key and each figure: the figure
               handed in, the key&apos;s and the grade, then how many the student
               got right, and how many per figure.
               The rule: a student&apos;s figure (with a comma or a point) is
               right if it differs from the key&apos;s 32-bit value by at most half
               a unit of its own last written digit and has at least three
               significant digits; wrong otherwise (“too few significant
               digits” when it has fewer than three). N must be equal. For a
               key of 3,135382: “3,14” and “3,135” are right, “3,13” is wrong,
               “3,1” has too few significant digits; for 0,8: “0,800” is
               right, “0,8” has too few digits.
               --tolerance R puts a relative tolerance R in the rule&apos;s place:
               right if |figure − key| ≤ R·key (--tolerance 0,001).
               A row that cannot be read (a variant not in the key, a variant
               handed in a second time, not a number) is reported as
               “file:line:column” and counted as not handed in.
</translation>
    </message>
    <message>
        <source>Параметры:
  --json             ответы в JSON (по умолчанию CSV в UTF-8 с меткой BOM,
                     «;» между полями, числа с десятичной запятой)
  -o, --output ВЫХОД записать в файл, а не на стандартный вывод; все файлы
                     запуска заменяют прежние вместе или никак
  --pdf КЛЮЧ.pdf     ключ для преподавателя: таблица, по строке на вариант
                     (обозначение, параметры, N, оптимум и наименьший V
                     каждого исследования), группа — на нескольких страницах
  --charts           с --pdf: вместо таблицы отчёт каждого варианта с тремя
                     графиками, каждый вариант с новой страницы
  --sheets ЛИСТЫ.pdf листы заданий для студентов, по странице на вариант:
                     обозначение варианта, строка для фамилии, одиннадцать
                     параметров с названиями и единицами, как в окне, что
                     сдать (числа под заголовками, которые читает check), и
                     с --page-url QR-код ссылки на вариант для телефона
  --form ФОРМА.csv   таблица, в которую собрать числа студентов для check:
                     по строке на вариант, столбцы «Вариант», «Студент» и
                     заголовки чисел ключа, пустые
  --moodle БАНК.xml  банк вопросов Moodle (формат Moodle XML): по вопросу
                     «Вложенные ответы» (Cloze) на вариант, параметры в тексте,
                     поля NUMERICAL для N, оптимумов и наименьших V со
                     значением ключа (с точкой) и допуском в половину
                     единицы четвёртой значащей цифры
  --page-url АДРЕС   добавить к каждому варианту ссылку на страницу работы в
                     браузере с его параметрами (после «#», на сервер они не
                     уходят)
  --lang ЯЗЫК        язык всего, что пишет команда: таблиц, ключа PDF, листов
                     заданий, банка вопросов, сообщений и этой справки; ru
                     (по умолчанию) или язык перевода программы, например
                     en; числа в любом языке с запятой
  --seed S           зерно выбора вариантов (целое число)
  --range X=a..b     диапазон параметра X, например --range Q=50..500
                     (по умолчанию L=2,7..15 L1=3..30 D=0,05..0,09
                     D1=0,05..0,09 F=0,8..3 Q=50..500 Q1=50..500 I=10..100
                     R=2..10)
  --fix X=v          закрепить значение параметра X, например --fix R=4
  --tolerance R      check: относительная погрешность вместо правила
                     последнего разряда
  -j, --jobs N       число потоков (по умолчанию — все ядра)
  -h, --help         эта справка
  --version          версия программы
</source>
        <translation>Options:
  --json             the answers in JSON (by default CSV in UTF-8 with a
                     byte-order mark, “;” between fields, numbers with a
                     decimal comma)
  -o, --output OUTPUT
                     write to a file instead of standard output; all the
                     files of a run replace the old ones together or not at all
  --pdf KEY.pdf      the key for the teacher: a table, a row per variant
                     (its name, parameters, N, each study&apos;s optimum and least
                     V), the class on as many pages as it takes
  --charts           with --pdf: each variant&apos;s report with its three charts
                     instead of the table, each variant on a new page
  --sheets SHEETS.pdf
                     the students&apos; task sheets, a page per variant: the
                     variant&apos;s name, a line for the name, the eleven
                     parameters with their names and units as in the window,
                     what to hand in (the figures under the headings check
                     reads), and with --page-url a QR code of the variant&apos;s
                     link for a phone
  --form FORM.csv    a table to collect the students&apos; figures in for check:
                     a row per variant, the columns “Variant”, “Student” and
                     the headings of the key&apos;s figures, empty
  --moodle BANK.xml  a Moodle question bank (the Moodle XML format): an
                     “Embedded answers” (Cloze) question per variant, its
                     parameters in the text, NUMERICAL fields for N, the
                     optima and the least V with the key&apos;s value (with a
                     point) and a tolerance of half a unit of the fourth
                     significant digit
  --page-url ADDRESS add to each variant a link to the exercise&apos;s page in a
                     browser with its parameters (after “#”, they are not
                     sent to the server)
  --lang LANGUAGE    the language of everything the command writes: the
                     tables, the PDF key, the task sheets, the question bank,
                     the messages and this help; ru (the default) or a
                     language the program is translated into, such as en;
                     numbers have a comma in every language
  --seed S           the seed of the choice of variants (a whole number)
  --range X=a..b     the range of parameter X, such as --range Q=50..500
                     (by default L=2,7..15 L1=3..30 D=0,05..0,09
                     D1=0,05..0,09 F=0,8..3 Q=50..500 Q1=50..500 I=10..100
                     R=2..10)
  --fix X=v          fix the value of parameter X, such as --fix R=4
  --tolerance R      check: a relative tolerance instead of the rule of the
                     last digit
  -j, --jobs N       the number of threads (by default, every core)
  -h, --help         this help
  --version          the program&apos;s version
</translation>
    </message>
    <message>
        <source>Коды возврата: 0 — все строки прочитаны (варианты составлены); 2 — часть
строк не прочитана (они отмечены в ответах, причины — в стандартном потоке
ошибок со строкой и столбцом); 1 — файл не прочитан или отвергнут (пуст,
повторяются обозначения вариантов, не текст), не удалось составить или
записать; 64 — ошибка в параметрах команды.
</source>
        <translation>Exit status: 0, every row read (the variants made); 2, some rows not read
(they are marked in the answers, the reasons are on standard error with
their line and column); 1, the file not read or refused (empty, variant
names repeated, not text), nothing could be made or written; 64, an error in
the command&apos;s arguments.
</translation>
    </message>
    <message>
        <source>Примеры:
  earthing-variants make 30 --seed 2026 -o группа.csv --sheets листы.pdf \
                    --page-url https://example.org/earthing/earthing.html
  earthing-variants answers группа.csv -o ключ.csv --pdf ключ.pdf --form сдано.csv
  earthing-variants check ключ.csv сдано.csv -o оценки.csv
  earthing-variants answers группа.csv --moodle банк.xml -o ключ.csv
</source>
        <translation>Examples:
  earthing-variants make 30 --seed 2026 -o class.csv --sheets sheets.pdf --lang en \
                    --page-url https://example.org/earthing/earthing.html
  earthing-variants answers class.csv -o key.csv --pdf key.pdf --form handed-in.csv --lang en
  earthing-variants check key.csv handed-in.csv -o grades.csv --lang en
  earthing-variants answers class.csv --moodle bank.xml -o key.csv --lang en
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help</source>
        <translation>More: %1 --help --lang en</translation>
    </message>
    <message>
        <source>%1: эта сборка не умеет писать PDF</source>
        <translation>%1: this build cannot write PDF</translation>
    </message>
    <message>
        <source>L1 должно быть больше %1 м (L1 &gt; L)</source>
        <translation>L1 must be greater than %1 m (L1 &gt; L)</translation>
    </message>
    <message>
        <source>%1 вне пределов задания (%2…%3 м)</source>
        <translation>%1 outside the task&apos;s limits (%2…%3 m)</translation>
    </message>
    <message>
        <source>ожидается X=значение, а дано «%1»</source>
        <translation>X=value is expected, not “%1”</translation>
    </message>
    <message>
        <source>нет параметра «%1»; параметры: L, L1, D, D1, F, Q, Q1, I, R, K1, K2</source>
        <translation>no parameter “%1”; the parameters: L, L1, D, D1, F, Q, Q1, I, R, K1, K2</translation>
    </message>
    <message>
        <source>%1 берётся из таблицы коэффициентов сезонности; его можно только закрепить (--fix)</source>
        <translation>%1 comes from the table of seasonal coefficients; it can only be fixed (--fix)</translation>
    </message>
    <message>
        <source>ожидается %1=a..b с числами вида 50 или 0,05, а дано «%2»</source>
        <translation>%1=a..b is expected, with numbers such as 50 or 0,05, not “%2”</translation>
    </message>
    <message>
        <source>в «%1» начало больше конца</source>
        <translation>in “%1” the start is greater than the end</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>неверно: мало значащих цифр</source>
        <translation>wrong: too few significant digits</translation>
    </message>
    <message>
        <source>не сдано</source>
        <translation>not handed in</translation>
    </message>
    <message>
        <source>нет в ключе</source>
        <translation>not in the key</translation>
    </message>
    <message>
        <source>это не ключ, который пишет answers: в заголовке нет столбцов «Вариант», «N» и оптимумов исследований</source>
        <translation>this is not a key that answers writes: the header has no columns “Variant”, “N” and the studies&apos; optima</translation>
    </message>
    <message>
        <source>в ключе нет ни одного посчитанного варианта</source>
        <translation>the key has no computed variant</translation>
    </message>
    <message>
        <source>заголовок: %1</source>
        <translation>header: %1</translation>
    </message>
    <message>
        <source>в заголовке нет столбца с обозначением варианта (например, «Вариант»)</source>
        <translation>the header has no column naming the variants (such as “Variant”)</translation>
    </message>
    <message>
        <source>в заголовке нет ни одного числа ключа (например, «N» или «V(L): Lopt, м»)</source>
        <translation>the header has none of the key&apos;s figures (such as “N” or “V(L): Lopt, m”)</translation>
    </message>
    <message>
        <source>нет обозначения варианта</source>
        <translation>no variant named</translation>
    </message>
    <message>
        <source>варианта «%1» в ключе нет</source>
        <translation>variant “%1” is not in the key</translation>
    </message>
    <message>
        <source>вариант «%1» уже сдан в строке %2; эта строка не проверяется</source>
        <translation>variant “%1” is already handed in on line %2; this row is not graded</translation>
    </message>
    <message>
        <source>%1: «%2» не десятичное число</source>
        <translation>%1: “%2” is not a decimal number</translation>
    </message>
    <message>
        <source>лишнее поле: в заголовке столько столбцов нет</source>
        <translation>a field too many: the header has not that many columns</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>%1: ключ</source>
        <translation>%1: key</translation>
    </message>
    <message>
        <source>%1: оценка</source>
        <translation>%1: grade</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Итого верно</source>
        <translation>Right in all</translation>
    </message>
    <message>
        <source>не удалось составить документ</source>
        <translation>could not make the document</translation>
    </message>
    <message>
        <source>не удалось составить ключ</source>
        <translation>could not make the key</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>не удалось составить листы заданий</source>
        <translation>could not make the task sheets</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Прочитан</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Ссылка</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>табуляция</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>запятая «,»</source>
        <translation>comma “,”</translation>
    </message>
    <message>
        <source>точка с запятой «;»</source>
        <translation>semicolon “;”</translation>
    </message>
    <message>
        <source>файл в кодировке UTF-16; сохраните его как CSV в UTF-8 или Windows-1251</source>
        <translation>the file is in UTF-16; save it as CSV in UTF-8 or Windows-1251</translation>
    </message>
    <message>
        <source>это не текстовый файл</source>
        <translation>this is not a text file</translation>
    </message>
    <message>
        <source>файл помечен как UTF-8, но содержит недопустимые для UTF-8 байты</source>
        <translation>the file is marked as UTF-8 but holds bytes that UTF-8 does not allow</translation>
    </message>
    <message>
        <source>%1: кодировка Windows-1251</source>
        <translation>%1: encoding Windows-1251</translation>
    </message>
    <message>
        <source>это не текст в UTF-8 или Windows-1251</source>
        <translation>this is not text in UTF-8 or Windows-1251</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>%1: разделитель полей — %2</source>
        <translation>%1: field separator: %2</translation>
    </message>
    <message>
        <source>кавычка не закрыта: поле, начатое кавычкой «&quot;», должно ею и кончаться</source>
        <translation>quote not closed: a field that starts with a quote “&quot;” must end with one</translation>
    </message>
    <message>
        <source>столбец %1 назван в заголовке дважды</source>
        <translation>column %1 is named twice in the header</translation>
    </message>
    <message>
        <source>столбец «%1» не читается: варианты обозначены столбцом «%2»</source>
        <translation>column “%1” is not read: the variants are named by column “%2”</translation>
    </message>
    <message>
        <source>в заголовке нет столбца %1</source>
        <translation>the header has no column %1</translation>
    </message>
    <message>
        <source>в файле нет ни одного варианта</source>
        <translation>the file holds no variant</translation>
    </message>
    <message>
        <source>вариант «%1» встречается дважды, в строках %2 и %3</source>
        <translation>variant “%1” occurs twice, on lines %2 and %3</translation>
    </message>
    <message>
        <source>нет столбца %1</source>
        <translation>no column %1</translation>
    </message>
</context>
</TS>
