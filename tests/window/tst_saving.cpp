// Saving where the case came from: Save writes the file opened or saved in
// place, Save As asks; every file dialog starts in the folder last used;
// a file that cannot be opened leaves the window as it was. Real files in
// temporary folders; the dialogs are answered as a user would.

#include "FileAnswer.h"
#include "TestUtil.h"

#include <QDateTime>
#include <QDirIterator>
#include <QTemporaryDir>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file under `folders`, with its size and time, but `except` and the
// program's settings, where the recent files are kept.
QStringList filesUnder(const QStringList& folders, const QString& except = QString()) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.absoluteFilePath() == QFileInfo(except).absoluteFilePath() ||
                f.absoluteFilePath() == QFileInfo(settingsPath()).absoluteFilePath())
                continue;
            files << QStringLiteral("%1 %2 %3")
                         .arg(f.absoluteFilePath())
                         .arg(f.size())
                         .arg(f.lastModified().toMSecsSinceEpoch());
        }
    }
    files.sort();
    return files;
}

void addClue(MainWindow& form, const QString& clue) {
    form.showClues(true);
    cluesOf(form)->newClue()->setText(clue);
    QTest::keyClick(cluesOf(form)->newClue(), Qt::Key_Return);
}

// A key of the window's, once it is active again after a dialog.
void press(MainWindow& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, key, modifiers);
}
void pressSave(MainWindow& form) {
    press(form, Qt::Key_S, Qt::ControlModifier);
}
void pressSaveAs(MainWindow& form) {
    press(form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
}
void pressOpen(MainWindow& form) {
    press(form, Qt::Key_O, Qt::ControlModifier);
}

const QByteArray TwoRooms = "Room: 1; 2\r\nFloor: 1; 2\r\nClues:\r\n1 (Room) = 2 (Floor)\r\n";
} // namespace

class TstSaving : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveWritesInPlace();
    void newCaseAsks();
    void saveAsAsks();
    void dialogsStartWhereTheUserWas_data();
    void dialogsStartWhereTheUserWas();
    void failedOpenChangesNothing();

private:
    std::unique_ptr<QTemporaryDir> root_;
    QString work_, elsewhere_, startedIn_;
};

// Each case in a folder of its own, run from another folder, as a user
// starts the program from wherever the shell is.
void TstSaving::init() {
    QFile::remove(settingsPath());
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    work_ = root_->filePath("work2");
    elsewhere_ = root_->filePath("shell");
    QVERIFY(QDir().mkpath(work_) && QDir().mkpath(elsewhere_));
    startedIn_ = QDir::currentPath();
    QDir::setCurrent(elsewhere_);
}

void TstSaving::cleanup() {
    QDir::setCurrent(startedIn_);
    root_.reset();
}

// Ctrl+S on an opened file writes that file and no other, anywhere, with
// no dialog.
void TstSaving::saveWritesInPlace() {
    const QString mine = work_ + "/mine.tnwp";
    writeAll(mine, TwoRooms);
    auto form = shownForm();
    form->caseController()->loadCase(mine);
    addClue(*form, "2 (Room) = 1 (Floor)");
    QVERIFY(form->isWindowModified());
    const QStringList folders{root_->path(), QDir::homePath()};
    const QStringList before = filesUnder(folders, mine);
    QTest::qWait(20); // a write now would show in the times
    {
        FileAnswer dialog(elsewhere_ + "/mine.tnwp");
        pressSave(*form);
        QTest::qWait(50);
        QCOMPARE(dialog.asked(), 0);
    }
    QVERIFY2(readAll(mine).contains("2 (Room) = 1 (Floor)"), readAll(mine).constData());
    QCOMPARE(filesUnder(folders, mine), before);
    QVERIFY(!form->isWindowModified());
    QCOMPARE(form->windowTitle(), QStringLiteral("mine.tnwp[*] - Tarnwick"));
    QCOMPARE(form->caseController()->filePath(), mine);
    // A file saved by the dialog is the file the next Save writes.
    const QString other = work_ + "/other.tnwp";
    {
        FileAnswer saveAs(other);
        pressSaveAs(*form);
        QCOMPARE(saveAs.asked(), 1);
    }
    addClue(*form, "1 (Room) = 1 (Floor)");
    const QByteArray kept = readAll(mine);
    FileAnswer none(elsewhere_ + "/x.tnwp");
    pressSave(*form);
    QTest::qWait(50);
    QCOMPARE(none.asked(), 0);
    QVERIFY(readAll(other).contains("1 (Room) = 1 (Floor)"));
    QCOMPARE(readAll(mine), kept);
}

// A case that no file holds yet asks where to go.
void TstSaving::newCaseAsks() {
    auto form = shownForm();
    categoriesEdit(*form)->setValue(4); // a new, untitled case
    caseText(*form)->setLines(caseLines(4, 2));
    const QString path = work_ + "/new.tnw";
    FileAnswer dialog(path);
    pressSave(*form);
    QCOMPARE(dialog.asked(), 1);
    QCOMPARE(dialog.proposed, QStringLiteral("Untitled Case.tnw"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(form->caseController()->filePath(), path);
    QCOMPARE(form->windowTitle(), QStringLiteral("new.tnw[*] - Tarnwick"));
}

// Save As asks every time, in the file's folder with its name; the new file
// takes the title, and the old one stays as it was.
void TstSaving::saveAsAsks() {
    const QString mine = work_ + "/mine.tnwp";
    writeAll(mine, TwoRooms);
    auto form = shownForm();
    form->caseController()->loadCase(mine);
    addClue(*form, "2 (Room) = 1 (Floor)");
    const QString copy = root_->filePath("copy.tnwp");
    FileAnswer dialog(copy);
    pressSaveAs(*form);
    QCOMPARE(dialog.asked(), 1);
    QCOMPARE(dialog.folder, work_);
    QCOMPARE(dialog.proposed, QStringLiteral("mine.tnwp"));
    QVERIFY(readAll(copy).contains("2 (Room) = 1 (Floor)"));
    QCOMPARE(readAll(mine), TwoRooms);
    QCOMPARE(form->windowTitle(), QStringLiteral("copy.tnwp[*] - Tarnwick"));
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("copy"));
    QCOMPARE(form->caseController()->filePath(), copy);
}

// Where each dialog starts: the user's home (documents when there are any)
// the first time, never the folder the program runs from; then the folder
// of the file last opened or saved, in a window built anew as well.
void TstSaving::dialogsStartWhereTheUserWas_data() {
    QTest::addColumn<QString>("used"); // how the last file came: "open", "save" or ""
    QTest::addColumn<QString>("next"); // the dialog that then opens: "open" or "save"
    QTest::newRow("first open") << ""
                                << "open";
    QTest::newRow("first save") << ""
                                << "save";
    QTest::newRow("opened, then open") << "open"
                                       << "open";
    QTest::newRow("opened, then save") << "open"
                                       << "save";
    QTest::newRow("saved, then open") << "save"
                                      << "open";
    QTest::newRow("saved, then save") << "save"
                                      << "save";
}

void TstSaving::dialogsStartWhereTheUserWas() {
    QFETCH(QString, used);
    QFETCH(QString, next);
    const QString file = work_ + "/used.tnw";
    if (used == "open") {
        writeAll(file, "A: x; y\r\nB: x; y");
        auto form = shownForm();
        FileAnswer dialog(file);
        pressOpen(*form);
        QCOMPARE(form->caseController()->filePath(), file);
    } else if (used == "save") {
        auto form = shownForm();
        FileAnswer dialog(file);
        pressSave(*form);
        QVERIFY(QFile::exists(file));
    }
    auto form = shownForm();            // a new run reads the same settings
    categoriesEdit(*form)->setValue(4); // a new case: Save asks
    FileAnswer dialog{QString()};
    next == "open" ? pressOpen(*form) : pressSave(*form);
    QCOMPARE(dialog.asked(), 1);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(dialog.folder, used.isEmpty() ? first : work_);
    QVERIFY(dialog.folder != elsewhere_);
}

// A file that cannot be read says why and changes nothing: the title, the
// case's label and text, the counts, and the file Save then writes.
void TstSaving::failedOpenChangesNothing() {
    const QByteArray bytes("A: \xff\xfe\x80; b\r\nClues:\r\n");
    const QString good = work_ + "/good.tnw", bad = work_ + "/bad.tnwp";
    writeAll(good, "Pets: Cat; Dog; Eel\r\nOwners: Al; Bo; Cy");
    writeAll(bad, bytes);
    auto form = shownForm();
    form->caseController()->loadCase(good);
    QTest::keyClicks(caseText(*form), "x");
    const QString title = form->windowTitle(), text = caseText(*form)->text();
    {
        ModalAnswerer boxes;
        form->caseController()->loadCase(bad);
        QCOMPARE(boxes.texts.size(), 1); // the error alone: nothing to save for
        QVERIFY2(boxes.texts[0].contains("is not UTF-8 text"), qPrintable(boxes.texts[0]));
    }
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("good"));
    QCOMPARE(caseText(*form)->text(), text);
    QCOMPARE(categoriesEdit(*form)->value(), 2);
    QCOMPARE(form->caseController()->filePath(), good);
    QVERIFY(form->caseController()->isModified());
    FileAnswer none(bad);
    pressSave(*form);
    QCOMPARE(none.asked(), 0);
    QCOMPARE(readAll(bad), bytes);
    QCOMPARE(readAll(good), text.toLatin1().replace("\n", "\r\n"));
}

QTEST_MAIN(TstSaving)
#include "tst_saving.moc"
