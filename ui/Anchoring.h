#pragma once

// Fixed-position layout with anchors and docking: each control has a
// rectangle laid out for its container's design size, and keeps its distances
// to the container's edges as the container is resized.
//
// Per axis, a control anchored to
//   the near edge only (left/top):  keeps its position and size;
//   the far edge only (right/bottom): keeps its distance from that edge;
//   both edges:                      keeps both distances, so it stretches;
//   neither edge:                    keeps its size, and its centre moves in
//                                    proportion to the container's size.
// Example: a 75 wide button at x 166 in a container designed 411 wide has its
// centre at 166 + 75/2 = 203; in a container 529 wide its centre is at
// 203 * 529 / 411 = 261 (rounded), so its left edge is at 224.
//
// A docked control takes a whole side of what is left of its container:
// first the bottom, then the right, then the client (the rest), each only
// while the control is not hidden. A container lays its controls out again
// when it is resized and when one of its docked controls is shown or hidden.
//
// Sizes never go below a control's minimumSize().

#include <unordered_map>
#include <vector>

#include <QObject>
#include <QRect>

class QWidget;

// Where a window of outer size `outer` designed to open at `designed` opens
// on a screen whose available area is `area`: where designed when it lies
// wholly inside the area there, else moved into the area just enough (and
// to its top left edge where the window is larger than the area).
QPoint OpeningPosition(QRect area, QSize outer, QPoint designed);

enum Anchors : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
    AnchorLeftTop = AnchorLeft | AnchorTop,
    AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
};

constexpr Anchors operator|(Anchors a, Anchors b)
{
    return static_cast<Anchors>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class Dock { None, Bottom, Right, Client };

class Anchoring : public QObject {
    Q_OBJECT
public:
    explicit Anchoring(QObject *parent = nullptr);

    // The client size `container` had when its controls' rectangles were laid out.
    void setDesignSize(QWidget *container, QSize designSize);
    // Places `control` (a child of a container given to setDesignSize) by its
    // design rectangle and anchors, or docks it.
    void add(QWidget *control, QRect design, Anchors anchors, Dock dock = Dock::None);
    // `control` was given to add().
    bool placed(const QWidget *control) const;

    // Places every control of `container` for the container's current size.
    void layOut(QWidget *container);
    void layOutAll();

    // Where a control designed at `design` with `anchors` goes in a container
    // of `size` designed at `designSize`.
    static QRect anchoredRect(QRect design, Anchors anchors, QSize designSize, QSize size,
                              QSize minimum = QSize(0, 0));

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QWidget *control;
        QRect design;
        Anchors anchors;
        Dock dock;
    };
    struct Container {
        QSize designSize;
        std::vector<Item> items;
    };
    std::unordered_map<QWidget *, Container> containers_;
};
