#include "Dialogs.h"

#include <QEventLoop>
#include <QMessageBox>

#include "ProgramName.h"

namespace {

void prepareBox(QMessageBox &box, const QString &text, const QString &caption)
{
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
}

} // namespace

void MessageBoxDialogs::message(QWidget *window, const QString &text, const QString &caption,
                                Owner owner)
{
    switch (owner) {
    case Owner::MainWindow: {
        QMessageBox box(window);
        prepareBox(box, text, caption);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
        break;
    }
    case Owner::None: {
        // exec() would make a parentless box application-modal; shown without
        // modality and waited for in a local loop it leaves the windows usable.
        QMessageBox box;
        prepareBox(box, text, caption);
        box.setWindowModality(Qt::NonModal);
        QEventLoop loop;
        QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
        box.show();
        loop.exec();
        break;
    }
    case Owner::NoneOnTop: {
        QMessageBox box;
        prepareBox(box, text, caption);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.raise();
        box.activateWindow();
        box.exec();
        break;
    }
    }
}

void MessageBoxDialogs::errorDisplay(const QString &text, const QString &caption)
{
    QMessageBox box;
    prepareBox(box, text, caption);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString ApplicationTitle(const QString &fileName)
{
    const QString name = fileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    static const QString title = ApplicationTitle(QString::fromStdString(ExecutableFileName()));
    return title;
}

QString ErrorDisplayText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowException(Dialogs &dialogs, const char *message)
{
    dialogs.errorDisplay(ErrorDisplayText(QString::fromUtf8(message)), ApplicationTitle());
}
