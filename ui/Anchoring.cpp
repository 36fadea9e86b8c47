/*
 * Works out where each control goes when its container changes size, and moves it there.
 * setDesignSize and add fill the container map and install event filters; from then on eventFilter
 * calls layOut for a resized container, or for the parent of a control shown or hidden. layOut
 * first lets the docked controls take their strips, then places the others through anchoredRect,
 * which treats the two axes separately.
 */
#include "Anchoring.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QWidget>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

struct Span {
    int start;
    int length;
};

// With both edges, a control 100 long designed in 400 becomes 50 in a container of 350, or 80 if
// that is its minimum. The minimum counts only in this case, the one that changes the length.
Span anchorAxis(Span design, int designSize, int size, bool nearEdge, bool farEdge, int minimum)
{
    const int delta = size - designSize;
    if (nearEdge && farEdge)
        return {design.start, std::max(design.length + delta, minimum)};
    if (farEdge)
        return {design.start + delta, design.length};
    if (nearEdge || designSize <= 0)
        return design;
    const int centre = design.start + design.length / 2;
    return {mulDiv(centre, size, designSize) - design.length / 2, design.length};
}

} // namespace

QPoint OpeningPosition(QRect area, QSize outer, QPoint designed)
{
    const auto into = [](int at, int length, int low, int high) {
        // The bound high is inclusive. In 0 to 1919, a length of 800 wanted at 1500 goes to 1120;
        // a length of 2000 gives -80, which the outer max turns into 0.
        return std::max(std::min(at, high + 1 - length), low);
    };
    return {into(designed.x(), outer.width(), area.left(), area.right()),
            into(designed.y(), outer.height(), area.top(), area.bottom())};
}

Anchoring::Anchoring(QObject *parent) : QObject(parent) {}

void Anchoring::setDesignSize(QWidget *container, QSize designSize)
{
    containers_[container].designSize = designSize;
    container->installEventFilter(this);
}

void Anchoring::add(QWidget *control, QRect design, Anchors anchors, Dock dock)
{
    // The parent at this moment is the key, so the control must already sit in its container.
    containers_[control->parentWidget()].items.push_back({control, design, anchors, dock});
    if (dock != Dock::None)
        control->installEventFilter(this);
}

QRect Anchoring::anchoredRect(QRect design, Anchors anchors, QSize designSize, QSize size,
                              QSize minimum)
{
    const Span x = anchorAxis({design.x(), design.width()}, designSize.width(), size.width(),
                              anchors & AnchorLeft, anchors & AnchorRight, minimum.width());
    const Span y = anchorAxis({design.y(), design.height()}, designSize.height(), size.height(),
                              anchors & AnchorTop, anchors & AnchorBottom, minimum.height());
    return QRect(x.start, y.start, x.length, y.length);
}

bool Anchoring::placed(const QWidget *control) const
{
    const auto found = containers_.find(control->parentWidget());
    return found != containers_.end() &&
           std::any_of(found->second.items.begin(), found->second.items.end(),
                       [control](const Item &item) { return item.control == control; });
}

void Anchoring::layOut(QWidget *container)
{
    const auto found = containers_.find(container);
    if (found == containers_.end())
        return;
    const Container &c = found->second;

    QRect rest = container->rect();
    for (const Dock side : {Dock::Bottom, Dock::Right, Dock::Client}) {
        for (const Item &item : c.items) {
            // isHidden, unlike !isVisible, does not depend on the window being on screen, so
            // docking can be worked out before that.
            if (item.dock != side || item.control->isHidden())
                continue;
            QRect r = rest;
            if (side == Dock::Bottom) {
                // QRect's bottom is top + height - 1: with rest from 0 to 299 and a height of 40,
                // r starts at 260 and rest ends at 259.
                r.setTop(rest.bottom() + 1 - item.design.height());
                rest.setBottom(r.top() - 1);
            } else if (side == Dock::Right) {
                r.setLeft(rest.right() + 1 - item.design.width());
                rest.setRight(r.left() - 1);
            }
            r.setSize(r.size().expandedTo(item.control->minimumSize()));
            item.control->setGeometry(r);
        }
    }
    for (const Item &item : c.items) {
        if (item.dock == Dock::None)
            item.control->setGeometry(anchoredRect(item.design, item.anchors, c.designSize,
                                                   container->size(), item.control->minimumSize()));
    }
}

void Anchoring::layOutAll()
{
    for (auto &[container, c] : containers_)
        layOut(container);
}

bool Anchoring::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // Docked controls are filtered too, so a resize counts only for a registered container.
        if (auto *w = qobject_cast<QWidget *>(watched); w && containers_.count(w))
            layOut(w);
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->parentWidget())
            layOut(w->parentWidget());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
