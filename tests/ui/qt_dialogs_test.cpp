// Qt's own dialogs as the program shows them, on the offscreen platform:
// wide enough for their titles, the file dialog's columns in Russian, and
// the picture-size dialog's limit.

#include <functional>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "BusyWork.h"
#include "Dialogs.h"
#include "FileChooser.h"

namespace {

// Hands the first modal dialog that shows to `whileOpen`, which closes it.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QDialog *)> whileOpen)
        : whileOpen_(std::move(whileOpen))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || seen)
                return;
            seen = true;
            timer_.stop();
            whileOpen_(dialog);
            if (dialog->isVisible()) // a failed check left it open
                dialog->reject();
        });
        timer_.start(5);
    }
    bool seen = false;

private:
    std::function<void(QDialog *)> whileOpen_;
    QTimer timer_;
};

// The width the title needs beside a title bar's buttons, as the program's boxes take it.
int titleRoom(const QWidget &dialog)
{
    return TitleWidth(dialog.windowTitle(), dialog.font()) + 150;
}

const QLocale kRussian(QLocale::Russian, QLocale::Russia);

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

    QWidget window_;

private slots:
    void initTestCase()
    {
        window_.setWindowTitle(QStringLiteral("Исследование и расчёт рабочего заземления"));
        window_.resize(533, 406);
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // The save dialog: its title whole, and beside each name its size, type
    // and date in Russian, the program's own kinds named as its filters name them.
    void fileDialog()
    {
        QTemporaryDir dir;
        QFile csv(dir.filePath(QStringLiteral("V(L).csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("x");
        csv.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));

        QMap<QString, QStringList> columns; // name: size, type, date
        ModalWatcher watcher([&](QDialog *dialog) {
            QVERIFY2(dialog->width() >= titleRoom(*dialog), qPrintable(dialog->windowTitle()));
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(view);
            QAbstractItemModel *model = view->model();
            const QModelIndex root = view->rootIndex();
            QTRY_COMPARE(model->rowCount(root), 2);
            for (int row = 0; row < model->rowCount(root); ++row) {
                QStringList shown;
                for (int column = 1; column < 4; ++column)
                    shown << model->index(row, column, root).data().toString();
                columns.insert(model->index(row, 0, root).data().toString(), shown);
            }
            dialog->reject();
        });
        DialogFileChooser chooser;
        const QString chosen = chooser.saveFileName(
            &window_, QStringLiteral("Сохранить точки в CSV"),
            dir.filePath(QStringLiteral("V(L).csv")), QStringLiteral("Таблица CSV (*.csv)"));
        QVERIFY(watcher.seen);
        QCOMPARE(chosen, QString());
        const auto date = [&](const QString &name) {
            return kRussian.toString(QFileInfo(dir.filePath(name)).lastModified(),
                                     QLocale::ShortFormat);
        };
        QCOMPARE(columns.keys(), (QStringList{"V(L).csv", "папка"}));
        QCOMPARE(columns.value("V(L).csv"),
                 (QStringList{kRussian.formattedDataSize(1), "Таблица CSV", date("V(L).csv")}));
        QCOMPARE(columns.value("папка"), (QStringList{"", "Папка", date("папка")}));
    }

    // The picture's size: the limit stands beside each side; a side typed
    // above it stays as typed, marked refused with the limit named, and OK
    // waits until it is mended.
    void pictureSize()
    {
        const QString limit = kRussian.toString(kLargestImageSide);
        ModalWatcher watcher([&](QDialog *dialog) {
            QVERIFY2(dialog->width() >= titleRoom(*dialog), qPrintable(dialog->windowTitle()));
            const QList<QSpinBox *> sides = dialog->findChildren<QSpinBox *>();
            QCOMPARE(sides.size(), 2);
            QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            const auto labelText = [&](QSpinBox *side) {
                const char *name = side == sides[0] ? "WidthLimit" : "HeightLimit";
                return dialog->findChild<QLabel *>(QLatin1String(name))->text();
            };
            QCOMPARE(labelText(sides[0]), QStringLiteral("не больше %1").arg(limit));
            QVERIFY(ok->isEnabled());

            const auto type = [&](QSpinBox *side, const char *digits) {
                side->setFocus();
                side->selectAll();
                QTest::keyClicks(side, QLatin1String(digits));
            };
            type(sides[0], "10000");
            QCOMPARE(sides[0]->value(), 10000);
            QCOMPARE(sides[0]->text(), QStringLiteral("10000"));
            QCOMPARE(labelText(sides[0]), QStringLiteral("больше %1: не принимается").arg(limit));
            QCOMPARE(sides[0]->accessibleDescription(), labelText(sides[0]));
            QVERIFY(!ok->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Return); // OK is not taken while refused
            QVERIFY(dialog->isVisible());

            type(sides[0], "8000");
            QCOMPARE(labelText(sides[0]), QStringLiteral("не больше %1").arg(limit));
            QVERIFY(ok->isEnabled());
            ok->click();
        });
        DialogFileChooser chooser;
        const std::optional<QSize> size = chooser.imageSize(&window_, QSize(533, 406));
        QVERIFY(watcher.seen);
        QCOMPARE(size, std::optional<QSize>(QSize(8000, 406)));
    }

    // The progress of a long save, titled with the window's title, shows it whole.
    void progressDialog()
    {
        BusyWork busy(&window_, QStringLiteral("Сохранение графика V(L) в PNG…"));
        auto *progress = window_.findChild<QProgressDialog *>(QStringLiteral("ExportProgress"));
        QVERIFY(progress);
        QCOMPARE(progress->windowTitle(), window_.windowTitle());
        QVERIFY2(progress->minimumWidth() >= titleRoom(*progress),
                 qPrintable(QString::number(progress->minimumWidth())));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
