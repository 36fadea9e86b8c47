#pragma once

// The small factories the window builds its controls with: the fonts, the
// text panels, the memos in their four styles, the buttons and the study
// charts. Each control's objectName is the name given here.

#include <initializer_list>
#include <span>

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QSize>

class QChartView;
class QFrame;
class QPushButton;
class QScatterSeries;
class QTextEdit;
class QWidget;

// The page control and the two text panels are never smaller than this.
inline constexpr QSize kMinimumPageSize(280, 260);

// The form's font: the named face where it exists, a plain sans-serif of the
// same height elsewhere.
QFont formFont();
// The title page's underlined serif.
QFont titleFont();

template <class Widget>
Widget *make(QWidget *parent, const char *name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A panel around a page's text: an etched frame (outer bevel lowered, inner
// raised), never smaller than a page.
QFrame *makeTextPanel(QWidget *parent, const char *name);

// How a memo looks and behaves.
struct MemoStyle {
    bool readOnly;
    bool centred;
    bool border;
    bool tabStop;
    QColor background; // invalid: the window colour
};

inline constexpr QColor kInfoBk(255, 255, 225); // tooltip yellow of the table's headings

inline constexpr MemoStyle kNoteMemo{true, true, false, false, {}}; // a text on its parent's colour
inline constexpr MemoStyle kHeadingMemo{true, true, true, true, kInfoBk}; // a heading of the table
inline constexpr MemoStyle kValueMemo{true, true, true, true, {}};        // a column of the table
inline constexpr MemoStyle kResultMemo{false, false, true, true, {}};     // a text a study writes

// A memo holding `lines`, one paragraph each. Here and below, the texts
// given are texts of the exercise, shown in the user's language.
QTextEdit *makeMemo(QWidget *parent, const char *name, const MemoStyle &style,
                    std::span<const char *const> lines);
inline QTextEdit *makeMemo(QWidget *parent, const char *name, const MemoStyle &style,
                           std::initializer_list<const char *> lines)
{
    return makeMemo(parent, name, style, std::span(lines.begin(), lines.size()));
}

// Sets the distance between a memo's lines, in pixels, for its present text.
void setLinePitch(QTextEdit *memo, int pixels);

QPushButton *makeButton(QWidget *parent, const char *name, const char *caption);

// One of the study charts: a title, one series of small red circles named
// `seriesName`, an axis pair of our own (automatic ranges would not follow
// new points) titled `xTitle` and "V, куб. дм" with round ticks in the
// user's decimal separator, a silver background, margins of 1 % (3 % on the
// right) as it is resized, panning with the right mouse button, no zooming
// and no tab stop.
QChartView *makeChart(QWidget *parent, const char *name, const char *title, const char *xTitle,
                      QScatterSeries *&series, const char *seriesName);
