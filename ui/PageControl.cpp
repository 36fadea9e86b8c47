/*
 * Turns clicks and arrow keys on the tab strip, and Ctrl+Tab in the control, into calls of
 * requestPage(), which consults the changing handler before it switches. The switch emits
 * currentChanged, so the preparer runs inside setCurrentIndex() and the change handler after it. A
 * handler left empty is skipped, and an empty changing handler counts as consent.
 */
#include "PageControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QWheelEvent>

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    auto *bar = new PageTabBar(this);
    // Connected before the tab widget's own connection, which shows the page.
    connect(bar, &QTabBar::currentChanged, this, [this](int index) {
        if (prepare_ && index >= 0)
            prepare_(index);
    });
    setTabBar(bar);
}

void PageControl::setHandlers(std::function<Answer()> changing, std::function<void()> change)
{
    changing_ = std::move(changing);
    change_ = std::move(change);
}

void PageControl::setPreparer(std::function<void(int index)> prepare)
{
    prepare_ = std::move(prepare);
}

void PageControl::requestPage(int index, Request request)
{
    // tabAt() gives -1 beside the tabs, and an arrow key can step past either end; such requests
    // stop here, before the handler is asked.
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    const Answer answer = changing_ ? changing_() : Answer::Allow;
    if (answer == Answer::Refuse || (answer == Answer::Failed && request == Request::Keyboard))
        return;
    setCurrentIndex(index);
    if (change_)
        change_();
}

QSize PageControl::pageAreaSize(QSize controlSize) const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // The given size replaces the widget's current one, so the style answers for a size the
    // control need not have.
    option.rect = QRect(QPoint(0, 0), controlSize);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    const bool pageKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!pageKey || !(event->modifiers() & Qt::ControlModifier) || count() < 2) {
        event->ignore();
        return;
    }
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    // Going back adds count() - 1 so the sum never turns negative: with 6 pages, page 0 leads to
    // (0 + 5) % 6 = 5.
    const int step = back ? count() - 1 : 1;
    requestPage((currentIndex() + step) % count(), Request::Keyboard);
    event->accept();
}

namespace {

// Tabs as wide as their text and a small margin, so that the six pages' tabs
// fit the control's design width.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 14;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

PageTabBar::PageTabBar(PageControl *control) : QTabBar(control), control_(control)
{
    auto *style = new CompactTabStyle;
    // setStyle() takes no ownership, so the bar is made the style's parent and deletes it.
    style->setParent(this);
    setStyle(style);
}

void PageTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // QTabBar's own handler is not called, since it would switch the tab before the changing
    // handler has answered.
    event->accept();
    control_->requestPage(tabAt(event->position().toPoint()), PageControl::Request::TabStrip);
}

void PageTabBar::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        event->ignore();
        return;
    }
    event->accept();
    // In a right-to-left layout the tabs run the other way, so Right moves to the lower index.
    const bool forward = (key == Qt::Key_Right) != isRightToLeft();
    control_->requestPage(currentIndex() + (forward ? 1 : -1), PageControl::Request::TabStrip);
}

void PageTabBar::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
