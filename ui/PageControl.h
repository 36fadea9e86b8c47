#pragma once

// A tab widget whose user asks permission before leaving the active page.
//
// Every page change the user asks for goes through requestPage(): a click on
// another tab, Left or Right on the focused tab strip, a tab's press action
// from an assistive technology (a screen reader), and Ctrl+Tab or
// Ctrl+Shift+Tab (next or previous page, wrapping around) from the control or
// any control on its pages. The asker answers first; the page changes only
// when it allows, and the change handler runs after the change. A page set
// from the program (setCurrentIndex) asks nothing and runs no handler, and
// the mouse wheel over the tabs changes nothing.
//
// When the asker fails (its error has been shown already), a change asked for
// on the tab strip still takes place, while one asked for with Ctrl+Tab does
// not: the tab strip takes no answer as a yes, the keyboard command stops at
// the error.

#include <functional>

#include <QTabBar>
#include <QTabWidget>

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    enum class Answer { Allow, Refuse, Failed };
    enum class Request {
        TabStrip, // a click on a tab, an arrow key on the tab strip, a tab's press action
        Keyboard, // Ctrl+Tab, Ctrl+Shift+Tab
    };

    explicit PageControl(QWidget *parent = nullptr);

    void setHandlers(std::function<Answer()> changing, std::function<void()> change);
    // `prepare` runs before page `index` is shown, however the change comes
    // (the user's, the program's), while the page is still hidden.
    void setPreparer(std::function<void(int index)> prepare);

    // Asks to show page `index` on the user's behalf.
    void requestPage(int index, Request request);

    // The size of the page area in a control of `controlSize`.
    QSize pageAreaSize(QSize controlSize) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<Answer()> changing_;
    std::function<void()> change_;
    std::function<void(int)> prepare_;
};

// The tab strip of PageControl: sends clicks, arrow keys and the tabs' press
// actions (its accessible interface's, in place of Qt's own, which would set
// the page without asking) to requestPage().
class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(PageControl *control);

    // Asks for the page of tab `index`, as a click on it does.
    void pressTab(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    PageControl *control_;
};
