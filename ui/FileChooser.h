#pragma once

// Where the exports get the names of the files they write and the sizes of
// the pictures: the real dialogs, or a test's answers.

#include <optional>

#include <QSize>
#include <QString>

class QWidget;

// The longest side of a PNG the user may ask for, in pixels: 8 000 x 8 000
// takes a quarter of a gigabyte while it is drawn.
inline constexpr int kLargestImageSide = 8000;

// What the exports ask the user: a file name to save under, a picture size.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The name to save under, or an empty string when the user cancelled.
    // `suggested` is the path proposed, folder and file name; `filter` as
    // QFileDialog takes it.
    virtual QString saveFileName(QWidget *window, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    // The size of a picture in pixels, starting from `suggested`; nothing
    // when the user cancelled.
    virtual std::optional<QSize> imageSize(QWidget *window, QSize suggested) = 0;
    // Whether to replace the file `path`, which exists: asked when the name
    // to write is not the one the save dialog asked about. `caption` is the
    // save dialog's.
    virtual bool replaceFile(QWidget *window, const QString &caption, const QString &path) = 0;
};

// The real dialogs.
class DialogFileChooser final : public FileChooser {
public:
    QString saveFileName(QWidget *window, const QString &caption, const QString &suggested,
                         const QString &filter) override;
    std::optional<QSize> imageSize(QWidget *window, QSize suggested) override;
    bool replaceFile(QWidget *window, const QString &caption, const QString &path) override;
};
