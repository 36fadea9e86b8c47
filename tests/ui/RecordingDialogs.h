#pragma once

// A stand-in for the message boxes: records every box the window shows,
// in order, and returns at once as if the user had pressed OK.

#include <functional>

#include <QList>
#include <QString>
#include <QWidget>

#include "Dialogs.h"

struct ShownBox {
    enum Kind { Message, ErrorDisplay };
    Kind kind;
    QString text;
    QString caption;
    Owner owner = Owner::None; // messages only
    QWidget *window = nullptr; // messages only
    bool offersEnd = false;    // a sweep point's warning, which lets the study be ended

    bool operator==(const ShownBox &o) const
    {
        return kind == o.kind && text == o.text && caption == o.caption &&
               (kind == ErrorDisplay || (owner == o.owner && offersEnd == o.offersEnd));
    }
};

inline ShownBox messageBox(const QString &text, const QString &caption, Owner owner)
{
    return {ShownBox::Message, text, caption, owner};
}

inline ShownBox sweepWarningBox(const QString &text, const QString &caption)
{
    return {ShownBox::Message, text, caption, Owner::None, nullptr, true};
}

inline ShownBox errorBox(const QString &text, const QString &caption)
{
    return {ShownBox::ErrorDisplay, text, caption};
}

class RecordingDialogs : public Dialogs {
public:
    QList<ShownBox> shown;
    std::function<void()> whileOpen; // runs while a box is "open", before it closes
    int broughtToFront = 0;          // calls of bringToFront()
    int endStudyAt = 0; // a sweep point's warning ends the study when it is the nth box shown

    StudyChoice sweepWarning(QWidget *window, const QString &text, const QString &caption) override
    {
        shown.append({ShownBox::Message, text, caption, Owner::None, window, true});
        if (whileOpen)
            whileOpen();
        return shown.size() == endStudyAt ? StudyChoice::EndStudy : StudyChoice::GoOn;
    }

    void message(QWidget *window, const QString &text, const QString &caption, Owner owner) override
    {
        shown.append({ShownBox::Message, text, caption, owner, window});
        if (whileOpen)
            whileOpen();
    }
    void bringToFront() override { ++broughtToFront; }
    void errorDisplay(const QString &text, const QString &caption) override
    {
        shown.append({ShownBox::ErrorDisplay, text, caption});
        if (whileOpen)
            whileOpen();
    }
};

// How QCOMPARE prints a box when a comparison fails.
inline char *toString(const ShownBox &box)
{
    const QString text = QStringLiteral("%1 \"%2\" / \"%3\" owner %4%5")
                             .arg(box.kind == ShownBox::Message ? "message" : "error display")
                             .arg(box.text, box.caption)
                             .arg(static_cast<int>(box.owner))
                             .arg(box.offersEnd ? " offers ending" : "");
    return qstrdup(text.toUtf8().constData());
}
