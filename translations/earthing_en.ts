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
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>больше L</source>
        <translation>greater than L</translation>
    </message>
    <message>
        <source>из таблицы сезонности</source>
        <translation>from the seasonal table</translation>
    </message>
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
        <source>Загрузка модели…</source>
        <extracomment>web/loading</extracomment>
        <translation>Loading the model…</translation>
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
        <source>Оптимум</source>
        <extracomment>web/optimum</extracomment>
        <translation>Optimum</translation>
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
        <source>Отчёт</source>
        <extracomment>web/reportTitle</extracomment>
        <translation>Report</translation>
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
        <source>Предупреждение %1</source>
        <extracomment>web/warningCount</extracomment>
        <translation type="vanished">Warning %1</translation>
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
        <source>Справка</source>
        <extracomment>web/helpName</extracomment>
        <translation>Help</translation>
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
</context>
</TS>
