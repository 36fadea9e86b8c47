/*
 * Creates fonts and Qt controls that come back already named, styled and given their focus rules.
 * The parent passed in owns the returned control through Qt's object tree, so callers do not
 * delete it. Captions and texts pass through ExerciseText on their way in. A chart is assembled
 * from several objects: a series and two axes go into the chart, the chart into a view that
 * recomputes the margins at each resize, and the series is handed back through a reference so that
 * the caller can fill it.
 */
#include "WidgetFactory.h"

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGraphicsLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QTextEdit>
#include <QValueAxis>

#include "ChartAxes.h"
#include "ChartPanning.h"
#include "MarkerLayer.h"
#include "Texts.h"
#include "Translation.h"

namespace {

constexpr QColor kSilver(192, 192, 192); // chart background

// A chart whose left, top and bottom margins are 1 % of its size and whose
// right margin is 3 %, as it is resized.
class PercentMarginChartView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    // The margins are set before the base class handles the event, so the chart is laid out once
    // with the values for its new size. At 640 x 400 they are 6, 4, 19 and 4 pixels: 3 * 640 / 100
    // is 19, where dividing first would give 18.
    void resizeEvent(QResizeEvent *event) override
    {
        const int w = event->size().width();
        const int h = event->size().height();
        chart()->setMargins(QMargins(w / 100, h / 100, 3 * w / 100, h / 100));
        QChartView::resizeEvent(event);
        // QChartView raises its minimum size to the chart's, margins
        // included, and never lowers it: after a very large size the chart
        // could not shrink back. Its anchors alone size it.
        setMinimumSize(0, 0);
    }
};

} // namespace

// The style hint guides Qt's choice of a substitute when the family is not installed. The size is
// in pixels, not points, so it does not depend on the screen's DPI.
QFont formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont titleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(19);
    font.setUnderline(true);
    return font;
}

QFrame *makeTextPanel(QWidget *parent, const char *name)
{
    auto *panel = make<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setMinimumSize(kMinimumPageSize);
    return panel;
}

QTextEdit *makeMemo(QWidget *parent, const char *name, const MemoStyle &style,
                    std::span<const char *const> lines)
{
    auto *memo = make<QTextEdit>(parent, name);
    memo->setReadOnly(style.readOnly);
    memo->setAcceptRichText(false);
    memo->setTabChangesFocus(true);
    // Without a tab stop the memo can still be clicked, so its text can be selected and copied.
    memo->setFocusPolicy(style.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    if (!style.border)
        memo->setFrameShape(QFrame::NoFrame);

    QPalette palette = memo->palette();
    // Base is the colour behind the text. An invalid background takes the window colour the memo
    // has at this moment, which makes it blend into its parent.
    palette.setColor(QPalette::Base, style.background.isValid() ? style.background
                                                                : palette.color(QPalette::Window));
    memo->setPalette(palette);

    memo->document()->setDocumentMargin(2);
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(style.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    // With both scroll bars off, a word wider than the memo has to break inside, or its end could
    // not be seen.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->document()->setDefaultTextOption(option);

    QStringList text;
    for (const char *line : lines)
        text << ExerciseText(line);
    // The separator stands between the lines and not after the last one: three lines give two
    // breaks and three paragraphs, with no empty one at the end.
    memo->setPlainText(text.join(u'\n'));
    return memo;
}

// Sets the distance between a memo's lines, in pixels, for its present text.
void setLinePitch(QTextEdit *memo, int pixels)
{
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    // Changing the block format is an undoable step; without this, Undo in an editable memo would
    // take the spacing away.
    memo->document()->clearUndoRedoStacks();
}

QPushButton *makeButton(QWidget *parent, const char *name, const char *caption)
{
    auto *button = make<QPushButton>(parent, name);
    button->setText(ExerciseText(caption));
    // Enter and the keypad's Enter press the focused button, as Space does;
    // outside a dialog that is all an auto-default button does differently.
    button->setAutoDefault(true);
    return button;
}

// `parent` must not be null, as its font is read. `series` is an output: it is overwritten with a
// new series that belongs to the chart, so the pointer is good only as long as the chart exists.
QChartView *makeChart(QWidget *parent, const char *name, const char *title, const char *xTitle,
                      QScatterSeries *&series, const char *seriesName)
{
    // Chart items are not child widgets and do not inherit the parent's font, so it is handed to
    // the title and to each axis.
    const QFont font = parent->font();
    auto *chart = new QChart;
    chart->setTitle(ExerciseText(title));
    chart->setTitleFont(font);
    chart->legend()->hide();
    chart->setBackgroundBrush(kSilver);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);

    series = new QScatterSeries;
    series->setObjectName(QLatin1String(seriesName));
    series->setColor(Qt::red);
    series->setPen(Qt::NoPen);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(5);
    chart->addSeries(series);

    const struct {
        const char *title;
        Qt::Alignment side;
    } axes[] = {{xTitle, Qt::AlignBottom}, {texts::volumeAxis, Qt::AlignLeft}};
    for (const auto &a : axes) {
        auto *axis = new QValueAxis;
        axis->setTitleText(ExerciseText(a.title));
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
        // An axis has to be in the chart before the series can attach to it, and so does the
        // series, which is why addSeries comes before this loop. Without attachAxis the points
        // would not be scaled by the axis.
        chart->addAxis(axis, a.side);
        series->attachAxis(axis);
    }
    new MarkerLayer(chart, series);

    UseRoundTicks(chart);
    auto *view = new PercentMarginChartView(chart, parent);
    new ChartPanning(view);
    view->setObjectName(QLatin1String(name));
    view->setFrameStyle(QFrame::Box | QFrame::Sunken);
    view->setBackgroundBrush(kSilver);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFocusPolicy(Qt::NoFocus); // no tab stop
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    return view;
}
