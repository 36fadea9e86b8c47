#include "Command.h"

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
#include "OutputFile.h"
#include "ProgramName.h"

namespace {

constexpr const char *kProgram = "earthing-variants";

struct Options {
    std::string mode; // "answers" or "make"
    std::string input;
    std::size_t count = 0;
    std::optional<std::uint64_t> seed;
    bool json = false;
    std::string output;
    std::string pdf;
    std::string pageUrl;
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
                return {};
            }
            if (i + 1 >= arguments.size())
                return "после " + name + " нужно значение";
            into = arguments[++i];
            return {};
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
            error = value(o.output);
        } else if (name == "--pdf") {
            error = value(o.pdf);
        } else if (name == "--page-url") {
            error = value(o.pageUrl);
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
        return "не задана команда: answers или make";
    o.mode = positional[0];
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
    } else {
        return "неизвестная команда «" + o.mode + "»: answers или make";
    }
    if (!o.output.empty() && o.output == o.pdf)
        return "-o и --pdf называют один и тот же файл";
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
        error = "это папка, а не файл";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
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

// Writes the key document, then the output: standard output, or the file
// named, whole or not at all.
int Deliver(const Options &o, CommandEnvironment &env, const std::vector<Answer> &answers,
            const std::string &content, int status)
{
    if (!o.pdf.empty()) {
        Progress progress(env, answers.size(), "Ключ PDF");
        if (std::string error = env.writeKey(answers, o.pdf, progress.callback()); !error.empty()) {
            env.err << kProgram << ": " << error << '\n';
            return kExitRefused;
        }
    }
    if (o.output.empty() || o.output == "-") {
        env.out << content << std::flush;
        if (!env.out) {
            env.err << kProgram << ": не удалось записать на стандартный вывод\n";
            return kExitRefused;
        }
        return status;
    }
    if (std::string error = WriteFileWhole(o.output, content); !error.empty()) {
        env.err << kProgram << ": " << error << '\n';
        return kExitRefused;
    }
    return status;
}

int Answers(const Options &o, CommandEnvironment &env)
{
    std::string bytes, error;
    if (o.input == "-" && env.readStandardInput) {
        bytes = env.readStandardInput();
    } else if (!ReadWholeFile(o.input, bytes, error)) {
        env.err << kProgram << ": не удалось прочитать файл «" << o.input << "»: " << error << '\n';
        return kExitRefused;
    }
    const VariantTable table = ReadVariantTable(bytes, o.input == "-" ? "<stdin>" : o.input);
    for (const std::string &note : table.notes)
        env.err << kProgram << ": " << note << '\n';
    if (table.refused) {
        env.err << kProgram << ": " << table.refusal << '\n';
        return kExitRefused;
    }
    for (const VariantRow &row : table.rows)
        if (!row.read)
            env.err << row.message << '\n';

    std::vector<Answer> answers;
    {
        Progress progress(env, table.rows.size(), "Варианты");
        answers = ComputeAnswers(table.rows, o.jobs, progress.callback());
    }
    const std::size_t unread = UnreadCount(answers);
    if (unread > 0)
        env.err << kProgram << ": не прочитано строк: " << unread << " из " << answers.size()
                << '\n';
    const std::string content = o.json ? AnswersJson(answers, o.pageUrl)
                                       : AnswersCsv(answers, env.decimalSeparator, o.pageUrl);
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

} // namespace

std::string HelpText()
{
    return R"(Использование:
  earthing-variants answers ФАЙЛ [--json] [-o ВЫХОД] [--pdf КЛЮЧ.pdf] [--page-url АДРЕС]
  earthing-variants make ЧИСЛО --seed S [-o ВЫХОД] [--range X=a..b]... [--fix X=v]...
                    [--pdf КЛЮЧ.pdf] [--page-url АДРЕС]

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
               K1 и K2 — из таблицы коэффициентов сезонности, Q, Q1, I, R — в
               учебных диапазонах. Каждый вариант проходит проверку задания,
               расчёт и три исследования без ошибок и без предупреждения о
               неэкономичности.

Параметры:
  --json             ответы в JSON (по умолчанию CSV в UTF-8 с меткой BOM,
                     разделитель «;» при десятичной запятой)
  -o, --output ВЫХОД записать в файл (целиком или никак), а не на стандартный
                     вывод
  --pdf КЛЮЧ.pdf     ключ для преподавателя: параметры, состав и три графика
                     с оптимумами, каждый вариант с новой страницы
  --page-url АДРЕС   добавить к каждому варианту ссылку на страницу работы в
                     браузере с его параметрами (после «#», на сервер они не
                     уходят)
  --seed S           зерно выбора вариантов (целое число)
  --range X=a..b     диапазон параметра X, например --range Q=50..500
                     (по умолчанию L=2,7..15 L1=3..30 D=0,05..0,09
                     D1=0,05..0,09 F=0,8..3 Q=50..500 Q1=50..500 I=10..100
                     R=2..10)
  --fix X=v          закрепить значение параметра X, например --fix R=4
  -j, --jobs N       число потоков (по умолчанию — все ядра)
  -h, --help         эта справка
  --version          версия программы

Коды возврата: 0 — все строки прочитаны (варианты составлены); 2 — часть
строк не прочитана (они отмечены в ответах, причины — в стандартном потоке
ошибок со строкой и столбцом); 1 — файл не прочитан или отвергнут (пуст,
повторяются обозначения вариантов, не текст), не удалось составить или
записать; 64 — ошибка в параметрах команды.
)";
}

bool WantsKeyDocument(const std::vector<std::string> &arguments)
{
    for (const std::string &a : arguments)
        if (a == "--pdf" || a.starts_with("--pdf="))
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
    if (!o.pdf.empty() && !env.writeKey) {
        env.err << kProgram << ": --pdf: эта сборка не умеет писать PDF\n";
        return kExitUsage;
    }
    return o.mode == "answers" ? Answers(o, env) : Make(o, env);
}
