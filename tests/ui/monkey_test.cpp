// The window under a monkey: thousands of random user actions (clicks on
// tabs, buttons and anywhere in the window, keys, texts typed into the
// fields, junk and extreme numbers among them), and after each one the rules
// that hold whatever the user does:
//   - the program is alive and shows only its own known messages, each where
//     it belongs: the limits of the task page only when it is left, a
//     study's warnings and errors only from a Compute click;
//   - a request to leave a page has the outcome that the texts in the
//     fields call for, and the page, the panel and the enabled fields
//     follow the navigation table;
//   - each chart holds at most one study, its X strictly increasing, and
//     only its own Compute button changes it;
//   - a Compute click shows what its study hands over: the same study run on
//     a copy of the window's record gives the boxes, the points and the texts to expect, and
//     the record is left as that study leaves its copy.
// Message boxes are answered at once. While a study waits in one of its
// warnings, whose boxes leave the window usable, the monkey sometimes acts
// on the window: nothing it does may write the record, change a chart or show a box.
//
// The run is fixed by its seed. MONKEY_SEED=<n> runs another one (a failure
// prints its seed and the actions before it), MONKEY_ACTIONS=<n> sets the
// number of actions, MONKEY_LOG=1 prints every action as it runs.
// Runs under Russian regional settings, whose decimal comma the default
// texts use.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include "Dialogs.h"
#include "Errors.h"
#include "Extended.h"
#include "ParameterFields.h"
#include "ParameterTable.h"
#include "TaskLimits.h"
#include "TextToFloat.h"
#include "VolumeStudy.h"
#include "WindowFixture.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 3000;
// One warning in this many lets the monkey act while the study waits in it.
constexpr int kActWhileWaitingOdds = 25;

constexpr int kFieldCount = int(kParameterCount);

// The fields enabled on each page once the user has changed the page (at
// start, on the title page, all of them are, on the hidden panel).
const char *const kEnabledOnPage[kPageCount] = {
    "L L1 K1 K2", "L L1 D D1 F Q Q1 I R", "K1 K2", "L L1 K1 K2", "L L1 K1 K2", "L L1 K1 K2",
};
const char *const kAllFields = "L L1 D D1 F Q Q1 I R K1 K2";

const QString kCheckL = QStringLiteral("Проверьте значения L и L1");
const QString kCheckF = QStringLiteral("Проверьте значения F");
const QString kErrorCaption = QStringLiteral("Ошибка");
const QString kUneconomical =
    QStringLiteral("Для введённых вами данных система заземления неэкономична");
const QString kThinRod = QStringLiteral("Слишком мал диаметр вертикалного электрода");

// What a user types, by kind, besides the panel's default texts. Texts are
// typed key by key, so only printable characters: a tab or a line feed would
// be a key of its own.
// clang-format off
const char *const kJunk[] = {
    "", ",", "-", "+", "+-1", "abc", "2.7", "2,7,1", "1E", "E5", ",E", "1E+", "1e-", "--1",
    "1-", "2,7м", "0x1A", "inf", "NaN", "1 000", " ", ",,", "1E5000", "9E99999", "два",
    "2,7е1", "٣", "½", "L", "'", "%s%n", "1,5E-3,2", "−5", "2,7'", "１", "\"5\"",
};
const char *const kExtreme[] = {
    // Too large for 32 bits, or for a double.
    "1E39", "-1E39", "-1E38", "3,4028236E38", "3,40282357E38", "1E308", "1E309", "1E500",
    "1,7976931348623157E308", "99999999999999999999999999",
    // Large enough to overflow in a study, or just not.
    "3,4028234E38", "2,55E38", "1E38", "1E20",
    // Tiny: denormal or 0 once stored.
    "1E-50", "-1E-50", "1E-45", "1,4E-45", "1E-40", "1E-38", "1E-20", "1E-310", "-1E-400",
    "0,000000000000000000000000001",
    // Zero, negatives, spaces.
    "0", "-0", "-1", "-2,7", "  2,7  ",
};
// The limits of the task page: L from 2.7 to 15, F from 0.8 to 3, on the
// stored 32-bit values.
const char *const kNearLimits[] = {
    "2,7", "2,69999999", "2,6999999", "2,7000001", "2,7000002", "15", "15,0000001",
    "15,000001", "14,999999", "0,8", "0,7999999", "0,80000001", "3", "3,0000001", "3,0000002",
    "2,9999999", "5", "10", "10,000001", "0,05", "0,09",
};
// clang-format on
// Plausible values of each parameter, from which valid numbers are drawn.
const struct {
    double low, high;
} kPlausible[kFieldCount] = {
    {2, 16},    {2, 25},  {0.005, 0.12}, {0.005, 0.12}, {0.5, 3.5}, {10, 1000},
    {10, 1000}, {1, 200}, {0.5, 20},     {1, 2},        {1, 2},
};

// What an action should lead to.
struct Expect {
    enum Kind {
        Nothing, // no page change, no box, no chart change
        Request, // the user asks to leave the page for `target`
        Next,    // Start or Next: one page on, nothing read
        Compute, // a study runs on the chart `study` (0 to 2, pages 3 to 5)
    } kind = Nothing;
    int target = -1;
    bool keyboard = false; // Request by Ctrl+Tab or Ctrl+Shift+Tab
    int study = -1;
};

struct Action {
    QString what;
    Expect expect;
    std::function<void()> perform;
};

// The eleven texts read as the window reads them: the values, or the error
// display's text for the first text refused or too large.
struct Reading {
    bool ok = true;
    QString error;
    float value[kFieldCount] = {};
};

// What a study hands to its page, run on a copy of the record: what the page
// must show.
struct Predicted {
    QList<ShownBox> boxes; // its warnings, then its error if it ends with one
    bool cleared = false;  // it cleared the curve: the chart holds `points`
    QList<QPointF> points;
    std::optional<QString> composition, summary;
    CalcState after{};
};

class PredictingSink final : public StudySink {
public:
    explicit PredictingSink(Predicted &p) : p_(p) {}
    void Warn(const Message &text, const Message &caption) override
    {
        const Owner owner = IsLogarithmReport(text, caption) ? Owner::NoneOnTop : Owner::None;
        p_.boxes << messageBox(shown(text), shown(caption), owner);
    }
    SweepAnswer WarnAtSweepPoint(const Message &text, const Message &caption) override
    {
        p_.boxes << sweepWarningBox(shown(text), shown(caption));
        return SweepAnswer::GoOn;
    }
    void ShowComposition(const Message &text) override { p_.composition = shown(text); }
    void ClearPoints() override
    {
        p_.cleared = true;
        p_.points.clear();
    }
    void AddPoint(const VolumePoint &point) override
    {
        p_.points << QPointF(static_cast<double>(point.X), static_cast<double>(point.V));
    }
    void ShowSummary(const Message &text) override { p_.summary = shown(text); }

private:
    static QString shown(const Message &text) { return QString::fromStdString(Text(text)); }

    Predicted &p_;
};

bool known(const QString &text, std::initializer_list<QString> texts)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

QtMessageHandler previousHandler = nullptr;

// Keys nobody takes (Ctrl+Tab in a field, Space on a label) are what a
// monkey presses; QTest warns about each of them.
void quietKeyWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("Keyboard event not accepted by receiving widget")))
        return;
    previousHandler(type, context, message);
}

std::uint32_t fromEnvironment(const char *name, std::uint32_t fallback)
{
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject, WindowFixture {
    Q_OBJECT

    std::mt19937 random_;
    std::uint32_t seed_ = kDefaultSeed;
    bool log_ = false;

    QStringList history_;      // every action so far, for the failure report
    QString broken_;           // the first rule broken inside a message box
    int depth_ = 0;            // 1 while acting inside a study's warning
    int expectedPage_ = 0;     // where the actions so far should have led
    bool pageChanged_ = false; // the change handler has run at least once

    struct {
        int actions = 0, whileWaiting = 0, requests = 0, refused = 0, computes = 0, studies = 0,
            studyErrors = 0, warnings = 0, boxes = 0;
    } count_;

    int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    QTabBar *tabs() const { return pages()->tabBar(); }
    int page() const { return pages()->currentIndex(); }

    QLineEdit *edit(int i) const { return lineEdit(kParameterFields[i].edit); }
    static QString letter(int i) { return QString::fromUtf8(kParameterTable[i].letter); }
    QLabel *caption(int i) const { return Named<QLabel>(*form_, kParameterFields[i].letter); }

    // The study pages, in the order of the charts' series.
    QList<StudyPage *> studies() const
    {
        return {SeriesPage(*form_, "Series1"), SeriesPage(*form_, "PointSeries1"),
                SeriesPage(*form_, "PointSeries2")};
    }
    QList<QTextEdit *> summaries() const
    {
        return {memo("Memo14"), memo("Memo16"), memo("Memo17")};
    }
    QPushButton *nextButton(int p) const
    {
        QPushButton *buttons[] = {button("BitBtn7"), button("BitBtn9"), button("BitBtn8"),
                                  button("BitBtn6"), button("BitBtn4"), nullptr};
        return buttons[p];
    }
    QPushButton *computeButton(int p) const
    {
        QPushButton *buttons[] = {nullptr,           nullptr,           nullptr,
                                  button("BitBtn1"), button("BitBtn2"), button("BitBtn3")};
        return buttons[p];
    }

    // Where the keyboard focus is; keys go there.
    QWidget *keyTarget() const
    {
        if (QWidget *w = QApplication::focusWidget())
            return w;
        if (QWidget *w = form_->focusWidget())
            return w;
        return form_.get();
    }

    static QString name(const QWidget *w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    }

    // What pressing or clicking a button leads to.
    Expect buttonExpect(QWidget *w) const
    {
        if (!w->isEnabled() || !w->isVisible())
            return {};
        for (int p = 0; p < kPageCount; ++p) {
            if (w == nextButton(p))
                return {Expect::Next};
            if (w == computeButton(p))
                return {Expect::Compute, -1, false, p - 3};
        }
        return {};
    }

    Expect requestExpect(int target, bool keyboard) const
    {
        if (target < 0 || target >= kPageCount || target == page())
            return {};
        return {Expect::Request, target, keyboard};
    }

    // ---- The actions ----

    QString plausibleText(int field)
    {
        if (pick(4) == 0)
            return DefaultText(kParameterFields[field]);
        const auto [low, high] = kPlausible[field];
        const double value = low + (high - low) * (random_() / 4294967296.0);
        return QString::number(value, 'f', 1 + pick(5)).replace(u'.', u',');
    }

    QString randomText(int field)
    {
        const int kind = pick(100);
        if (kind < 65)
            return plausibleText(field);
        if (kind < 80)
            return QString::fromUtf8(kNearLimits[pick(std::size(kNearLimits))]);
        if (kind < 90)
            return QString::fromUtf8(kExtreme[pick(std::size(kExtreme))]);
        return QString::fromUtf8(kJunk[pick(std::size(kJunk))]);
    }

    static void typeText(QWidget *w, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // A random action a user could take now, or none when the kind drawn
    // cannot be done on this page.
    std::optional<Action> drawAction()
    {
        const int p = page();
        switch (pick(11)) {
        case 0:
        case 1: { // a click on a tab
            const int i = pick(kPageCount);
            return Action{QStringLiteral("click the tab of page %1").arg(i),
                          requestExpect(i, false), [this, i] {
                              QTest::mouseClick(tabs(), Qt::LeftButton, {},
                                                tabs()->tabRect(i).center());
                          }};
        }
        case 2: { // an arrow key on the tab strip
            const bool right = pick(2);
            return Action{
                right ? QStringLiteral("Right on the tabs") : QStringLiteral("Left on the tabs"),
                requestExpect(p + (right ? 1 : -1), false),
                [this, right] { QTest::keyClick(tabs(), right ? Qt::Key_Right : Qt::Key_Left); }};
        }
        case 3: { // Ctrl+Tab or Ctrl+Shift+Tab where the focus is
            QWidget *w = keyTarget();
            const bool back = pick(2);
            const bool onPages = w == pages() || pages()->isAncestorOf(w);
            return Action{
                QStringLiteral("%1 on %2").arg(back ? "Ctrl+Shift+Tab" : "Ctrl+Tab", name(w)),
                onPages ? requestExpect((p + (back ? kPageCount - 1 : 1)) % kPageCount, true)
                        : Expect{},
                [w, back] {
                    if (back)
                        QTest::keyClick(w, Qt::Key_Backtab,
                                        Qt::ControlModifier | Qt::ShiftModifier);
                    else
                        QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
                }};
        }
        case 4: { // Tab, Shift+Tab or Space where the focus is
            QWidget *w = keyTarget();
            switch (pick(3)) {
            case 0:
                return Action{QStringLiteral("Tab on %1").arg(name(w)), {}, [w] {
                                  QTest::keyClick(w, Qt::Key_Tab);
                              }};
            case 1:
                return Action{QStringLiteral("Shift+Tab on %1").arg(name(w)), {}, [w] {
                                  QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
                              }};
            default:
                return Action{QStringLiteral("Space on %1").arg(name(w)),
                              qobject_cast<QPushButton *>(w) ? buttonExpect(w) : Expect{},
                              [w] { QTest::keyClick(w, Qt::Key_Space); }};
            }
        }
        case 5: { // Start or Next
            QPushButton *b = nextButton(p);
            if (!b || !b->isVisible() || !b->isEnabled())
                return {};
            return Action{QStringLiteral("click %1").arg(name(b)), buttonExpect(b),
                          [b] { QTest::mouseClick(b, Qt::LeftButton); }};
        }
        case 6: { // Compute
            QPushButton *b = computeButton(p);
            if (!b || !b->isVisible() || !b->isEnabled())
                return {};
            return Action{QStringLiteral("click %1").arg(name(b)), buttonExpect(b),
                          [b] { QTest::mouseClick(b, Qt::LeftButton); }};
        }
        case 7:
        case 8: { // a text typed into a field
            QList<int> editable, odd;
            for (int i = 0; i < kFieldCount; ++i) {
                if (edit(i)->isVisible() && edit(i)->isEnabled()) {
                    editable << i;
                    if (!plausible(i))
                        odd << i;
                }
            }
            if (editable.isEmpty())
                return {};
            // A user mends an odd text sooner or later; without that the
            // studies would mostly end at the first junk or extreme value
            // left in one of the eleven fields.
            const bool mend = !odd.isEmpty() && pick(3) != 0;
            const int field = mend ? odd[pick(odd.size())] : editable[pick(editable.size())];
            const QString text = mend ? plausibleText(field) : randomText(field);
            const bool append = pick(12) == 0;
            QLineEdit *e = edit(field);
            return Action{QStringLiteral("%1 '%2' in Edit_%3")
                              .arg(append ? "append" : "type", text, letter(field)),
                          {},
                          [this, e, text, append] {
                              const QString expected = append ? e->text() + text : text;
                              QTest::mouseClick(e, Qt::LeftButton);
                              if (append) {
                                  QTest::keyClick(e, Qt::Key_End);
                              } else {
                                  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                                  QTest::keyClick(e, Qt::Key_Backspace);
                              }
                              typeText(e, text);
                              if (e->text() != expected)
                                  breakRule(QStringLiteral("typed '%1', the field holds '%2'")
                                                .arg(expected, e->text()));
                          }};
        }
        case 9: { // the window resized, never below its minimum
            const QSize size(400 + pick(600), 300 + pick(500));
            return Action{QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()),
                          {},
                          [this, size] { form_->resize(size); }};
        }
        default: { // a click anywhere in the window
            const QPoint at(pick(form_->width()), pick(form_->height()));
            QWidget *w = form_->childAt(at);
            if (!w)
                w = form_.get();
            const QPoint local = w->mapFrom(form_.get(), at);
            Expect expect;
            if (w == tabs())
                expect = requestExpect(tabs()->tabAt(local), false);
            else if (qobject_cast<QPushButton *>(w))
                expect = buttonExpect(w);
            return Action{
                QStringLiteral("click (%1, %2) on %3").arg(at.x()).arg(at.y()).arg(name(w)), expect,
                [w, local] { QTest::mouseClick(w, Qt::LeftButton, {}, local); }};
        }
        }
    }

    Action randomAction()
    {
        for (;;)
            if (std::optional<Action> action = drawAction())
                return *action;
    }

    // ---- The rules ----

    void breakRule(const QString &rule)
    {
        if (broken_.isEmpty())
            broken_ = rule;
    }

    // Whether a field holds a number in the parameter's plausible range.
    bool plausible(int field) const
    {
        try {
            const float value = TextToFloat32(edit(field)->text().toStdString(),
                                              QLocale::system().decimalPoint().toStdString());
            return value >= kPlausible[field].low && value <= kPlausible[field].high;
        } catch (const Exception &) {
            return false;
        }
    }

    Reading readFields() const
    {
        Reading r;
        const std::string separator = QLocale::system().decimalPoint().toStdString();
        for (int i = 0; i < kFieldCount; ++i) {
            try {
                r.value[i] = TextToFloat32(edit(i)->text().toStdString(), separator);
            } catch (const Exception &e) {
                r.ok = false;
                r.error = QString::fromStdString(ErrorDisplayText(e.what()));
                break;
            }
        }
        return r;
    }

    // The study of a Compute click on chart `study`, from the record as it is and
    // the fields as read.
    Predicted predictStudy(int study, const Reading &reading) const
    {
        Predicted p;
        p.after = calc_;
        for (int i = 0; i < kFieldCount; ++i)
            p.after.*kParameterTable[i].field = reading.value[i];
        const StudyKind kinds[] = {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF};
        PredictingSink sink(p);
        try {
            RunVolumeStudy(kinds[study], p.after, sink);
        } catch (const Exception &e) {
            p.boxes << errorBox(QString::fromStdString(ErrorDisplayText(e.what())),
                                ApplicationTitle());
        }
        return p;
    }

    // The message the task page's limits give for these values, or "".
    static QString limitsMessage(const Reading &r)
    {
        CalcState read{};
        for (int i = 0; i < kFieldCount; ++i)
            read.*kParameterTable[i].field = r.value[i];
        return QString::fromUtf8(TaskLimitsMessage(read));
    }

    // Whether a box is one of the program's own, with its caption and owner.
    QString unknownBox(const ShownBox &box) const
    {
        static const QRegularExpression conversion(
            QStringLiteral("^'.*' is not a valid floating point value\\.$"),
            QRegularExpression::DotMatchesEverythingOption);
        if (box.kind == ShownBox::ErrorDisplay) {
            if (box.caption == ApplicationTitle() &&
                (conversion.match(box.text).hasMatch() ||
                 known(box.text, {QStringLiteral("Floating point overflow."),
                                  QStringLiteral("Invalid floating point operation."),
                                  QStringLiteral("Floating point division by zero.")})))
                return {};
        } else if (known(box.text, {kCheckL, kCheckF})) {
            if (box.caption == kErrorCaption && box.owner == Owner::MainWindow &&
                box.window == form_.get())
                return {};
        } else if (known(box.text, {kUneconomical, kThinRod})) {
            if (box.caption == kErrorCaption && box.owner == Owner::None)
                return {};
        } else if (IsLogarithmReport(Message::Verbatim(box.text.toStdString()),
                                     Message::Verbatim(box.caption.toStdString()))) {
            if (box.owner == Owner::NoneOnTop)
                return {};
        }
        return QStringLiteral("an unknown box: %1").arg(QString::fromUtf8(toString(box)));
    }

    // The page, the panel and the enabled fields against the navigation table.
    QString pageRule() const
    {
        if (page() != expectedPage_)
            return QStringLiteral("page %1, expected %2").arg(page()).arg(expectedPage_);
        if (panel("Panel3")->isVisible() != (page() != 0))
            return QStringLiteral("the panel is %1 on page %2")
                .arg(panel("Panel3")->isVisible() ? "shown" : "hidden")
                .arg(page());
        QStringList enabled;
        for (int i = 0; i < kFieldCount; ++i) {
            if (caption(i)->isEnabled() != edit(i)->isEnabled())
                return QStringLiteral("Edit_%1 and its caption differ").arg(letter(i));
            if (edit(i)->isEnabled())
                enabled << letter(i);
        }
        const char *expected = pageChanged_ ? kEnabledOnPage[page()] : kAllFields;
        if (enabled.join(u' ') != QLatin1String(expected))
            return QStringLiteral("fields '%1' enabled on page %2, expected '%3'")
                .arg(enabled.join(u' '))
                .arg(page())
                .arg(expected);
        return {};
    }

    // At most one study on each chart: at most 401 points, X strictly increasing.
    QString chartRule() const
    {
        for (const StudyPage *s : studies()) {
            const QList<QPointF> &points = s->points();
            if (points.size() > 401)
                return QStringLiteral("%1 holds %2 points").arg(s->title()).arg(points.size());
            for (qsizetype i = 1; i < points.size(); ++i)
                if (!(points[i].x() > points[i - 1].x()))
                    return QStringLiteral("%1: X does not increase at point %2")
                        .arg(s->title())
                        .arg(i);
        }
        return {};
    }

    QList<QList<QPointF>> curves() const
    {
        QList<QList<QPointF>> all;
        for (const StudyPage *s : studies())
            all << s->points();
        return all;
    }

    static QString boxList(const QList<ShownBox> &boxes)
    {
        QStringList texts;
        for (const ShownBox &box : boxes) {
            char *text = toString(box);
            texts << QString::fromUtf8(text);
            delete[] text;
        }
        return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral("; "));
    }

    // The rules after one action at the top level.
    QString afterAction(const Action &action, int pageBefore, qsizetype boxesBefore,
                        const QList<QList<QPointF>> &curvesBefore, const Reading &reading,
                        const std::optional<Predicted> &predicted)
    {
        if (!broken_.isEmpty())
            return broken_;
        if (!form_->isVisible())
            return QStringLiteral("the window is gone");
        const QList<ShownBox> boxes = dialogs_->shown.mid(boxesBefore);
        count_.boxes += boxes.size();
        for (const ShownBox &box : boxes)
            if (QString unknown = unknownBox(box); !unknown.isEmpty())
                return unknown;

        const Expect &e = action.expect;
        QList<ShownBox> expectedBoxes;
        int changedCurve = -1;
        switch (e.kind) {
        case Expect::Nothing:
            break;
        case Expect::Next:
            ++expectedPage_;
            pageChanged_ = true;
            break;
        case Expect::Request: {
            ++count_.requests;
            // A text refused: the error, and the tab strip takes it as a yes.
            // Leaving the task page: its limits. Otherwise the page changes.
            int after = e.target;
            if (!reading.ok) {
                expectedBoxes = {errorBox(reading.error, ApplicationTitle())};
                if (e.keyboard)
                    after = pageBefore;
            } else if (const QString limits = limitsMessage(reading);
                       pageBefore == 1 && !limits.isEmpty()) {
                expectedBoxes = {messageBox(limits, kErrorCaption, Owner::MainWindow)};
                after = pageBefore;
            }
            if (after == pageBefore)
                ++count_.refused;
            else
                pageChanged_ = true;
            expectedPage_ = after;
            break;
        }
        case Expect::Compute: {
            ++count_.computes;
            if (!reading.ok) {
                expectedBoxes = {errorBox(reading.error, ApplicationTitle())};
                break;
            }
            ++count_.studies;
            // The page shows what the study handed over, and the record is left
            // as the study leaves it.
            changedCurve = e.study;
            const Predicted &p = *predicted;
            expectedBoxes = p.boxes;
            if (!p.boxes.isEmpty() && p.boxes.back().kind == ShownBox::ErrorDisplay)
                ++count_.studyErrors;
            const StudyPage *study = studies()[e.study];
            if (study->points() != (p.cleared ? p.points : curvesBefore[e.study]))
                return QStringLiteral("%1 holds %2 points, the study gave %3")
                    .arg(study->title())
                    .arg(study->points().size())
                    .arg(p.cleared ? p.points.size() : curvesBefore[e.study].size());
            if (p.summary && summaries()[e.study]->toPlainText() != *p.summary)
                return QStringLiteral("the summary reads '%1', the study gave '%2'")
                    .arg(summaries()[e.study]->toPlainText(), *p.summary);
            if (p.composition && memo("Memo15")->toPlainText() != *p.composition)
                return QStringLiteral("the composition reads '%1', the study gave '%2'")
                    .arg(memo("Memo15")->toPlainText(), *p.composition);
            if (std::memcmp(&calc_, &p.after, sizeof calc_) != 0)
                return QStringLiteral("the record differs from the study's");
            break;
        }
        }
        if (boxes != expectedBoxes)
            return QStringLiteral("boxes shown: %1; expected: %2")
                .arg(boxList(boxes), boxList(expectedBoxes));

        const QList<QList<QPointF>> now = curves();
        for (int i = 0; i < now.size(); ++i)
            if (i != changedCurve && now[i] != curvesBefore[i])
                return QStringLiteral("%1 changed").arg(studies()[i]->title());
        if (QString rule = pageRule(); !rule.isEmpty())
            return rule;
        return chartRule();
    }

    // While a study waits in a warning: nothing the user does may write
    // the record, change a chart or show a box; Next still moves on.
    void actWhileWaiting()
    {
        const CalcState calc = calc_;
        const QList<QList<QPointF>> before = curves();
        const qsizetype boxes = dialogs_->shown.size();
        ++depth_;
        for (int n = 1 + pick(3); n > 0 && broken_.isEmpty(); --n) {
            const Action action = randomAction();
            note(QStringLiteral("   while the study waits: ") + action.what);
            ++count_.whileWaiting;
            action.perform();
            QCoreApplication::processEvents();
            if (action.expect.kind == Expect::Next) {
                ++expectedPage_;
                pageChanged_ = true;
            }
            if (dialogs_->shown.size() != boxes)
                breakRule(QStringLiteral("a box while a study waits: ") +
                          boxList(dialogs_->shown.mid(boxes)));
            else if (std::memcmp(&calc, &calc_, sizeof calc) != 0)
                breakRule(QStringLiteral("the record changed while a study waits"));
            else if (curves() != before)
                breakRule(QStringLiteral("a chart changed while a study waits"));
            else if (QString rule = pageRule(); !rule.isEmpty())
                breakRule(rule);
        }
        --depth_;
    }

    // Each box the window shows: a study's warning leaves the window usable,
    // the others block it.
    void boxShown()
    {
        const ShownBox box = dialogs_->shown.back();
        if (box.kind == ShownBox::Message && box.owner == Owner::None)
            ++count_.warnings;
        if (depth_ > 0 || box.kind != ShownBox::Message || box.owner != Owner::None)
            return;
        // The box's own event loop repaints the window behind it now and then.
        if (pick(8) == 0)
            QCoreApplication::processEvents();
        if (pick(kActWhileWaitingOdds) == 0)
            actWhileWaiting();
    }

    void note(const QString &what)
    {
        history_ << what;
        if (log_)
            qInfo().noquote() << what;
    }

    QString report(int index, const QString &rule) const
    {
        const qsizetype shown = std::min<qsizetype>(history_.size(), 40);
        return QStringLiteral("seed %1, action %2: %3\nthe last actions (MONKEY_SEED=%1 "
                              "MONKEY_LOG=1 prints them all):\n%4")
            .arg(seed_)
            .arg(index)
            .arg(rule, history_.mid(history_.size() - shown).join(u'\n'));
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(quietKeyWarnings);
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomActions()
    {
        seed_ = fromEnvironment("MONKEY_SEED", kDefaultSeed);
        const int actions = int(fromEnvironment("MONKEY_ACTIONS", kDefaultActions));
        log_ = qEnvironmentVariableIntValue("MONKEY_LOG") != 0;
        qInfo("monkey: seed %u, %d actions (MONKEY_SEED and MONKEY_ACTIONS change them)", seed_,
              actions);
        random_.seed(seed_);

        openWindow();
        dialogs_->whileOpen = [this] { boxShown(); };
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));

        for (int index = 1; index <= actions; ++index) {
            const int pageBefore = page();
            const qsizetype boxesBefore = dialogs_->shown.size();
            const QList<QList<QPointF>> curvesBefore = curves();
            const Action action = randomAction();
            // What the window will read, before the action: a request and a
            // Compute read the fields first thing.
            const Reading reading = readFields();
            std::optional<Predicted> predicted;
            if (action.expect.kind == Expect::Compute && reading.ok)
                predicted = predictStudy(action.expect.study, reading);
            note(QStringLiteral("%1 (page %2) %3").arg(index).arg(pageBefore).arg(action.what));
            ++count_.actions;
            QString rule;
            try {
                action.perform();
                QCoreApplication::processEvents();
                rule =
                    afterAction(action, pageBefore, boxesBefore, curvesBefore, reading, predicted);
            } catch (const std::exception &e) {
                rule = QStringLiteral("an exception reached the test: ") + e.what();
            } catch (...) {
                rule = QStringLiteral("an exception reached the test");
            }
            if (!rule.isEmpty())
                QFAIL(qPrintable(report(index, rule)));
        }
        qInfo("monkey: %d actions and %d while a study waited; %d requests to leave a page, %d "
              "turned down; %d Compute clicks, %d studies run, %d ended by an error; %d boxes, "
              "%d of them a study's warnings",
              count_.actions, count_.whileWaiting, count_.requests, count_.refused, count_.computes,
              count_.studies, count_.studyErrors, count_.boxes, count_.warnings);
        // A run of the default length or longer must have reached what the
        // rules are about, or it proved little.
        if (actions >= kDefaultActions) {
            QVERIFY2(count_.studies > 0, "no study ran");
            QVERIFY2(count_.studyErrors > 0, "no study ended by an error");
            QVERIFY2(count_.warnings > 0, "no study warned");
            QVERIFY2(count_.whileWaiting > 0, "nothing was done while a study waited");
            QVERIFY2(count_.refused > 0, "no request to leave a page was turned down");
        }
        form_.reset();
    }
};

int main(int argc, char *argv[])
{
    // Regional settings as the default texts expect them; Qt reads them from
    // the environment whether or not the C library has that locale.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
