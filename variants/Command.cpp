#include "Command.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <sys/stat.h>

#include "AnswerOutput.h"
#include "Generator.h"
#include "Grading.h"
#include "MoodleBank.h"
#include "OutputFile.h"
#include "ProgramName.h"
#include "TextTable.h"

namespace {

constexpr const char *kProgram = "earthing-variants";

struct Options {
    std::string mode; // "answers", "make" or "check"
    std::string input;
    std::string handedIn;            // check: the students' figures
    std::optional<double> tolerance; // check: a relative tolerance instead of the rule
    std::size_t count = 0;
    std::optional<std::uint64_t> seed;
    bool json = false;
    std::string output;
    std::string pdf;
    bool charts = false;
    std::string sheets;
    std::string moodle;
    std::string form;
    std::string pageUrl;
    std::string language = "ru";
    unsigned jobs = 0;
    MakeOptions make = DefaultMakeOptions();
    bool help = false;
    bool version = false;
};

// A usage error: its message, or empty when the arguments are good.
std::string Parse(const std::vector<std::string> &arguments, Options &o)
{
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> attached;
        if (name.starts_with("--") && name.find('=') != std::string::npos) {
            attached = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        const auto value = [&](std::string &into) -> std::string {
            if (attached) {
                into = *attached;
            } else {
                if (i + 1 >= arguments.size())
                    return "после " + name + " нужно значение";
                into = arguments[++i];
            }
            return {};
        };
        // An output file's name; an empty one would mean standard output.
        const auto fileValue = [&](std::string &into) -> std::string {
            if (std::string error = value(into); !error.empty())
                return error;
            return into.empty() ? name + ": пустое имя файла" : std::string();
        };
        const auto flag = [&](bool &into) -> std::string {
            if (attached)
                return name + " не принимает значения";
            into = true;
            return {};
        };
        std::string error, text;
        if (name == "-h" || name == "--help") {
            error = flag(o.help);
        } else if (name == "--version") {
            error = flag(o.version);
        } else if (name == "--json") {
            error = flag(o.json);
        } else if (name == "-o" || name == "--output") {
            error = fileValue(o.output);
        } else if (name == "--pdf") {
            error = fileValue(o.pdf);
        } else if (name == "--charts") {
            error = flag(o.charts);
        } else if (name == "--sheets") {
            error = fileValue(o.sheets);
        } else if (name == "--moodle") {
            error = fileValue(o.moodle);
        } else if (name == "--form") {
            error = fileValue(o.form);
        } else if (name == "--page-url") {
            error = value(o.pageUrl);
        } else if (name == "--lang") {
            if (error = value(o.language); error.empty()) {
                const std::vector<std::string> names = TextLanguage::names();
                if (std::find(names.begin(), names.end(), o.language) == names.end()) {
                    error = name + ": язык —";
                    for (const std::string &n : names)
                        error += (n == names.front() ? " " : ", ") + n;
                    error += ", а дано «" + o.language + "»";
                }
            }
        } else if (name == "--seed" || name == "-j" || name == "--jobs") {
            if (error = value(text); error.empty()) {
                std::uint64_t number = 0;
                const auto [end, ec] =
                    std::from_chars(text.data(), text.data() + text.size(), number);
                if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                    error = name + ": ожидается целое неотрицательное число, а дано «" + text + "»";
                else if (name == "--seed")
                    o.seed = number;
                else if (number < 1 || number > 1024)
                    error = name + ": число потоков от 1 до 1024";
                else
                    o.jobs = static_cast<unsigned>(number);
            }
        } else if (name == "--tolerance") {
            if (error = value(text); error.empty()) {
                std::string plain = text;
                std::replace(plain.begin(), plain.end(), ',', '.');
                double r = 0;
                const auto [end, ec] =
                    std::from_chars(plain.data(), plain.data() + plain.size(), r);
                if (ec != std::errc() || end != plain.data() + plain.size() || !(r >= 0 && r < 1))
                    error =
                        name + ": ожидается доля от 0 до 1, например 0,001, а дано «" + text + "»";
                else
                    o.tolerance = r;
            }
        } else if (name == "--range" || name == "--fix") {
            if (error = value(text); error.empty())
                error = name == "--range" ? SetRange(o.make, text) : SetFix(o.make, text);
        } else if (name.size() > 1 && name[0] == '-') {
            error = "неизвестный параметр " + name;
        } else {
            positional.push_back(arguments[i]);
        }
        if (!error.empty())
            return error;
    }
    if (o.help || o.version)
        return {};
    if (positional.empty())
        return "не задана команда: answers, make или check";
    o.mode = positional[0];
    if (o.mode != "check" && o.tolerance)
        return o.mode + ": --tolerance только для check";
    if (o.mode == "answers") {
        if (positional.size() != 2)
            return "answers: нужен ровно один файл вариантов";
        o.input = positional[1];
        if (o.seed)
            return "answers: --seed только для make";
        for (const ParameterChoice &c : o.make.choices)
            if (c.fixed)
                return "answers: --fix только для make";
        if (o.make.choices != DefaultMakeOptions().choices)
            return "answers: --range только для make";
    } else if (o.mode == "make") {
        if (positional.size() != 2)
            return "make: нужно число вариантов";
        const std::string &text = positional[1];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.count);
        if (ec != std::errc() || end != text.data() + text.size() || o.count < 1 ||
            o.count > 100000)
            return "make: число вариантов — целое от 1 до 100000, а дано «" + text + "»";
        if (!o.seed)
            return "make: нужен --seed S (одно и то же S даёт те же варианты)";
        if (o.json)
            return "make: --json только для answers";
        o.make.count = o.count;
        o.make.seed = *o.seed;
    } else if (o.mode == "check") {
        if (positional.size() != 3)
            return "check: нужны два файла: ключ и сданные числа";
        o.input = positional[1];
        o.handedIn = positional[2];
        if (o.seed || o.json || !o.pdf.empty() || !o.sheets.empty() || !o.moodle.empty() ||
            !o.form.empty() || !o.pageUrl.empty() || o.make.choices != DefaultMakeOptions().choices)
            return "check: из параметров принимаются только -o и --tolerance";
    } else {
        return "неизвестная команда «" + o.mode + "»: answers, make или check";
    }
    if (o.charts && o.pdf.empty())
        return "--charts только вместе с --pdf";
    const std::pair<const char *, const std::string *> outputs[] = {{"-o", &o.output},
                                                                    {"--pdf", &o.pdf},
                                                                    {"--sheets", &o.sheets},
                                                                    {"--moodle", &o.moodle},
                                                                    {"--form", &o.form}};
    for (std::size_t a = 0; a < std::size(outputs); ++a)
        for (std::size_t b = a + 1; b < std::size(outputs); ++b)
            if (!outputs[a].second->empty() && *outputs[a].second == *outputs[b].second)
                return std::string(outputs[a].first) + " и " + outputs[b].first +
                       " называют один и тот же файл";
    return {};
}

// Progress on a terminal: shown once the work has taken a second.
class Progress {
public:
    Progress(CommandEnvironment &env, std::size_t total, const char *what)
        : env_(env), total_(total), what_(what), start_(std::chrono::steady_clock::now())
    {
    }
    ~Progress()
    {
        if (shown_)
            env_.err << "\r\033[K" << std::flush;
    }
    void operator()(std::size_t done)
    {
        if (!env_.errIsTerminal ||
            std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1))
            return;
        shown_ = true;
        env_.err << "\r" << what_ << ": " << done << " из " << total_ << std::flush;
    }
    std::function<void(std::size_t)> callback()
    {
        return [this](std::size_t done) { (*this)(done); };
    }

private:
    CommandEnvironment &env_;
    std::size_t total_;
    const char *what_;
    std::chrono::steady_clock::time_point start_;
    bool shown_ = false;
};

bool ReadWholeFile(const std::string &path, std::string &content, std::string &error)
{
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = SystemErrorText(EISDIR);
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = SystemErrorText(errno);
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad()) {
        error = "ошибка чтения";
        return false;
    }
    content = buffer.str();
    return true;
}

// Whether `message` starts with a place in the file `name`: "name:line:column:".
bool HasPlace(const std::string &message, const std::string &name)
{
    if (!message.starts_with(name + ":"))
        return false;
    std::size_t i = name.size() + 1;
    for (int number = 0; number < 2; ++number) {
        const std::size_t digits = i;
        while (i < message.size() && message[i] >= '0' && message[i] <= '9')
            ++i;
        if (i == digits || i >= message.size() || message[i] != ':')
            return false;
        ++i;
    }
    return true;
}

// A message about a file on standard error, on one line (a line break the
// message quotes from the file shown as "\n"): one that names a place in
// it as "file:line:column: ..." keeps that form, any other follows the
// command's name.
void Tell(CommandEnvironment &env, const std::string &name, const std::string &message)
{
    std::string line;
    for (char c : message)
        line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    if (!HasPlace(message, name))
        env.err << kProgram << ": ";
    env.err << line << '\n';
}

// Reads the table file `path` ("-": standard input); false, with the
// message told, when it cannot be read.
bool ReadInput(CommandEnvironment &env, const std::string &path, std::string &bytes)
{
    std::string error;
    if (path == "-" && env.readStandardInput) {
        bytes = env.readStandardInput();
        return true;
    }
    if (ReadWholeFile(path, bytes, error))
        return true;
    env.err << kProgram << ": не удалось прочитать файл «" << path << "»: " << error << '\n';
    return false;
}

std::string InputName(const std::string &path)
{
    return path == "-" ? "<stdin>" : path;
}

// The outputs of a run: each content complete before any file is touched,
// every file prepared before any replaces its old one, and none replaced
// when one of them fails. Standard output takes the main output when no
// file is named for it.
int Deliver(const Options &o, CommandEnvironment &env, const std::vector<Answer> &answers,
            const std::string &content, int status)
{
    struct Output {
        const std::string &path;
        std::string content;
    };
    std::vector<Output> outputs;
    const auto document = [&](const std::string &path, const DocumentWriter &writer,
                              const DocumentRequest &request, const char *what) {
        if (path.empty())
            return true;
        Progress progress(env, answers.size(), what);
        std::string bytes;
        if (std::string error = writer(answers, request, bytes, progress.callback());
            !error.empty()) {
            env.err << kProgram << ": " << path << ": " << error << '\n';
            return false;
        }
        outputs.push_back({path, std::move(bytes)});
        return true;
    };
    if (!document(o.pdf, env.writeKey, {o.charts, o.pageUrl, o.language}, "Ключ PDF") ||
        !document(o.sheets, env.writeSheets, {false, o.pageUrl, o.language}, "Листы заданий"))
        return kExitRefused;
    if (!o.moodle.empty()) {
        const std::size_t unfit = static_cast<std::size_t>(std::count_if(
            answers.begin(), answers.end(), [](const Answer &a) { return !FitForQuestion(a); }));
        if (unfit > 0)
            env.err << kProgram << ": --moodle: вариантов без всех чисел ключа, не вошедших в "
                    << "банк вопросов: " << unfit << '\n';
        outputs.push_back({o.moodle, MoodleBank(answers, TextLanguage(o.language))});
    }
    if (!o.form.empty())
        outputs.push_back({o.form, HandInForm(answers)});
    const bool toStandardOutput = o.output.empty() || o.output == "-";
    if (!toStandardOutput)
        outputs.push_back({o.output, content});

    std::vector<PreparedFile> prepared(outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (std::string error = PrepareFile(outputs[i].path, outputs[i].content, prepared[i]);
            !error.empty()) {
            env.err << kProgram << ": " << error << '\n';
            return kExitRefused; // the files prepared so far are abandoned
        }
    }
    if (toStandardOutput) {
        env.out << content << std::flush;
        if (!env.out) {
            env.err << kProgram << ": не удалось записать на стандартный вывод\n";
            return kExitRefused;
        }
    }
    for (PreparedFile &file : prepared) {
        if (std::string error = file.Commit(); !error.empty()) {
            env.err << kProgram << ": " << error << '\n';
            status = kExitRefused;
        }
    }
    return status;
}

int Answers(const Options &o, CommandEnvironment &env)
{
    std::string bytes;
    if (!ReadInput(env, o.input, bytes))
        return kExitRefused;
    const std::string name = InputName(o.input);
    const VariantTable table = ReadVariantTable(bytes, name);
    for (const std::string &note : table.notes)
        Tell(env, name, note);
    if (table.refused) {
        Tell(env, name, table.refusal);
        return kExitRefused;
    }
    for (const VariantRow &row : table.rows)
        if (!row.read)
            Tell(env, name, row.message);

    std::vector<Answer> answers;
    {
        Progress progress(env, table.rows.size(), "Варианты");
        answers = ComputeAnswers(table.rows, o.jobs, progress.callback());
    }
    const std::size_t unread = UnreadCount(answers);
    if (unread > 0)
        env.err << kProgram << ": не прочитано строк: " << unread << " из " << answers.size()
                << '\n';
    const std::string content =
        o.json ? AnswersJson(answers, o.pageUrl) : AnswersCsv(answers, ",", o.pageUrl);
    return Deliver(o, env, answers, content, unread > 0 ? kExitSomeUnread : kExitOk);
}

int Make(const Options &o, CommandEnvironment &env)
{
    MadeVariants made;
    {
        Progress progress(env, o.count, "Варианты");
        made = MakeVariants(o.make, o.jobs, progress.callback());
    }
    if (made.answers.size() < o.count) {
        env.err << kProgram << ": удалось составить только " << made.answers.size() << " из "
                << o.count << " различных вариантов (проверено " << made.tried
                << "); расширьте диапазоны или снимите --fix\n";
        return kExitRefused;
    }
    return Deliver(o, env, made.answers, VariantsCsv(made.answers, o.pageUrl), kExitOk);
}

int Check(const Options &o, CommandEnvironment &env)
{
    if (o.input == "-" && o.handedIn == "-") {
        env.err << kProgram << ": check: стандартный ввод может быть только одним из файлов\n";
        return kExitUsage;
    }
    std::string key, handedIn;
    if (!ReadInput(env, o.input, key) || !ReadInput(env, o.handedIn, handedIn))
        return kExitRefused;
    const std::string keyName = InputName(o.input), handedInName = InputName(o.handedIn);
    const Grading grading = GradeHandedIn(key, keyName, handedIn, handedInName, o.tolerance);
    for (const std::string &note : grading.notes)
        Tell(env, note.starts_with(keyName + ":") ? keyName : handedInName, note);
    if (grading.refused) {
        Tell(env, grading.refusal.starts_with(keyName + ":") ? keyName : handedInName,
             grading.refusal);
        return kExitRefused;
    }
    for (const std::string &row : grading.badRows)
        Tell(env, handedInName, row);
    std::size_t handed = 0, right = 0;
    for (const GradedVariant &v : grading.variants) {
        // Handed in: some figure written, not a row of an empty form.
        handed += std::any_of(v.figures.begin(), v.figures.end(), [](const GradedFigure &f) {
            return f.verdict != Verdict::NotHandedIn;
        });
        right += static_cast<std::size_t>(v.right);
    }
    env.err << kProgram << ": сдано работ: " << handed << " из " << grading.variants.size()
            << "; верных чисел: " << right << " из "
            << grading.variants.size() * grading.figures.size();
    if (!grading.badRows.empty())
        env.err << "; строк не проверено: " << grading.badRows.size();
    env.err << '\n';
    return Deliver(o, env, {}, GradesCsv(grading),
                   grading.badRows.empty() ? kExitOk : kExitSomeUnread);
}

} // namespace

std::string HelpText()
{
    return R"(Использование:
  earthing-variants answers ФАЙЛ [--json] [-o ВЫХОД] [--pdf КЛЮЧ.pdf [--charts]]
                    [--sheets ЛИСТЫ.pdf] [--moodle БАНК.xml] [--form ФОРМА.csv]
                    [--page-url АДРЕС] [--lang ЯЗЫК]
  earthing-variants make ЧИСЛО --seed S [-o ВЫХОД] [--range X=a..b]... [--fix X=v]...
                    [--pdf КЛЮЧ.pdf] [--sheets ЛИСТЫ.pdf] [--moodle БАНК.xml]
                    [--form ФОРМА.csv] [--page-url АДРЕС] [--lang ЯЗЫК]
  earthing-variants check КЛЮЧ.csv СДАНО.csv [--tolerance R] [-o ВЫХОД]

Варианты лабораторной работы «Исследование и расчёт рабочего заземления»
для группы студентов и ключ ответов к ним.

answers ФАЙЛ   Ответы для таблицы вариантов (CSV; «-» — стандартный ввод).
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
make ЧИСЛО     Составить ЧИСЛО различных вариантов. Одно и то же --seed даёт
               одни и те же варианты. L, L1, D, D1, F — в пределах задания,
               K1 и K2 — из таблицы коэффициентов сезонности для одной зоны,
               из столбца, ближайшего к длине электрода (L, L1; при равном
               расстоянии — более короткого), Q, Q1, I, R — в учебных
               диапазонах. Каждый вариант проходит проверку задания,
               расчёт и три исследования без единого окна сообщения (ни
               ошибки, ни предупреждения о диаметре, ни о неэкономичности),
               и в нём не меньше двух вертикальных электродов.
check КЛЮЧ.csv СДАНО.csv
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

Параметры:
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
  --lang ЯЗЫК        язык ключа PDF, листов заданий и банка вопросов: ru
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

Коды возврата: 0 — все строки прочитаны (варианты составлены); 2 — часть
строк не прочитана (они отмечены в ответах, причины — в стандартном потоке
ошибок со строкой и столбцом); 1 — файл не прочитан или отвергнут (пуст,
повторяются обозначения вариантов, не текст), не удалось составить или
записать; 64 — ошибка в параметрах команды.

Примеры:
  earthing-variants make 30 --seed 2026 -o группа.csv --sheets листы.pdf \
                    --page-url https://example.org/earthing/earthing.html
  earthing-variants answers группа.csv -o ключ.csv --pdf ключ.pdf --form сдано.csv
  earthing-variants check ключ.csv сдано.csv -o оценки.csv
  earthing-variants answers группа.csv --moodle банк.xml -o ключ.csv
)";
}

bool WantsDocuments(const std::vector<std::string> &arguments)
{
    for (const std::string &a : arguments)
        if (a == "--pdf" || a.starts_with("--pdf=") || a == "--sheets" ||
            a.starts_with("--sheets="))
            return true;
    return false;
}

int RunCommand(const std::vector<std::string> &arguments, CommandEnvironment &env)
{
    // The caption of the logarithm's reports, as in the window.
    SetExecutableFileName("earthing");
    Options o;
    if (std::string error = Parse(arguments, o); !error.empty()) {
        env.err << kProgram << ": " << error << "\nПодробнее: " << kProgram << " --help\n";
        return kExitUsage;
    }
    if (o.help) {
        env.out << HelpText();
        return kExitOk;
    }
    if (o.version) {
        env.out << kProgram << " " << EARTHING_VERSION << '\n';
        return kExitOk;
    }
    if ((!o.pdf.empty() && !env.writeKey) || (!o.sheets.empty() && !env.writeSheets)) {
        env.err << kProgram << ": " << (o.pdf.empty() ? "--sheets" : "--pdf")
                << ": эта сборка не умеет писать PDF\n";
        return kExitUsage;
    }
    if (o.mode == "check")
        return Check(o, env);
    return o.mode == "answers" ? Answers(o, env) : Make(o, env);
}
