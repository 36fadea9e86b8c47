#pragma once

// The help: a window of its own beside the main window, in Russian, from the
// text in texts/help.ru.html with the table of parameters filled in from
// the program's own parameter table. F1 opens it anywhere in the program,
// and so does «Справка (F1)» in each chart's menu.

#include <QString>
#include <QWidget>

class QAction;
class QTextBrowser;

// The help's HTML: the text with the parameters' letters, meanings, units,
// stated ranges and defaults in place.
QString HelpText();

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // Belongs to `window`, which gets the F1 shortcut.
    explicit HelpWindow(QWidget *window);

    // Shows the help, in front.
    void showHelp();
    // «Справка (F1)» for a menu: opens the help.
    QAction *menuAction() const { return menuAction_; }

private:
    QTextBrowser *browser_;
    QAction *menuAction_;
};
