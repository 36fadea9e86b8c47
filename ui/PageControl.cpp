/*
 * Tabbed pages whose changes by the user can be refused. Mouse presses, arrow keys, Ctrl+Tab and
 * presses from assistive technologies all arrive at PageControl::requestPage(), which asks the
 * changing handler before it moves the current index. The tab bar therefore handles its input
 * itself instead of letting QTabBar switch tabs directly. The accessible classes present the strip
 * and its tabs, and send a press back through the same path.
 */
#include "PageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QToolButton>
#include <QWheelEvent>

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    auto *bar = new PageTabBar(this);
    // Connected before the tab widget's own connection, which shows the page.
    connect(bar, &QTabBar::currentChanged, this, [this](int index) {
        // The index is -1 when no tab is left. This runs on every change of the current tab,
        // including one made by setCurrentIndex() directly, which passes by the two handlers.
        if (prepare_ && index >= 0)
            prepare_(index);
    });
    setTabBar(bar);
}

// Either handler may be empty: without the first every change is allowed, without the second
// nothing follows the change.
void PageControl::setHandlers(std::function<Answer()> changing, std::function<void()> change)
{
    changing_ = std::move(changing);
    change_ = std::move(change);
}

void PageControl::setPreparer(std::function<void(int index)> prepare)
{
    prepare_ = std::move(prepare);
}

// The order is changing_, then the preparer by way of currentChanged, then the page shown, then
// change_. An index out of range or already current is dropped before changing_ is asked, so
// callers may pass -1 or one past the end. Refuse stops every request, while Failed stops only one
// from the keyboard and lets the tab strip through.
void PageControl::requestPage(int index, Request request)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    const Answer answer = changing_ ? changing_() : Answer::Allow;
    if (answer == Answer::Refuse || (answer == Answer::Failed && request == Request::Keyboard))
        return;
    setCurrentIndex(index);
    if (change_)
        change_();
}

// Works out the page area for a size the control need not have: the style option describes the
// control as it is now, and only its rectangle is replaced.
QSize PageControl::pageAreaSize(QSize controlSize) const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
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
    // Going back adds count() - 1 rather than subtracting 1, so the remainder is never taken of a
    // negative number. With six pages, back from page 0 gives (0 + 5) % 6 = 5, and forward from
    // page 5 gives 0.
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

// One tab of the strip for assistive technologies: its name, place and
// state as Qt's own tab gives them, and a press that asks for its page.
class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(PageTabBar *bar, int index) : bar_(bar), index_(index) {}

    int index() const { return index_; }

    // The bar may be destroyed or lose tabs while a client still holds this interface, so the
    // other methods check this before using the bar.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return bar_->tabText(index_).remove(u'&');
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        case QAccessible::Help:
            return bar_->tabWhatsThis(index_);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // The strip's own state is the starting point. The strip has the keyboard focus as a
        // whole, so only the current tab passes it on as its own.
        state = parent()->state();
        state.selectable = true;
        state.selected = index_ == bar_->currentIndex();
        state.focused = state.focused && state.selected;
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // The page is asked for once the action has returned: a refusal's
    // message box must not hold the assistive technology's call open.
    void doAction(const QString &action) override
    {
        if (!isValid() || action != pressAction())
            return;
        // The index is not checked again when the queued call runs; requestPage() ignores one that
        // has gone out of range by then.
        QMetaObject::invokeMethod(
            bar_.data(),
            [bar = bar_, index = index_] {
                if (bar)
                    bar->pressTab(index);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<PageTabBar> bar_;
    int index_;
};

// The tab strip for assistive technologies: its tabs, then its two scroll
// buttons, as Qt's own tab bar lists them.
class AccessibleTabBar : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(PageTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    // The tabs have no QObject behind them whose destruction could remove their interfaces, so
    // they are deleted here by the ids they were registered under.
    ~AccessibleTabBar() override
    {
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // With six tabs, children 0 to 5 are the tabs, 6 is the left scroll button and 7 the right
    // one.
    int childCount() const override { return bar()->count() + 2; }

    // A tab's interface is made when first asked for and found by its id afterwards, so repeated
    // queries return the same object. An index without an entry gives id 0, which stands for no
    // interface.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < bar()->count()) {
            if (const QAccessible::Id id = tabs_.value(index))
                return QAccessible::accessibleInterface(id);
            auto *tab = new AccessibleTab(bar(), index);
            tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
            return tab;
        }
        QToolButton *button = scrollButton(index - bar()->count());
        return button ? QAccessible::queryAccessibleInterface(button) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A tab's object() is null, and so is a scroll button that is not found; testing object()
        // first keeps the two from matching.
        for (int i = 0; i < 2; ++i)
            if (child->object() && child->object() == scrollButton(i))
                return bar()->count() + i;
        // The cast relies on both tests: children with this role and this parent are the ones
        // child() creates as AccessibleTab.
        if (child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const AccessibleTab *>(child)->index();
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        for (int i = 0; i < bar()->count(); ++i)
            if (child(i)->state().focused)
                return child(i);
        return nullptr;
    }

    // The strip is named after its current page; its other texts, such as the description, come
    // from the widget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return bar()->tabText(bar()->currentIndex()).remove(u'&');
        return QAccessibleWidget::text(t);
    }

private:
    PageTabBar *bar() const { return static_cast<PageTabBar *>(widget()); }

    QToolButton *scrollButton(int which) const
    {
        // These are the object names Qt gives the buttons inside its tab bar. Where none is found
        // the result is null, which both callers allow for.
        return bar()->findChild<QToolButton *>(which == 0 ? QStringLiteral("ScrollLeftButton")
                                                          : QStringLiteral("ScrollRightButton"),
                                               Qt::FindDirectChildrenOnly);
    }

    // Tab index to registered id; mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> tabs_;
};

// Qt offers the factory objects of other classes too; null leaves those to the other factories.
QAccessibleInterface *accessibleTabBar(const QString &className, QObject *object)
{
    if (className == QLatin1String(PageTabBar::staticMetaObject.className()))
        if (auto *bar = qobject_cast<PageTabBar *>(object))
            return new AccessibleTabBar(bar);
    return nullptr;
}

} // namespace

PageTabBar::PageTabBar(PageControl *control) : QTabBar(control), control_(control)
{
    auto *style = new CompactTabStyle;
    // setStyle() does not take ownership, so the bar is made the style's parent to have it deleted
    // along with the bar.
    style->setParent(this);
    setStyle(style);
    // The static initialiser runs once per process, so further tab bars do not install the factory
    // again.
    static const bool installed = (QAccessible::installFactory(accessibleTabBar), true);
    Q_UNUSED(installed);
}

void PageTabBar::pressTab(int index)
{
    control_->requestPage(index, PageControl::Request::TabStrip);
}

void PageTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // A press beside the tabs gives -1, which requestPage() ignores.
    pressTab(tabAt(event->position().toPoint()));
}

void PageTabBar::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        event->ignore();
        return;
    }
    event->accept();
    // In a right-to-left layout the arrows swap: Right gives true != true, so it moves one page
    // back. Unlike Ctrl+Tab this does not wrap round, since an index past either end is dropped.
    const bool forward = (key == Qt::Key_Right) != isRightToLeft();
    control_->requestPage(currentIndex() + (forward ? 1 : -1), PageControl::Request::TabStrip);
}

// QTabBar's own handling would change the tab without asking requestPage(); ignoring the event
// leaves it to the parent widget.
void PageTabBar::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
