#pragma once
// A file dialog answered as a user would: a name typed and Enter.

#include "TestUtil.h"

#include <QLineEdit>
#include <QListView>
#include <memory>

// Answers the next file dialog with `path`, or cancels it when empty, and
// records what it proposed. Asked whether to replace a file, it says
// `replace`; a No then cancels the dialog.
struct FileAnswer {
    QString proposed, title, replaceQuestion, folder;
    QStringList filters;
    std::unique_ptr<DialogAnswerer> answerer;
    int asked() const { return answerer->seen; }
    QTimer replaceTimer;
    explicit FileAnswer(const QString& path, bool replace = true) {
        QObject::connect(&replaceTimer, &QTimer::timeout, [this, replace] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!isReplaceQuestion(box) || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            replaceQuestion = box->text();
            auto* dialog = qobject_cast<QFileDialog*>(box->parentWidget());
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            if (!replace) QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        replaceTimer.start(5);
        answerer = std::make_unique<DialogAnswerer>([this, path](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) return;
            auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
            proposed = edit->text();
            title = d->windowTitle();
            folder = d->directory().absolutePath();
            filters = d->nameFilters();
            // The dialog selects a proposed file that exists once it has read
            // the folder; a user types after that.
            if (QFileInfo(d->directory().filePath(proposed)).isFile()) {
                auto* list = d->findChild<QListView*>("listView");
                if (!QTest::qWaitFor([list] { return list->selectionModel()->hasSelection(); },
                                     5000))
                    qWarning("the file dialog never selected %s", qPrintable(proposed));
            }
            if (path.isEmpty()) {
                d->reject();
                return;
            }
            // Typed, as a user does, so the dialog lets go of what it chose.
            d->activateWindow();
            edit->setFocus();
            if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000))
                qWarning("the file name never had the focus");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
};
