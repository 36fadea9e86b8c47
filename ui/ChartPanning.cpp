#include "ChartPanning.h"

#include <QApplication>
#include <QChartView>
#include <QContextMenuEvent>
#include <QMouseEvent>

ChartPanning::ChartPanning(QChartView *view) : QObject(view), view_(view)
{
    view->viewport()->installEventFilter(this);
}

bool ChartPanning::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton)
            break;
        pressed_ = true;
        dragging_ = false;
        start_ = last_ = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!pressed_ || !(mouse->buttons() & Qt::RightButton))
            break;
        const QPoint at = mouse->position().toPoint();
        if (!dragging_ && (at - start_).manhattanLength() < QApplication::startDragDistance())
            return true;
        dragging_ = true;
        // The content follows the pointer: dragging right shows what lies to the left.
        const QPoint moved = at - last_;
        view_->chart()->scroll(-moved.x(), moved.y());
        last_ = at;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton || !pressed_)
            break;
        pressed_ = false;
        if (!dragging_) {
            // A click: the context menu event, now that it was no drag.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, mouse->position().toPoint(),
                                   mouse->globalPosition().toPoint(), mouse->modifiers());
            sendingMenuEvent_ = true;
            QCoreApplication::sendEvent(watched, &menu);
            sendingMenuEvent_ = false;
        }
        dragging_ = false;
        return true;
    }
    case QEvent::ContextMenu:
        // The window system's own, sent with the press (or the release) of
        // the button; ours follows the release when it was no drag.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse &&
            !sendingMenuEvent_)
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
