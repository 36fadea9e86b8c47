/*
 * Runs a command line that computes the answer key of given variants, makes up new variants, or
 * grades handed-in figures against a key. The arguments are parsed into one options record, which
 * selects a command; that command builds its main table as a string and passes it on to a common
 * delivery step, which adds the documents asked for and writes everything at the end. Messages and
 * progress go to the environment's error stream, and the outcome comes back as an exit code.
 * Parsing has to come first: the commands rely on its checks of mode, count, seed and option
 * combinations and don't repeat them.
 */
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
// What the progress counts while the variants are computed.
constexpr const char *kVariantsProgress = QT_TRANSLATE_NOOP("variants", "Варианты");

// The arguments after parsing. An empty string means that the option was not given, which is why
// file options refuse an empty value. The defaults here are also what RunCommand goes back to
// between its two passes.
struct Options {
    std::string mode; // "answers", "make" or "check"
    std::string input;
    std::string handedIn;            // check: the students' figures
    // Optional, so that --tolerance 0, a demand for exact equality, differs from no --tolerance at
    // all.
    std::optional<double> tolerance; // check: a relative tolerance instead of the rule
    std::size_t count = 0;
    // Optional because 0 is a valid seed and make has to tell it from a missing one.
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
    // Starts as the defaults, not empty, so that Parse can find out whether --range or --fix
    // changed something by comparing with a new set of defaults.
    MakeOptions make = DefaultMakeOptions();
    bool help = false;
    bool version = false;
};

// A usage error: its message in `words`' language, or empty when the
// arguments are good. The arguments after an error are read all the same,
// so that a --lang after it is known.
std::string Parse(const std::vector<std::string> &arguments, Options &o, const TextLanguage &words)
{
    // Words that are not options, in their order: the command, then its operands. Options may
    // stand before, between or after them.
    std::vector<std::string> positional;
    std::string firstError;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        // The value written after "=" in a long option. The split is at the first "=", so
        // "--range=Q=50..500" gives the name "--range" and the value "Q=50..500". Short options
        // are not split: "-o=x" ends up as an unknown option.
        std::optional<std::string> attached;
        if (name.starts_with("--") && name.find('=') != std::string::npos) {
            attached = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        // Takes the attached value or else the next argument, moving the loop's own index so that
        // the value is not read again as an option or operand. The next argument is taken whatever
        // it looks like: "-o --json" names a file "--json".
        const auto value = [&](std::string &into) -> std::string {
            if (attached) {
                into = *attached;
            } else {
                if (i + 1 >= arguments.size())
                    return words(QT_TRANSLATE_NOOP("variants", "после %1 нужно значение"), {name});
                into = arguments[++i];
            }
            return {};
        };
        // An output file's name; an empty one would mean standard output.
        const auto fileValue = [&](std::string &into) -> std::string {
            // For documents such as --pdf an empty name would also pass for an option not given,
            // and the document would be left out without a word.
            if (std::string error = value(into); !error.empty())
                return error;
            return into.empty()
                       ? words(QT_TRANSLATE_NOOP("variants", "%1: пустое имя файла"), {name})
                       : std::string();
        };
        // Switches take no value, so "--json=1" is an error and does not count as "on".
        const auto flag = [&](bool &into) -> std::string {
            if (attached)
                return words(QT_TRANSLATE_NOOP("variants", "%1 не принимает значения"), {name});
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
            // The name is stored even when it is unknown: RunCommand looks at o.language after the
            // first pass to decide in which languages to report the error.
            if (error = value(o.language); error.empty()) {
                if (!TextLanguage::known(o.language)) {
                    const std::vector<std::string> names = TextLanguage::names();
                    std::string list;
                    for (const std::string &n : names)
                        list += (n == names.front() ? "" : ", ") + n;
                    error = words(QT_TRANSLATE_NOOP("variants", "%1: язык — %2, а дано «%3»"),
                                  {name, list, o.language});
                }
            }
        } else if (name == "--seed" || name == "-j" || name == "--jobs") {
            // Shared by --seed and --jobs. from_chars takes no sign or leading space for an
            // unsigned number, and the test of `end` refuses trailing characters: "12x" stops at
            // "x". A number too large for 64 bits comes back as an error code and gets the same
            // message.
            if (error = value(text); error.empty()) {
                std::uint64_t number = 0;
                const auto [end, ec] =
                    std::from_chars(text.data(), text.data() + text.size(), number);
                if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                    error = words(
                        QT_TRANSLATE_NOOP("variants",
                                          "%1: ожидается целое неотрицательное число, а дано «%2»"),
                        {name, text});
                else if (name == "--seed")
                    o.seed = number;
                else if (number < 1 || number > 1024)
                    error = words(QT_TRANSLATE_NOOP("variants", "%1: число потоков от 1 до 1024"),
                                  {name});
                else
                    o.jobs = static_cast<unsigned>(number);
            }
        } else if (name == "--tolerance") {
            // The comma becomes a point in a copy, as from_chars knows only the point: "0,001" is
            // read as 0.001. The message still quotes the text as typed.
            if (error = value(text); error.empty()) {
                std::string plain = text;
                std::replace(plain.begin(), plain.end(), ',', '.');
                double r = 0;
                const auto [end, ec] =
                    std::from_chars(plain.data(), plain.data() + plain.size(), r);
                // The range test is written as a negation so that "nan", which from_chars accepts,
                // is refused too: each comparison with NaN is false. 0 is allowed, 1 is not.
                if (ec != std::errc() || end != plain.data() + plain.size() || !(r >= 0 && r < 1))
                    error = words(QT_TRANSLATE_NOOP(
                                      "variants",
                                      "%1: ожидается доля от 0 до 1, например 0,001, а дано «%2»"),
                                  {name, text});
                else
                    o.tolerance = r;
            }
        } else if (name == "--range" || name == "--fix") {
            // Both options may be repeated; each one works on the same o.make, on top of what the
            // earlier ones left there.
            if (error = value(text); error.empty())
                error =
                    name == "--range" ? SetRange(o.make, text, words) : SetFix(o.make, text, words);
        } else if (name.size() > 1 && name[0] == '-') {
            // The length test lets a lone "-" through as an operand, where it stands for standard
            // input. A file whose name begins with a dash has to be written with a path, such as
            // "./-x.csv".
            error = words(QT_TRANSLATE_NOOP("variants", "неизвестный параметр %1"), {name});
        } else {
            positional.push_back(arguments[i]);
        }
        // Only the earliest error is kept, so the user is told of the leftmost mistake.
        if (firstError.empty())
            firstError = error;
    }
    // Comes before the help test: "--help --bogus" reports the unknown option and prints no help.
    if (!firstError.empty())
        return firstError;
    // Help and version need no command, so they leave before the operands are looked at; o.mode
    // stays empty then.
    if (o.help || o.version)
        return {};
    if (positional.empty())
        return words(QT_TRANSLATE_NOOP("variants", "не задана команда: answers, make или check"));
    o.mode = positional[0];
    // Builds the refusal of an option that belongs to another command, for instance "answers:
    // --seed" with "make" as the command it is for.
    const auto only = [&](const char *option, const char *mode) {
        return words(QT_TRANSLATE_NOOP("variants", "%1: %2 только для %3"), {o.mode, option, mode});
    };
    if (o.mode != "check" && o.tolerance)
        return only("--tolerance", "check");
    if (o.mode == "answers") {
        if (positional.size() != 2)
            return words(QT_TRANSLATE_NOOP("variants", "answers: нужен ровно один файл вариантов"));
        o.input = positional[1];
        if (o.seed)
            return only("--seed", "make");
        // --fix is looked for before --range because a fixed parameter could also make the choices
        // differ from the defaults, and the message would then blame --range. After this loop no
        // choice is fixed, so a remaining difference comes from a range.
        for (const ParameterChoice &c : o.make.choices)
            if (c.fixed)
                return only("--fix", "make");
        if (o.make.choices != DefaultMakeOptions().choices)
            return only("--range", "make");
    } else if (o.mode == "make") {
        if (positional.size() != 2)
            return words(QT_TRANSLATE_NOOP("variants", "make: нужно число вариантов"));
        const std::string &text = positional[1];
        // The whole operand has to be a number, so "30x" is refused, as are 0 and anything above
        // 100000.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.count);
        if (ec != std::errc() || end != text.data() + text.size() || o.count < 1 ||
            o.count > 100000)
            return words(
                QT_TRANSLATE_NOOP("variants",
                                  "make: число вариантов — целое от 1 до 100000, а дано «%1»"),
                {text});
        // The seed is demanded, not picked at random, so that a set of variants can be made again
        // from its command line.
        if (!o.seed)
            return words(QT_TRANSLATE_NOOP(
                "variants", "make: нужен --seed S (одно и то же S даёт те же варианты)"));
        if (o.json)
            return only("--json", "answers");
        // MakeVariants is given only o.make, so the count and the seed are copied into it here.
        o.make.count = o.count;
        o.make.seed = *o.seed;
    } else if (o.mode == "check") {
        if (positional.size() != 3)
            return words(
                QT_TRANSLATE_NOOP("variants", "check: нужны два файла: ключ и сданные числа"));
        o.input = positional[1];
        o.handedIn = positional[2];
        // Besides being out of place, these options would have nothing to work on: check computes
        // no answers and gives Deliver an empty list. --charts needs no test of its own, since
        // with --pdf refused the test after the commands turns it away.
        if (o.seed || o.json || !o.pdf.empty() || !o.sheets.empty() || !o.moodle.empty() ||
            !o.form.empty() || !o.pageUrl.empty() || o.make.choices != DefaultMakeOptions().choices)
            return words(QT_TRANSLATE_NOOP(
                "variants", "check: из параметров принимаются только -o, --tolerance и "
                            "--lang"));
    } else {
        return words(
            QT_TRANSLATE_NOOP("variants", "неизвестная команда «%1»: answers, make или check"),
            {o.mode});
    }
    if (o.charts && o.pdf.empty())
        return words(QT_TRANSLATE_NOOP("variants", "--charts только вместе с --pdf"));
    // The files one run may write. Two outputs under one name would replace each other, so a name
    // used twice is refused before any work. A new output option has to be added here as well.
    const std::pair<const char *, const std::string *> outputs[] = {{"-o", &o.output},
                                                                    {"--pdf", &o.pdf},
                                                                    {"--sheets", &o.sheets},
                                                                    {"--moodle", &o.moodle},
                                                                    {"--form", &o.form}};
    // Starting b at a + 1 compares each pair once and no output with itself. Empty names are
    // skipped, or two options not given would count as the same file. Names are compared as
    // written.
    for (std::size_t a = 0; a < std::size(outputs); ++a)
        for (std::size_t b = a + 1; b < std::size(outputs); ++b)
            if (!outputs[a].second->empty() && *outputs[a].second == *outputs[b].second)
                return words(QT_TRANSLATE_NOOP("variants", "%1 и %2 называют один и тот же файл"),
                             {outputs[a].first, outputs[b].first});
    return {};
}

// Progress on a terminal: shown once the work has taken a second.
class Progress {
public:
    // Keeps references to `env` and `words`, so both have to outlive the object. `what` is the
    // untranslated text; it is translated each time the line is drawn.
    Progress(CommandEnvironment &env, const TextLanguage &words, std::size_t total,
             const char *what)
        : env_(env), words_(words), total_(total), what_(what),
          start_(std::chrono::steady_clock::now())
    {
    }
    // Wipes the progress line (back to column one, erase to the end), so that the next message
    // starts on a clean line. The callers put the object in a block of its own so that this
    // happens before they write anything more.
    ~Progress()
    {
        if (shown_)
            env_.err << "\r\033[K" << std::flush;
    }
    void operator()(std::size_t done)
    {
        // Nothing is drawn when the error stream is not a terminal, where carriage returns would
        // only clutter a log, nor in the first second, so that short runs stay quiet.
        if (!env_.errIsTerminal ||
            std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1))
            return;
        shown_ = true;
        env_.err << "\r"
                 << words_(QT_TRANSLATE_NOOP("variants", "%1: %2 из %3"),
                           {words_(what_), std::to_string(done), std::to_string(total_)})
                 << std::flush;
    }
    // The function holds a pointer to this object and must not be called once it is gone.
    std::function<void(std::size_t)> callback()
    {
        return [this](std::size_t done) { (*this)(done); };
    }

private:
    CommandEnvironment &env_;
    const TextLanguage &words_;
    std::size_t total_;
    const char *what_;
    std::chrono::steady_clock::time_point start_;
    // Set by the first drawing; without it the destructor would send the erase sequence to streams
    // on which nothing was drawn.
    bool shown_ = false;
};

bool ReadWholeFile(const std::string &path, std::string &content, std::string &error,
                   const TextLanguage &words)
{
    // Directories are caught first because on some systems, Linux among them, a directory can be
    // opened for reading and fails only at the first read, which would give a less clear message
    // or none.
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = SystemErrorText(EISDIR, words);
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // errno is used at once, before another call can change it.
        error = SystemErrorText(errno, words);
        return false;
    }
    std::ostringstream buffer;
    // An empty file makes this set the fail bit of `buffer`, not of `file`, so it is read as empty
    // content and not as an error; judging emptiness is left to the caller.
    buffer << file.rdbuf();
    if (file.bad()) {
        error = words(QT_TRANSLATE_NOOP("variants", "ошибка чтения"));
        return false;
    }
    content = buffer.str();
    return true;
}

// Whether `message` starts with a place in the file `name`: "name:line:column:".
bool HasPlace(const std::string &message, const std::string &name)
{
    // For the name "a.csv", "a.csv:12:3: text" passes: the scan begins after the first colon,
    // takes "12" and its colon, then "3" and its colon. "a.csv: text" fails, as no digit follows
    // the name. The name is compared whole, so colons inside it do no harm.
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
    // Looks at the message as it came, not at `line`: `name` is not escaped either, and a line
    // break in a file name would otherwise keep the two from matching.
    if (!HasPlace(message, name))
        env.err << kProgram << ": ";
    env.err << line << '\n';
}

// Reads the table file `path` ("-": standard input); false, with the
// message told, when it cannot be read.
bool ReadInput(CommandEnvironment &env, const TextLanguage &words, const std::string &path,
               std::string &bytes)
{
    std::string error;
    // Without a reader for standard input, "-" is treated as the name of an ordinary file.
    if (path == "-" && env.readStandardInput) {
        bytes = env.readStandardInput();
        return true;
    }
    if (ReadWholeFile(path, bytes, error, words))
        return true;
    env.err << kProgram << ": "
            << words(QT_TRANSLATE_NOOP("variants", "не удалось прочитать файл «%1»: %2"),
                     {path, error})
            << '\n';
    return false;
}

// The name under which messages refer to an input. The same string has to go to the reader of the
// table and to Tell, which recognises a place in the file by this prefix.
std::string InputName(const std::string &path)
{
    return path == "-" ? "<stdin>" : path;
}

// The outputs of a run: each content complete before any file is touched,
// every file prepared before any replaces its old one, and none replaced
// when one of them fails. Standard output takes the main output when no
// file is named for it.
int Deliver(const Options &o, const TextLanguage &words, CommandEnvironment &env,
            const std::vector<Answer> &answers, const std::string &content, int status)
{
    // `path` is a reference to a string in the caller's Options, which lives through the whole of
    // Deliver; the content is owned, as it is built here.
    struct Output {
        const std::string &path;
        std::string content;
    };
    std::vector<Output> outputs;
    // Builds one document in memory and queues it. True also when the document was not asked for,
    // so only a writer's failure, already told, stops the run. The writer is called without a test
    // for being set; RunCommand has made sure of that.
    const auto document = [&](const std::string &path, const DocumentWriter &writer,
                              const DocumentRequest &request, const char *what) {
        if (path.empty())
            return true;
        Progress progress(env, words, answers.size(), what);
        std::string bytes;
        if (std::string error = writer(answers, request, bytes, progress.callback());
            !error.empty()) {
            env.err << kProgram << ": " << path << ": " << error << '\n';
            return false;
        }
        outputs.push_back({path, std::move(bytes)});
        return true;
    };
    // The sheets are not begun when the key has failed. Charts concern the key alone, hence the
    // fixed false for the sheets. Returning here leaves all files as they were, since none has
    // been prepared yet.
    if (!document(o.pdf, env.writeKey, {o.charts, o.pageUrl, o.language},
                  QT_TRANSLATE_NOOP("variants", "Ключ PDF")) ||
        !document(o.sheets, env.writeSheets, {false, o.pageUrl, o.language},
                  QT_TRANSLATE_NOOP("variants", "Листы заданий")))
        return kExitRefused;
    if (!o.moodle.empty()) {
        // Variants that can't become a question are only counted and told; they do not change the
        // exit code, and the bank is still written.
        const std::size_t unfit = static_cast<std::size_t>(std::count_if(
            answers.begin(), answers.end(), [](const Answer &a) { return !FitForQuestion(a); }));
        if (unfit > 0)
            env.err << kProgram << ": --moodle: "
                    << words(QT_TRANSLATE_NOOP(
                                 "variants",
                                 "вариантов без всех чисел ключа, не вошедших в банк вопросов: %1"),
                             {std::to_string(unfit)})
                    << '\n';
        outputs.push_back({o.moodle, MoodleBank(answers, words)});
    }
    if (!o.form.empty())
        outputs.push_back({o.form, HandInForm(answers, words)});
    // No -o and "-o -" mean the same. Otherwise the main table joins the queue as one more file
    // and is subject to the same rules as the documents.
    const bool toStandardOutput = o.output.empty() || o.output == "-";
    if (!toStandardOutput)
        outputs.push_back({o.output, content});

    // One slot per output with the same index, made at full size at once so that the elements
    // don't move while they are filled.
    std::vector<PreparedFile> prepared(outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (std::string error =
                PrepareFile(outputs[i].path, outputs[i].content, prepared[i], words);
            !error.empty()) {
            env.err << kProgram << ": " << error << '\n';
            return kExitRefused; // the files prepared so far are abandoned
        }
    }
    // Standard output comes between preparing and committing: printed text can't be taken back, so
    // preparation has to have succeeded, and a failure to print still leaves the old files in
    // place. The flush brings a write error out now, before the stream is tested.
    if (toStandardOutput) {
        env.out << content << std::flush;
        if (!env.out) {
            env.err << kProgram << ": "
                    << words(QT_TRANSLATE_NOOP("variants",
                                               "не удалось записать на стандартный вывод"))
                    << '\n';
            return kExitRefused;
        }
    }
    // The step that replaces the old files. A failure here overrides the status passed in, even
    // kExitSomeUnread, and the loop goes on to the remaining files.
    for (PreparedFile &file : prepared) {
        if (std::string error = file.Commit(words); !error.empty()) {
            env.err << kProgram << ": " << error << '\n';
            status = kExitRefused;
        }
    }
    return status;
}

// Computes the key for a table of variants. A refused table ends the run, but a row that can't be
// read does not: it stays in the table, gets an answer with nothing computed and so keeps its
// place in the output, while the exit code tells that some were unread.
int Answers(const Options &o, const TextLanguage &words, CommandEnvironment &env)
{
    std::string bytes;
    if (!ReadInput(env, words, o.input, bytes))
        return kExitRefused;
    const std::string name = InputName(o.input);
    const VariantTable table = ReadVariantTable(bytes, name, words);
    for (const std::string &note : table.notes)
        Tell(env, name, note);
    if (table.refused) {
        Tell(env, name, table.refusal);
        return kExitRefused;
    }
    // Told before the computation starts, so that these messages do not mix with the progress
    // line.
    for (const VariantRow &row : table.rows)
        if (!row.read)
            Tell(env, name, row.message);

    // Declared outside the block because the block exists only to end the life of `progress`
    // before the messages that follow.
    std::vector<Answer> answers;
    {
        Progress progress(env, words, table.rows.size(), kVariantsProgress);
        answers = ComputeAnswers(table.rows, o.jobs, progress.callback());
    }
    const std::size_t unread = UnreadCount(answers);
    if (unread > 0)
        env.err << kProgram << ": "
                << words(QT_TRANSLATE_NOOP("variants", "не прочитано строк: %1 из %2"),
                         {std::to_string(unread), std::to_string(answers.size())})
                << '\n';
    const std::string content = o.json ? AnswersJson(answers, o.pageUrl, words)
                                       : AnswersCsv(answers, ",", o.pageUrl, words);
    return Deliver(o, words, env, answers, content, unread > 0 ? kExitSomeUnread : kExitOk);
}

// Makes o.count variants and writes them as a table that answers can read back. The answers come
// along from the making, so the documents need no second computation.
int Make(const Options &o, const TextLanguage &words, CommandEnvironment &env)
{
    MadeVariants made;
    {
        Progress progress(env, words, o.count, kVariantsProgress);
        made = MakeVariants(o.make, o.jobs, progress.callback());
    }
    // Narrow ranges or fixed values can leave too few different variants. A short set is not
    // delivered: the user is told how many were found and tried, and no file is touched.
    if (made.answers.size() < o.count) {
        env.err << kProgram << ": "
                << words(QT_TRANSLATE_NOOP("variants",
                                           "удалось составить только %1 из %2 различных вариантов "
                                           "(проверено %3); расширьте диапазоны или снимите --fix"),
                         {std::to_string(made.answers.size()), std::to_string(o.count),
                          std::to_string(made.tried)})
                << '\n';
        return kExitRefused;
    }
    return Deliver(o, words, env, made.answers, VariantsCsv(made.answers, o.pageUrl, words),
                   kExitOk);
}

// Grades the handed-in figures against a key. The table of grades goes through Deliver, while the
// totals go to the error stream, so they don't end up in a table written to standard output.
int Check(const Options &o, const TextLanguage &words, CommandEnvironment &env)
{
    // Standard input can be read only once, so the second file would come out empty. Tested before
    // either is read, and reported as a usage error.
    if (o.input == "-" && o.handedIn == "-") {
        env.err << kProgram << ": "
                << words(QT_TRANSLATE_NOOP(
                       "variants", "check: стандартный ввод может быть только одним из файлов"))
                << '\n';
        return kExitUsage;
    }
    std::string key, handedIn;
    if (!ReadInput(env, words, o.input, key) || !ReadInput(env, words, o.handedIn, handedIn))
        return kExitRefused;
    const std::string keyName = InputName(o.input), handedInName = InputName(o.handedIn);
    const Grading grading = GradeHandedIn(key, keyName, handedIn, handedInName, o.tolerance, words);
    // Notes on both files arrive in one list, so the file is told by the prefix of the message.
    // Tell needs the right name, or it would put the command's name before a message that already
    // names a place.
    for (const std::string &note : grading.notes)
        Tell(env, note.starts_with(keyName + ":") ? keyName : handedInName, note);
    if (grading.refused) {
        Tell(env, grading.refusal.starts_with(keyName + ":") ? keyName : handedInName,
             grading.refusal);
        return kExitRefused;
    }
    for (const std::string &row : grading.badRows)
        Tell(env, handedInName, row);
    // `handed` counts variants with at least one figure written, `right` counts correct figures
    // over all variants. A student who filled in one figure of several counts as one work handed
    // in.
    std::size_t handed = 0, right = 0;
    for (const GradedVariant &v : grading.variants) {
        // Handed in: some figure written, not a row of an empty form.
        handed += std::any_of(v.figures.begin(), v.figures.end(), [](const GradedFigure &f) {
            return f.verdict != Verdict::NotHandedIn;
        });
        right += static_cast<std::size_t>(v.right);
    }
    // The last total is variants times figures, so what was not handed in counts too: 30 variants
    // with 7 figures each make 210, however few were returned.
    env.err << kProgram << ": "
            << words(QT_TRANSLATE_NOOP("variants", "сдано работ: %1 из %2; верных чисел: %3 из %4"),
                     {std::to_string(handed), std::to_string(grading.variants.size()),
                      std::to_string(right),
                      std::to_string(grading.variants.size() * grading.figures.size())});
    // Added to the same line, before its line break, so that the summary stays one line.
    if (!grading.badRows.empty())
        env.err << words(QT_TRANSLATE_NOOP("variants", "; строк не проверено: %1"),
                         {std::to_string(grading.badRows.size())});
    env.err << '\n';
    // The list of answers is empty because only documents use it, and Parse refuses all of them
    // for check. Rows that could not be graded show in the exit code, as unread rows do for
    // answers.
    return Deliver(o, words, env, {}, GradesCsv(grading, words),
                   grading.badRows.empty() ? kExitOk : kExitSomeUnread);
}

// The help, in sections for the translation files.
constexpr const char *kHelpSections[] = {
    QT_TRANSLATE_NOOP(
        "variants",
        "Использование:\n"
        "  earthing-variants answers ФАЙЛ [--json] [-o ВЫХОД] [--pdf КЛЮЧ.pdf [--charts]]\n"
        "                    [--sheets ЛИСТЫ.pdf] [--moodle БАНК.xml] [--form ФОРМА.csv]\n"
        "                    [--page-url АДРЕС] [--lang ЯЗЫК]\n"
        "  earthing-variants make ЧИСЛО --seed S [-o ВЫХОД] [--range X=a..b]... [--fix X=v]...\n"
        "                    [--pdf КЛЮЧ.pdf] [--sheets ЛИСТЫ.pdf] [--moodle БАНК.xml]\n"
        "                    [--form ФОРМА.csv] [--page-url АДРЕС] [--lang ЯЗЫК]\n"
        "  earthing-variants check КЛЮЧ.csv СДАНО.csv [--tolerance R] [-o ВЫХОД] [--lang ЯЗЫК]\n"),
    QT_TRANSLATE_NOOP("variants",
                      "Варианты лабораторной работы «Исследование и расчёт рабочего заземления»\n"
                      "для группы студентов и ключ ответов к ним.\n"),
    QT_TRANSLATE_NOOP(
        "variants", "answers ФАЙЛ   Ответы для таблицы вариантов (CSV; «-» — стандартный ввод).\n"
                    "               Первая строка — заголовок: столбец с обозначением варианта и\n"
                    "               столбцы L, L1, D, D1, F, Q, Q1, I, R, K1, K2 в любом порядке.\n"
                    "               Поля разделены «;», «,» или табуляцией (определяется по\n"
                    "               заголовку или по строке «sep=;» перед ним), числа — с\n"
                    "               десятичной запятой или точкой. Файл в UTF-8 (с меткой BOM или\n"
                    "               без) или в Windows-1251.\n"
                    "               Для каждого варианта: N и состав системы, проверка диаметра,\n"
                    "               для V(L), V(L1) и V(F) — оптимум (значение, V, N), итог,\n"
                    "               число предупреждений и текст ошибки, если она была. Каждый\n"
                    "               вариант считается так, как его посчитал бы студент: заново\n"
                    "               запущенная программа, исследования в порядке страниц.\n"),
    QT_TRANSLATE_NOOP(
        "variants", "make ЧИСЛО     Составить ЧИСЛО различных вариантов. Одно и то же --seed даёт\n"
                    "               одни и те же варианты. L, L1, D, D1, F — в пределах задания,\n"
                    "               K1 и K2 — из таблицы коэффициентов сезонности для одной зоны,\n"
                    "               из столбца, ближайшего к длине электрода (L, L1; при равном\n"
                    "               расстоянии — более короткого), Q, Q1, I, R — в учебных\n"
                    "               диапазонах. Каждый вариант проходит проверку задания,\n"
                    "               расчёт и три исследования без единого окна сообщения (ни\n"
                    "               ошибки, ни предупреждения о диаметре, ни о неэкономичности),\n"
                    "               и в нём не меньше двух вертикальных электродов.\n"),
    QT_TRANSLATE_NOOP(
        "variants",
        "check КЛЮЧ.csv СДАНО.csv\n"
        "               Проверить числа, которые сдали студенты, по ключу, который\n"
        "               записал answers. СДАНО.csv — таблица, как для answers: столбец\n"
        "               с обозначением варианта («Вариант» или первый другой) и любые\n"
        "               из столбцов ключа с теми же заголовками: «N», «V(L): Lopt, м»,\n"
        "               «V(L): V, куб. дм», «V(L1): L1opt, м», «V(L1): V, куб. дм»,\n"
        "               «V(F): Fopt, м», «V(F): V, куб. дм». Для каждого варианта\n"
        "               ключа и каждого числа — сданное, ключ и оценка, затем сколько\n"
        "               верно у студента и по каждому числу.\n"
        "               Правило: число студента (с запятой или точкой) верно, если\n"
        "               отличается от 32-битного значения ключа не больше чем на\n"
        "               половину единицы своего последнего записанного разряда и в нём\n"
        "               не меньше трёх значащих цифр; иначе неверно («мало значащих\n"
        "               цифр», если их меньше трёх). N должно совпасть. Для ключа\n"
        "               3,135382: «3,14» и «3,135» верно, «3,13» неверно, «3,1» — мало\n"
        "               значащих цифр; для 0,8: «0,800» верно, «0,8» — мало цифр.\n"
        "               --tolerance R заменяет правило относительной погрешностью R:\n"
        "               верно, если |число − ключ| ≤ R·ключ (--tolerance 0,001).\n"
        "               Строка, которую нельзя прочитать (нет варианта в ключе, вариант\n"
        "               сдан второй раз, не число), сообщается как «файл:строка:столбец»\n"
        "               и считается несданной.\n"),
    QT_TRANSLATE_NOOP(
        "variants",
        "Параметры:\n"
        "  --json             ответы в JSON (по умолчанию CSV в UTF-8 с меткой BOM,\n"
        "                     «;» между полями, числа с десятичной запятой)\n"
        "  -o, --output ВЫХОД записать в файл, а не на стандартный вывод; все файлы\n"
        "                     запуска заменяют прежние вместе или никак\n"
        "  --pdf КЛЮЧ.pdf     ключ для преподавателя: таблица, по строке на вариант\n"
        "                     (обозначение, параметры, N, оптимум и наименьший V\n"
        "                     каждого исследования), группа — на нескольких страницах\n"
        "  --charts           с --pdf: вместо таблицы отчёт каждого варианта с тремя\n"
        "                     графиками, каждый вариант с новой страницы\n"
        "  --sheets ЛИСТЫ.pdf листы заданий для студентов, по странице на вариант:\n"
        "                     обозначение варианта, строка для фамилии, одиннадцать\n"
        "                     параметров с названиями и единицами, как в окне, что\n"
        "                     сдать (числа под заголовками, которые читает check), и\n"
        "                     с --page-url QR-код ссылки на вариант для телефона\n"
        "  --form ФОРМА.csv   таблица, в которую собрать числа студентов для check:\n"
        "                     по строке на вариант, столбцы «Вариант», «Студент» и\n"
        "                     заголовки чисел ключа, пустые\n"
        "  --moodle БАНК.xml  банк вопросов Moodle (формат Moodle XML): по вопросу\n"
        "                     «Вложенные ответы» (Cloze) на вариант, параметры в тексте,\n"
        "                     поля NUMERICAL для N, оптимумов и наименьших V со\n"
        "                     значением ключа (с точкой) и допуском в половину\n"
        "                     единицы четвёртой значащей цифры\n"
        "  --page-url АДРЕС   добавить к каждому варианту ссылку на страницу работы в\n"
        "                     браузере с его параметрами (после «#», на сервер они не\n"
        "                     уходят)\n"
        "  --lang ЯЗЫК        язык всего, что пишет команда: таблиц, ключа PDF, листов\n"
        "                     заданий, банка вопросов, сообщений и этой справки; ru\n"
        "                     (по умолчанию) или язык перевода программы, например\n"
        "                     en; числа в любом языке с запятой\n"
        "  --seed S           зерно выбора вариантов (целое число)\n"
        "  --range X=a..b     диапазон параметра X, например --range Q=50..500\n"
        "                     (по умолчанию L=2,7..15 L1=3..30 D=0,05..0,09\n"
        "                     D1=0,05..0,09 F=0,8..3 Q=50..500 Q1=50..500 I=10..100\n"
        "                     R=2..10)\n"
        "  --fix X=v          закрепить значение параметра X, например --fix R=4\n"
        "  --tolerance R      check: относительная погрешность вместо правила\n"
        "                     последнего разряда\n"
        "  -j, --jobs N       число потоков (по умолчанию — все ядра)\n"
        "  -h, --help         эта справка\n"
        "  --version          версия программы\n"),
    QT_TRANSLATE_NOOP("variants",
                      "Коды возврата: 0 — все строки прочитаны (варианты составлены); 2 — часть\n"
                      "строк не прочитана (они отмечены в ответах, причины — в стандартном потоке\n"
                      "ошибок со строкой и столбцом); 1 — файл не прочитан или отвергнут (пуст,\n"
                      "повторяются обозначения вариантов, не текст), не удалось составить или\n"
                      "записать; 64 — ошибка в параметрах команды.\n"),
    QT_TRANSLATE_NOOP(
        "variants",
        "Примеры:\n"
        "  earthing-variants make 30 --seed 2026 -o группа.csv --sheets листы.pdf \\\n"
        "                    --page-url https://example.org/earthing/earthing.html\n"
        "  earthing-variants answers группа.csv -o ключ.csv --pdf ключ.pdf --form сдано.csv\n"
        "  earthing-variants check ключ.csv сдано.csv -o оценки.csv\n"
        "  earthing-variants answers группа.csv --moodle банк.xml -o ключ.csv\n"),
};

} // namespace

// Joins the translated sections of the help, each a message of its own for the translators.
std::string HelpText(const TextLanguage &words)
{
    // The command's block (answers, make, check) is one paragraph.
    std::string text;
    // A blank line goes before each section except the first and those with index 3 and 4, make
    // and check, which follow answers directly. The indexes depend on the order of kHelpSections:
    // a section put in before them has to move these numbers too.
    for (std::size_t i = 0; i < std::size(kHelpSections); ++i)
        text += (i == 0 || (i >= 3 && i <= 4) ? "" : "\n") + words(kHelpSections[i]);
    return text;
}

// Tells from the raw arguments, before any parsing, whether a PDF may be asked for. It does not
// tell options from values, so "-o --pdf" counts as well. --moodle and --form are left out because
// their text is made without the environment's document writers.
bool WantsDocuments(const std::vector<std::string> &arguments)
{
    for (const std::string &a : arguments)
        if (a == "--pdf" || a.starts_with("--pdf=") || a == "--sheets" ||
            a.starts_with("--sheets="))
            return true;
    return false;
}

// Entry point: parses, answers help and version, then runs the command. The returned value is the
// exit code.
int RunCommand(const std::vector<std::string> &arguments, CommandEnvironment &env)
{
    // The caption of the logarithm's reports, as in the window.
    SetExecutableFileName("earthing");
    // Every text in the language asked for, wherever --lang stands on the
    // command line: read once for the language, then in it.
    Options o;
    // The first pass serves only to find the language; its error is dropped, as it may be in the
    // wrong one. When --lang is given twice, the last one counts.
    Parse(arguments, o, TextLanguage());
    const bool known = TextLanguage::known(o.language);
    const TextLanguage words(o.language);
    // Back to the defaults, so that nothing from the first pass, such as a range already applied,
    // is carried into the second.
    o = Options();
    // An unknown language is itself an error of Parse, so it ends here and the code below can rely
    // on a known one. The arguments are parsed once more for each language, as the message is
    // built in the language that Parse is given.
    if (std::string error = Parse(arguments, o, words); !error.empty()) {
        // Asked for a language there is not: told in every one there is.
        for (const std::string &name :
             known ? std::vector<std::string>{o.language} : TextLanguage::names()) {
            const TextLanguage language(name);
            Options again;
            env.err << kProgram << ": " << Parse(arguments, again, language) << '\n'
                    << language(QT_TRANSLATE_NOOP("variants", "Подробнее: %1 --help"), {kProgram})
                    << '\n';
        }
        return kExitUsage;
    }
    if (o.help) {
        env.out << HelpText(words);
        return kExitOk;
    }
    if (o.version) {
        env.out << kProgram << " " << EARTHING_VERSION << '\n';
        return kExitOk;
    }
    // Deliver calls these writers without testing them, and calling an empty std::function throws.
    // Testing here also refuses the run before any input is read or variant computed.
    if ((!o.pdf.empty() && !env.writeKey) || (!o.sheets.empty() && !env.writeSheets)) {
        env.err << kProgram << ": "
                << words(QT_TRANSLATE_NOOP("variants", "%1: эта сборка не умеет писать PDF"),
                         {o.pdf.empty() ? "--sheets" : "--pdf"})
                << '\n';
        return kExitUsage;
    }
    // Parse lets through just the three modes, so whatever is neither check nor answers is make.
    if (o.mode == "check")
        return Check(o, words, env);
    return o.mode == "answers" ? Answers(o, words, env) : Make(o, words, env);
}
