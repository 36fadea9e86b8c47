#include "Placements.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QFrame>
#include <QLatin1String>

#include "Anchoring.h"
#include "PageControl.h"

namespace {

// Where every control sits, in pixels relative to its parent's client area
// at the design size, with the edges it keeps its distance to (see
// Anchoring.h), grouped by parent. tabOrder is the control's place in its
// parent's Tab sequence (-1: none). A panel's own controls keep their
// distances to its edges at its design size.
struct Placement {
    const char *control;
    QRect rect;
    Anchors anchors = AnchorLeftTop;
    int tabOrder = -1;
    Dock dock = Dock::None;
    bool panel = false;
};

constexpr Anchors kLeftTopRight = AnchorLeft | AnchorTop | AnchorRight;
constexpr Anchors kLeftRightBottom = AnchorLeft | AnchorRight | AnchorBottom;
constexpr Anchors kRightBottom = AnchorRight | AnchorBottom;

constexpr Placement kPlacements[] = {
    // The form
    {"StatusBar1", {0, 387, 533, 19}, AnchorLeftTop, -1, Dock::Bottom},
    {"Panel3", {415, 0, 118, 387}, AnchorLeftTop, 1, Dock::Right, true},
    {"PageControl1", {0, 0, 415, 387}, AnchorLeftTop, 0, Dock::Client},
    // Page 0, title page
    {"Panel2", {8, 8, 389, 297}, AnchorAll, 0, Dock::None, true},
    {"Memo2", {8, 48, 373, 161}, AnchorAll, 0},
    {"BitBtn7", {166, 320, 75, 25}, AnchorBottom, 1},
    // Page 1, the task
    {"Panel1", {8, 16, 388, 260}, kLeftTopRight, 0, Dock::None, true},
    {"Memo1", {8, 8, 372, 244}, AnchorAll, 0},
    {"BitBtn9", {304, 328, 75, 25}, kRightBottom, 1},
    // Page 2, seasonal coefficients
    {"Label1", {113, 24, 181, 13}},
    {"Memo3", {16, 80, 57, 57}, AnchorLeftTop, 0},
    {"Memo4", {80, 80, 313, 25}, AnchorLeftTop, 1},
    {"Memo5", {80, 112, 73, 25}, AnchorLeftTop, 2},
    {"Memo6", {160, 112, 73, 25}, AnchorLeftTop, 3},
    {"Memo7", {240, 112, 73, 25}, AnchorLeftTop, 4},
    {"Memo8", {320, 112, 73, 25}, AnchorLeftTop, 5},
    {"Memo9", {16, 144, 57, 73}, AnchorLeftTop, 6},
    {"Memo10", {80, 144, 73, 73}, AnchorLeftTop, 7},
    {"Memo11", {160, 144, 73, 73}, AnchorLeftTop, 8},
    {"Memo12", {240, 144, 73, 73}, AnchorLeftTop, 9},
    {"Memo13", {320, 144, 73, 73}, AnchorLeftTop, 10},
    {"BitBtn8", {304, 328, 75, 25}, kRightBottom, 11},
    // Page 3, V(L)
    {"Memo15", {8, 0, 393, 41}, kLeftTopRight, 3},
    {"Chart1", {8, 48, 393, 210}, AnchorAll, 0},
    {"Memo14", {8, 264, 393, 57}, kLeftRightBottom, 2},
    {"BitBtn1", {200, 328, 91, 25}, kRightBottom, 1},
    {"BitBtn6", {304, 328, 75, 25}, kRightBottom, 4},
    // Page 4, V(L1)
    {"Chart2", {8, 8, 393, 210}, AnchorAll, 0},
    {"Memo16", {8, 264, 393, 57}, kLeftRightBottom, 2},
    {"BitBtn2", {200, 328, 91, 25}, kRightBottom, 1},
    {"BitBtn4", {304, 328, 75, 25}, kRightBottom, 3},
    // Page 5, V(F)
    {"Chart3", {8, 8, 393, 210}, AnchorAll, 0},
    {"Memo17", {8, 264, 393, 57}, kLeftRightBottom, 2},
    {"BitBtn3", {304, 328, 91, 25}, kRightBottom, 1},
    // The parameter panel: edits 24 pixels apart, each letter right-aligned
    // at x = 28 and three pixels lower than its edit.
    {"Edit_L", {32, 48, 65, 21}, AnchorLeftTop, 0},
    {"StaticText_L", {18, 51, 10, 17}, AnchorLeftTop, 1},
    {"Edit_L1", {32, 72, 65, 21}, AnchorLeftTop, 2},
    {"StaticText_L1", {12, 75, 16, 17}, AnchorLeftTop, 3},
    {"Edit_D", {32, 96, 65, 21}, AnchorLeftTop, 4},
    {"StaticText_D", {16, 99, 12, 17}, AnchorLeftTop, 5},
    {"Edit_D1", {32, 120, 65, 21}, AnchorLeftTop, 6},
    {"StaticText_D1", {10, 123, 18, 17}, AnchorLeftTop, 7},
    {"Edit_F", {32, 144, 65, 21}, AnchorLeftTop, 8},
    {"StaticText_F", {18, 147, 10, 17}, AnchorLeftTop, 9},
    {"Edit_Q", {32, 168, 65, 21}, AnchorLeftTop, 10},
    {"StaticText_Q", {16, 171, 12, 17}, AnchorLeftTop, 11},
    {"Edit_Q1", {32, 192, 65, 21}, AnchorLeftTop, 12},
    {"StaticText_Q1", {10, 195, 18, 17}, AnchorLeftTop, 13},
    {"Edit_I", {32, 216, 65, 21}, AnchorLeftTop, 14},
    {"StaticText_I", {21, 219, 7, 17}, AnchorLeftTop, 15},
    {"Edit_R", {32, 240, 65, 21}, AnchorLeftTop, 16},
    {"StaticText_R", {16, 243, 12, 17}, AnchorLeftTop, 17},
    {"Edit_K1", {32, 264, 65, 21}, AnchorLeftTop, 18},
    {"StaticText_K1", {11, 267, 17, 17}, AnchorLeftTop, 19},
    {"Edit_K2", {32, 288, 65, 21}, AnchorLeftTop, 20},
    {"StaticText_K2", {11, 291, 17, 17}, AnchorLeftTop, 21},
};

} // namespace

QRect DesignRect(std::string_view control)
{
    for (const Placement &p : kPlacements)
        if (control == p.control)
            return p.rect;
    return {};
}

void PlaceControls(QWidget &window, Anchoring &anchoring)
{
    auto *pages = window.findChild<PageControl *>(QStringLiteral("PageControl1"));
    Q_ASSERT(pages);
    // The pages' controls were laid out in the page area of the page control
    // at its design size. How large that area is depends on the style's tabs
    // and frame; taking it as the pages' design size puts every control where
    // designed at the design size, and the anchors keep the distances from there.
    if (!anchoring.placed(pages)) {
        anchoring.setDesignSize(&window, kDesignClientSize);
        const QSize pageSize = pages->pageAreaSize(DesignRect("PageControl1").size());
        for (int i = 0; i < pages->count(); ++i)
            anchoring.setDesignSize(pages->widget(i), pageSize);
    }

    struct Ordered {
        QWidget *control;
        int tabOrder;
    };
    std::vector<Ordered> ordered;
    for (const Placement &p : kPlacements) {
        auto *control = window.findChild<QWidget *>(QLatin1String(p.control));
        if (!control)
            continue; // not built yet
        if (!anchoring.placed(control)) {
            if (p.panel)
                anchoring.setDesignSize(control, p.rect.size());
            anchoring.add(control, p.rect, p.anchors, p.dock);
        }
        ordered.push_back({control, p.tabOrder});
    }
    anchoring.layOutAll();

    // The Tab sequence: each parent's controls by their tab order, a container's
    // own controls right after it, the page control's pages after the page control.
    std::vector<QWidget *> chain;
    auto visit = [&](auto &&self, QWidget *container) -> void {
        std::vector<Ordered> children;
        std::copy_if(ordered.begin(), ordered.end(), std::back_inserter(children),
                     [&](const Ordered &o) {
                         return o.control->parentWidget() == container && o.tabOrder >= 0;
                     });
        std::stable_sort(children.begin(), children.end(), [](const Ordered &a, const Ordered &b) {
            return a.tabOrder < b.tabOrder;
        });
        for (const Ordered &o : children) {
            if (o.control->focusPolicy() & Qt::TabFocus)
                chain.push_back(o.control);
            if (o.control == pages) {
                for (int i = 0; i < pages->count(); ++i)
                    self(self, pages->widget(i));
            } else {
                self(self, o.control);
            }
        }
    };
    visit(visit, &window);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
