#pragma once

// Where the window and every control sit: the design sizes and the table of
// rectangles, anchors and tab orders, keyed by objectName, that
// PlaceControls applies.

#include <string_view>

#include <QPoint>
#include <QRect>
#include <QSize>

class Anchoring;
class QWidget;

// The window at its design size: client area 533 x 406 at (174, 129) on the
// screen; the client area is never made smaller than 533 x 383.
inline constexpr QPoint kDesignPosition(174, 129);
inline constexpr QSize kDesignClientSize(533, 406);
inline constexpr QSize kMinimumClientSize(533, 383);
// The window's outer size at the design size, frame and caption included.
inline constexpr QSize kDesignOuterSize(541, 433);

// A control's rectangle at the design size, relative to its parent's client
// area; an empty one for a name the table does not hold.
QRect DesignRect(std::string_view control);

// Places the controls of `window`, found by their objectNames, where the
// table says, lets `anchoring` keep them there as the window is resized,
// and sets the Tab order. The window may be built in parts: each call places
// the controls built since the last one, those the window does not hold yet
// are left for a later call, and the Tab order takes in all built so far.
void PlaceControls(QWidget &window, Anchoring &anchoring);
