#include "FileChooser.h"

#include <limits>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "Dialogs.h"

namespace {

// The file dialog's columns of size, type and date in Russian: Qt writes
// them in the system's language and regional settings, which the exercise
// does not ask to be Russian (the types come from the system's file-type
// names, mostly in English).
class RussianFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < kSize)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        switch (index.column()) {
        case kSize:
            return info.isDir() ? QString() : russian.formattedDataSize(info.size());
        case kType:
            return typeName(info);
        case kDate:
            return russian.toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // The columns of QFileSystemModel after the name.
    static constexpr int kSize = 1, kType = 2, kDate = 3;

    static QString typeName(const QFileInfo &info)
    {
        if (info.isDir())
            return QCoreApplication::translate("FileChooser", "Папка");
        const QString suffix = info.suffix().toLower();
        // The kinds the program saves, named as its save dialogs' filters name them.
        const struct {
            const char *suffix;
            const char *name;
        } kinds[] = {{"csv", QT_TRANSLATE_NOOP("FileChooser", "Таблица CSV")},
                     {"png", QT_TRANSLATE_NOOP("FileChooser", "Изображение PNG")},
                     {"svg", QT_TRANSLATE_NOOP("FileChooser", "Рисунок SVG")},
                     {"pdf", QT_TRANSLATE_NOOP("FileChooser", "Документ PDF")}};
        for (const auto &kind : kinds)
            if (suffix == QLatin1String(kind.suffix))
                return QCoreApplication::translate("FileChooser", kind.name);
        if (suffix.isEmpty())
            return QCoreApplication::translate("FileChooser", "Файл");
        return QCoreApplication::translate("FileChooser", "Файл %1").arg(info.suffix().toUpper());
    }
};

} // namespace

QString DialogFileChooser::saveFileName(QWidget *window, const QString &caption,
                                        const QString &suggested, const QString &filter)
{
    QFileDialog dialog(window, caption, suggested, filter);
    // Qt's own dialog, whose columns can be given in Russian, on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new RussianFileColumns(&dialog));
    WidenForTitle(dialog);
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
    WidenForTitle(dialog);
    auto *form = new QFormLayout(&dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    const QString largest = QLocale(QLocale::Russian, QLocale::Russia).toString(kLargestImageSide);
    const QString limit = QCoreApplication::translate("FileChooser", "не больше %1").arg(largest);
    const QString refused =
        QCoreApplication::translate("FileChooser", "больше %1: не принимается").arg(largest);
    QSpinBox *sides[2];
    QLabel *limits[2];
    // A side above the limit stays as typed (the box takes any number, so
    // that no digit is dropped), is marked refused, and OK waits until it is
    // mended.
    const auto check = [&] {
        bool acceptable = true;
        for (int i = 0; i < 2; ++i) {
            const bool above = sides[i]->value() > kLargestImageSide;
            acceptable = acceptable && !above;
            limits[i]->setText(above ? refused : limit);
            QPalette palette = limits[i]->palette();
            palette.setColor(QPalette::WindowText,
                             above ? QColor(Qt::red).darker(130)
                                   : dialog.palette().color(QPalette::WindowText));
            limits[i]->setPalette(palette);
            sides[i]->setAccessibleDescription(limits[i]->text());
        }
        ok->setEnabled(acceptable);
    };
    const struct {
        const char *label;
        int value;
        const char *limitName; // of the label beside the box, which names the limit
    } rows[] = {
        {QT_TRANSLATE_NOOP("FileChooser", "&Ширина, пикс.:"), suggested.width(), "WidthLimit"},
        {QT_TRANSLATE_NOOP("FileChooser", "&Высота, пикс.:"), suggested.height(), "HeightLimit"}};
    for (int i = 0; i < 2; ++i) {
        sides[i] = new QSpinBox(&dialog);
        sides[i]->setRange(16, std::numeric_limits<int>::max());
        sides[i]->setValue(rows[i].value);
        limits[i] = new QLabel(&dialog);
        limits[i]->setObjectName(QLatin1String(rows[i].limitName));
        // The label without its mnemonic and its colon, where it has one.
        const QString name = QCoreApplication::translate("FileChooser", rows[i].label).remove(u'&');
        sides[i]->setAccessibleName(name.endsWith(u':') ? name.chopped(1).trimmed() : name);
        auto *row = new QHBoxLayout;
        row->addWidget(sides[i], 1);
        row->addWidget(limits[i]);
        form->addRow(QCoreApplication::translate("FileChooser", rows[i].label), row);
        // The label of the row names the box for the mnemonic.
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(row)))
            label->setBuddy(sides[i]);
    }
    // A label of the larger text's width, so that the dialog keeps its size.
    for (QLabel *l : limits)
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(refused));
    check();
    for (QSpinBox *side : sides)
        QObject::connect(side, &QSpinBox::valueChanged, &dialog, check);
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
