/*
 * Asks the user, through modal Qt dialogs, for a file name, a picture size or leave to replace a
 * file. Each method builds its dialog on the stack, runs it to the end and turns the result into a
 * plain value, so nothing is kept between calls. Cancelling gives an empty string, an empty
 * optional or false, which callers must check before they write.
 */
#include "FileChooser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

QString DialogFileChooser::saveFileName(QWidget *window, const QString &caption,
                                        const QString &suggested, const QString &filter)
{
    QFileDialog dialog(window, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one of the filter, and the
    // dialog asks before it replaces a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

std::optional<QSize> DialogFileChooser::imageSize(QWidget *window, QSize suggested)
{
    QDialog dialog(window);
    dialog.setWindowTitle(QCoreApplication::translate("FileChooser", "Размер изображения"));
    auto *form = new QFormLayout(&dialog);
    // Filled in the order of the rows below, width first and height second; the result is read
    // back by these indices.
    QSpinBox *sides[2];
    const struct {
        const char *label;
        int value;
    } rows[] = {{QT_TRANSLATE_NOOP("FileChooser", "&Ширина, пикс.:"), suggested.width()},
                {QT_TRANSLATE_NOOP("FileChooser", "&Высота, пикс.:"), suggested.height()}};
    for (int i = 0; i < 2; ++i) {
        sides[i] = new QSpinBox(&dialog);
        // The range must come before the value: a new spin box stops at 99, so a suggested 1200
        // would be cut to 99. Set in this order, 1200 stays and 9000 becomes 8000.
        sides[i]->setRange(16, kLargestImageSide);
        sides[i]->setValue(rows[i].value);
        // The label without its mnemonic and its colon, where it has one.
        const QString name = QCoreApplication::translate("FileChooser", rows[i].label).remove(u'&');
        // A screen reader gets the bare words: "&Ширина, пикс.:" becomes "Ширина, пикс.".
        sides[i]->setAccessibleName(name.endsWith(u':') ? name.chopped(1).trimmed() : name);
        form->addRow(QCoreApplication::translate("FileChooser", rows[i].label), sides[i]);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QSize(sides[0]->value(), sides[1]->value());
}

bool DialogFileChooser::replaceFile(QWidget *window, const QString &caption, const QString &path)
{
    QMessageBox box(
        QMessageBox::Warning, caption,
        QCoreApplication::translate("FileChooser", "Файл «%1» уже существует.\nЗаменить его?")
            .arg(QFileInfo(path).fileName()),
        QMessageBox::NoButton, window);
    QPushButton *replace = box.addButton(QCoreApplication::translate("FileChooser", "Заменить"),
                                         QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(QCoreApplication::translate("FileChooser", "Отмена"),
                                      QMessageBox::RejectRole);
    // Enter and Esc both keep the existing file, so replacing it takes a deliberate choice.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Closing the box by its title bar counts as the escape button, so it gives false too.
    return box.clickedButton() == replace;
}
