// Case files: loading and cleaning, saving, the case title, the unsaved-text
// question, and the start-up load. Real files in a temporary folder; the
// file dialogs and boxes are answered as a user would.

#include "FileAnswer.h"
#include "TestUtil.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {
// A file that cannot be opened gives "<missing>", so a failed comparison tells a file that was
// never written from one that is empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Reads the memo through its own line count. An empty memo gives an empty list, while a text that
// ends in a line break gives a last empty line, as the first row of startup_data expects.
QStringList memoLines(CaseEdit* m) {
    QStringList l;
    for (int i = 0; i < m->lineCount(); ++i)
        l << m->line(i);
    return l;
}

// Builds the label text that the window shows once the counts have been set. The text the window
// opens with is worded differently, so a match also shows that the label was rewritten.
QString label3For(int n, int m) {
    return QStringLiteral("Enter %1 lines below. Each line must contain a category name followed "
                          "by a colon (:) followed by up to %2 items separated by semicolon (;) "
                          "characters")
        .arg(n)
        .arg(m);
}

// Answers the next question box with `button`, then any error box with OK.
struct QuestionAnswer {
    // The three lists grow together, one entry for each box answered, in the order the boxes came
    // up. Tests read them with value(0) where no box may have appeared, which gives an empty
    // string instead of an index out of range.
    QStringList texts, captions;
    QList<QWidget*> parents;
    QTimer timer;
    // A modal box blocks the call that opens it, so the answer has to come from a timer that fires
    // inside the box's own event loop. Create the object before the action that asks; when it goes
    // out of scope its timer stops and later boxes are left alone.
    explicit QuestionAnswer(QMessageBox::StandardButton button) {
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            // File dialogs fail the cast and replace questions are skipped, so this can run beside
            // a FileAnswer without taking its dialogs or counting them in the lists.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool() || isReplaceQuestion(box)) return;
            // Marked before the click, as the box can still be the active modal widget at the next
            // tick and would then be recorded and clicked twice.
            box->setProperty("answered", true);
            texts << box->text();
            captions << box->windowTitle();
            parents << box->parentWidget();
            // An error box has no Yes, No or Cancel, so button() gives null and OK is clicked
            // instead. This lets one object answer a question and then the error that follows it.
            QAbstractButton* b = box->button(button);
            (b ? b : box->button(QMessageBox::Ok))->click();
        });
        timer.start(5);
    }
};
} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class TstFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void changeEvents_data();
    void changeEvents();
    void saveAfterLoad();
    void save_data();
    void save();
    void replaceDeclined();
    void everyByteSurvives();
    void saveDialog();
    void question_data();
    void question();
    void questionNamesTheCase_data();
    void questionNamesTheCase();
    void cancelledCountChange();
    void userEditsCount_data();
    void userEditsCount();
    void savedAsUtf8();
    void failedSave_data();
    void failedSave();
    void largeFileRefused();
    void cannotOpen();
    void startup_data();
    void startup();
    void commandLineCase();

private:
    // One folder for the whole run, so files left by one test are still there for the next. A test
    // that depends on a file's content writes it first, and failedSave, which lists its folder,
    // uses a folder of its own.
    QTemporaryDir dir_;
    // The case loaded at start-up, looked for beside the test program. Set in init().
    QString sample_;
};

// Runs before each test and each data row. With no sample file the window opens with its built-in
// text, which most tests rely on; a test that wants a sample writes it before it creates the
// window.
void TstFiles::init() {
    sample_ = QCoreApplication::applicationDirPath() + "/Sample case.tnw";
    QFile::remove(sample_);
}

// Runs after a failed test too, so no sample stays beside the program.
void TstFiles::cleanup() {
    QFile::remove(sample_);
}

// N is the number of lines that are not blank and M the largest item count of any line. In the
// first row the lines hold 2, 2 and 3 items, which gives N = 3 and M = 3.
void TstFiles::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::newRow("blank lines dropped, lines kept as they are")
        << QByteArray("Boys: Bob; John\r\n\r\nGirls: Betty; Jane;\r\n   \r\nHair: Blonde; "
                      "Brunette; Red")
        << QStringList{"Boys: Bob; John", "Girls: Betty; Jane;", "Hair: Blonde; Brunette; Red"} << 3
        << 3;
    QTest::newRow("closing ; counts the same")
        << QByteArray("A: x; y\r\nA: x; y;\r\n") << QStringList{"A: x; y", "A: x; y;"} << 2 << 2;
    // A semicolon ends an item, and text after the last one makes a further item. Here the first
    // ends x and the second ends an empty item, so M is 2.
    QTest::newRow(";; closes an empty item")
        << QByteArray("A: x;;") << QStringList{"A: x;;"} << 1 << 2;
    QTest::newRow("a lone ;") << QByteArray(";\r\n") << QStringList{";"} << 1 << 1;
    // The count does not look for the colon: two semicolons with text after the last make 3.
    QTest::newRow("; in the name counts")
        << QByteArray("a;b: x; y") << QStringList{"a;b: x; y"} << 1 << 3;
    // The blanks after the last semicolon would count as a third item if they were not left out,
    // yet the memo must still show them.
    QTest::newRow("blanks counted without, kept with")
        << QByteArray("  A: x; y;  \t\r\nB: z") << QStringList{"  A: x; y;  \t", "B: z"} << 2 << 2;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << 0 << 0;
    QTest::newRow("only blank lines") << QByteArray("  \r\n\t\r\n\r\n") << QStringList{} << 0 << 0;
    QTest::newRow("LF only") << QByteArray("A: x\nB: y; z\n") << QStringList{"A: x", "B: y; z"} << 2
                             << 2;
    QTest::newRow("CR only") << QByteArray("A: x\rB: y; z") << QStringList{"A: x", "B: y; z"} << 2
                             << 2;
}

void TstFiles::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    const QString path = dir_.filePath("case.tnw");
    writeAll(path, bytes);
    auto form = shownForm();
    form->caseController()->loadCase(path);
    QCOMPARE(memoLines(caseText(*form)), lines);
    // The editors hold what is typed in them and the controller holds the counts in use. The two
    // can differ, as cancelledCountChange shows, so both are checked.
    QCOMPARE(categoriesEdit(*form)->value(), N);
    QCOMPARE(itemsEdit(*form)->value(), M);
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("case"));
    QVERIFY(!form->caseController()->isModified());
    // The editors open with 3 and 2. A file of just that size changes neither text, so the counts
    // and the label would not be set by the load.
    if (N != 3 || M != 2) {
        QCOMPARE(form->caseController()->categoryCount(), N);
        QCOMPARE(form->caseController()->itemCount(), M);
        QCOMPARE(labelNamed(*form, "Label3")->text(), label3For(N, M));
    }
}

// Each editor whose text changes runs the change handling once, N's first.
void TstFiles::changeEvents_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("label3AfterFirst");
    QTest::newRow("neither") << QByteArray("A: a; b\r\nB: a; b\r\nC: a; b") << 0 << "";
    QTest::newRow("M only") << QByteArray("A: a; b; c\r\nB: a\r\nC: a") << 1 << "";
    // Five lines with at most 4 items. N's editor changes first, while M's still holds 2, so the
    // label passes through 5 and 2 before it reaches its final numbers.
    QTest::newRow("both") << QByteArray("A: a; b; c; d\r\nB\r\nC\r\nD\r\nE") << 2
                          << label3For(5, 2);
}

void TstFiles::changeEvents() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, runs);
    const QString path = dir_.filePath("case.tnw");
    writeAll(path, bytes);
    auto form = shownForm();
    // Puts the counts in use and shows the grid, so that hiding it can be seen below even in the
    // row where no editor changes.
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton); // N = 3, M = 2, grid shown
    const QString designed = labelNamed(*form, "Label3")->text();
    QSignalSpy nSpy(categoriesEdit(*form), &CountEdit::textChanged);
    QSignalSpy mSpy(itemsEdit(*form), &CountEdit::textChanged);
    QString afterFirst;
    // Qt calls slots in the order they were connected. This one is added after the window is
    // built, so it reads the label as the window's own handling of N left it. If N does not
    // change, afterFirst stays empty.
    connect(categoriesEdit(*form), &CountEdit::textChanged, this,
            [&] { afterFirst = labelNamed(*form, "Label3")->text(); });
    form->caseController()->loadCase(path);
    QCOMPARE(nSpy.count() + mSpy.count(), runs);
    QTEST(afterFirst, "label3AfterFirst");
    QVERIFY(gridView(*form)->isHidden()); // a new case has no grid until Setup Grid
    // With no change event nothing rewrites the label, so it must still be the text read before
    // the load.
    if (runs == 0) QCOMPARE(labelNamed(*form, "Label3")->text(), designed);
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("case"));
}

// Saving right after a load writes the cleaned text to the file loaded:
// blank lines gone, the rest byte for byte, CR LF breaks.
void TstFiles::saveAfterLoad() {
    const QString in = dir_.filePath("in.tnw");
    // Mixes LF, CR LF and lone CR breaks. The empty line and the line of one blank go; the blanks
    // at the start of B and after \x81 stay. Windows-1252 gives no character to \x81, so it shows
    // that such bytes are kept as well.
    writeAll(in, "A: x\n\n  B:\t\xe9;\x81 \r\n \rC: \x80\r\n");
    auto form = shownForm();
    form->caseController()->loadCase(in);
    // No FileAnswer is set up here: a case that came from a file is saved back to it without a
    // dialog.
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    QCOMPARE(readAll(in), QByteArray("A: x\r\n  B:\t\xe9;\x81 \r\nC: \x80\r\n"));
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("in"));
    QVERIFY(!form->caseController()->isModified());
}

// The memo breaks lines with LF and the file gets CR LF. A break at the end is neither added nor
// taken away.
void TstFiles::save_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("last line not ended") << "A: x\nB: y" << QByteArray("A: x\r\nB: y");
    QTest::newRow("last line ended") << "A: x\n" << QByteArray("A: x\r\n");
    QTest::newRow("empty memo") << "" << QByteArray();
    // Blank lines are dropped by a load only; a save writes them as they stand in the memo.
    QTest::newRow("blank lines kept") << "\n  \nA" << QByteArray("\r\n  \r\nA");
}

void TstFiles::save() {
    QFETCH(QString, text);
    const QString path = dir_.filePath("saved.tnw");
    // The old content is longer than any of the new texts, so bytes left over at the end would
    // show, and its presence brings up the replace question.
    writeAll(path, "an older, longer file that is replaced after a question");
    auto form = shownForm();
    caseText(*form)->setText(text);
    // Has to exist before the click, which does not return until the dialog is closed.
    FileAnswer answer(path);
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    QVERIFY2(answer.replaceQuestion.contains("already exists"), qPrintable(answer.replaceQuestion));
    QTEST(readAll(path), "bytes");
}

// Declining to replace a file saves nothing and keeps the text unsaved.
void TstFiles::replaceDeclined() {
    const QString path = dir_.filePath("kept.tnw");
    writeAll(path, "Kept: a");
    auto form = shownForm();
    // Typed with keys, as text set by the program does not mark the case unsaved and the last
    // check would then prove nothing.
    QTest::keyClicks(caseText(*form), "z");
    FileAnswer answer(path, false);
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    QVERIFY(!answer.replaceQuestion.isEmpty());
    QCOMPARE(readAll(path), QByteArray("Kept: a"));
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    QVERIFY(form->caseController()->isModified());
}

// Builds a line of 256 bytes: the 254 values other than CR and LF, between two X. The file holds
// it twice with a CR LF between, 514 bytes in all, and must come back the same.
void TstFiles::everyByteSurvives() {
    QByteArray line = "X";
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') line += char(b);
    line += "X";
    const QByteArray bytes = line + "\r\n" + line;
    const QString in = dir_.filePath("bytes.tnw");
    writeAll(in, bytes);
    auto form = shownForm();
    form->caseController()->loadCase(in);
    // Without this a save that wrote nothing would pass, since the file would still hold the bytes
    // expected.
    writeAll(in, "changed on disk");
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    QCOMPARE(readAll(in), bytes);
}

void TstFiles::saveDialog() {
    auto form = shownForm();
    {
        // An empty path cancels the dialog, but what it offered is still recorded. The braces end
        // this answer before the next dialog opens.
        FileAnswer answer{QString()};
        QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
        // The proposed name is the case title with ".tnw" added.
        QCOMPARE(answer.proposed, QStringLiteral("Sample case.tnw"));
        QCOMPARE(answer.title, QStringLiteral("Save current case"));
        // Compared letter by letter, so a change to a filter text in the window must be made here
        // too. The save and load dialogs do not share the same wording.
        QCOMPARE(answer.filters,
                 (QStringList{"Tarnwick Files (*,tnw) (*.tnw)",
                              "Tarnwick puzzles (*.tnwp) (*.tnwp)", "All files (*.*) (*)"}));
        QCOMPARE(labelNamed(*form, "TitleLbl")->text(),
                 QStringLiteral("Sample case")); // cancelled: unchanged
    }
    {
        FileAnswer open{QString()};
        QTest::mouseClick(buttonNamed(*form, "LoadBtn"), Qt::LeftButton);
        QCOMPARE(open.filters,
                 (QStringList{"Tarnwick File (*,tnw) (*.tnw)", "Tarnwick puzzles (*.tnwp) (*.tnwp)",
                              "All files (*,*) (*)"}));
    }
    // A name without an extension gets ".tnw".
    FileAnswer typed(dir_.filePath("plain"));
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    QVERIFY(QFile::exists(dir_.filePath("plain.tnw")));
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("plain"));
}

// Unsaved typing, then an action that would lose it. "save" is where the
// save dialog goes after Yes: a path, "" to cancel it, or "fail" for a path
// that cannot be created.
void TstFiles::question_data() {
    // Three actions with five outcomes each make 15 rows. In every row "modified" is the opposite
    // of "goesOn": the action goes ahead only once the text is saved or given up.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("modified");
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
    for (const char* action : {"load", "count", "close"}) {
        QTest::addRow("%s: yes, saved", action) << action << yes << "saved.tnw" << true << false;
        QTest::addRow("%s: no", action) << action << no << "" << true << false;
        QTest::addRow("%s: cancel", action) << action << cancel << "" << false << true;
        // The unsaved text is not lost when the save does not happen.
        QTest::addRow("%s: yes, save cancelled", action) << action << yes << "" << false << true;
        QTest::addRow("%s: yes, save failed", action) << action << yes << "fail" << false << true;
    }
}

void TstFiles::question() {
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(QString, save);
    QFETCH(bool, goesOn);
    const QString other = dir_.filePath("other.tnw");
    // Two lines with at most 3 items, so a load that goes ahead moves the items editor from 2 to
    // 3.
    writeAll(other, "A: 1; 2; 3\r\nB: 1");
    // A folder that does not exist makes the save fail after the dialog was accepted; an empty
    // target makes FileAnswer cancel the dialog.
    const QString target = save == "fail"   ? dir_.filePath("no/such/folder/x.tnw")
                           : save.isEmpty() ? QString()
                                            : dir_.filePath(save);
    auto form = shownForm();
    QTest::keyClicks(caseText(*form), "typed");
    QVERIFY(form->caseController()->isModified());
    // Kept now, because a load or a new count replaces the memo's text and the saved file is
    // compared with it later.
    const QString typed = caseText(*form)->text();

    // Both answers are needed at once: after Yes the save dialog opens while the action is still
    // waiting. After No or Cancel the second one has nothing to do.
    QuestionAnswer question{QMessageBox::StandardButton(answer)};
    FileAnswer dialog(target);
    if (action == "load")
        form->caseController()->loadCase(other);
    else if (action == "count")
        itemsEdit(*form)->setValue(5);
    else
        form->close();

    const QString before = action == "load"    ? "opening a file"
                           : action == "count" ? "starting a new case"
                                               : "closing";
    QCOMPARE(question.texts.value(0), "Save the changes to Sample case before " + before + "?");
    QCOMPARE(question.captions.value(0), QStringLiteral("Confirm"));
    // The second box is the error. It offers no Yes, so it is closed with OK.
    if (save == "fail") QVERIFY(question.texts.value(1).startsWith("Cannot create file \""));
    // The file must hold the text typed, not the text that took its place, so the save has to come
    // before the action.
    if (!target.isEmpty() && save != "fail")
        QCOMPARE(readAll(target), typed.toLatin1().replace("\n", "\r\n"));
    QTEST(form->caseController()->isModified(), "modified");
    if (action == "load") {
        QCOMPARE(caseText(*form)->text() == typed, !goesOn);
        QCOMPARE(itemsEdit(*form)->value(), goesOn ? 3 : 2);
    } else if (action == "count") {
        QCOMPARE(caseText(*form)->text().isEmpty(), goesOn);
        // The controller's count is 0 until a change is carried out. A refused change leaves it
        // there, although the editor already shows 5.
        QCOMPARE(form->caseController()->itemCount(), goesOn ? 5 : 0);
        QCOMPARE(itemsEdit(*form)->value(), 5); // the editor keeps its new text
    } else {
        QCOMPARE(form->isVisible(), !goesOn);
    }
}

// The question names what is unsaved: the file opened, else the case's title.
void TstFiles::questionNamesTheCase_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("newCase");
    QTest::addColumn<QString>("text");
    QTest::newRow("the sample") << "" << false << "Save the changes to Sample case before closing?";
    QTest::newRow("a puzzle opened")
        << "mine.tnwp" << false << "Save the changes to mine.tnwp before closing?";
    QTest::newRow("a case opened, then a new one")
        << "mine.tnw" << true << "Save the changes to Untitled Case before closing?";
    // The name has 64 characters. The question shows the first 39 and an ellipsis, 40 in all.
    const QString longName = QString(60, QLatin1Char('n')) + ".tnw";
    QTest::newRow("a long file name")
        << longName << false << "Save the changes to " + longName.left(39) + "… before closing?";
}

void TstFiles::questionNamesTheCase() {
    QFETCH(QString, file);
    QFETCH(bool, newCase);
    auto form = shownForm();
    if (!file.isEmpty()) {
        const QString path = dir_.filePath(file);
        writeAll(path, "Name: Ann; Bob\nTown: Ayr; Bath\nClues:\nAnn = Ayr\n");
        form->caseController()->loadCase(path);
        QCOMPARE(form->caseController()->filePath(), path);
    }
    // The file gave 2 items, so 3 is a real change and starts a new case. Nothing is typed yet, so
    // no question comes up that would need an answer here.
    if (newCase) itemsEdit(*form)->setValue(3);
    QTest::keyClicks(caseText(*form), "typed");
    // Cancel keeps the window open, which lets the test end with the window still in view.
    QuestionAnswer question{QMessageBox::Cancel};
    form->close();
    QTEST(question.texts.value(0), "text");
    QVERIFY(form->isVisible());
}

// Cancel at a count change leaves everything; going back to the old count
// then does nothing at all.
void TstFiles::cancelledCountChange() {
    auto form = shownForm();
    // Sets the counts in use to 3 and 2 and shows the grid, so there is something for the
    // cancelled change to leave alone.
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    QTest::keyClicks(caseText(*form), "x");
    const QString text = caseText(*form)->text(), label = labelNamed(*form, "Label3")->text();
    {
        QuestionAnswer question(QMessageBox::Cancel);
        categoriesEdit(*form)->setValue(4);
        QCOMPARE(question.texts.size(), 1);
    }
    // The editor keeps the 4 that was typed while the case goes on with 3.
    QCOMPARE(categoriesEdit(*form)->value(), 4);
    QCOMPARE(form->caseController()->categoryCount(), 3);
    QCOMPARE(caseText(*form)->text(), text);
    QCOMPARE(labelNamed(*form, "Label3")->text(), label);
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    QVERIFY(!gridView(*form)->isHidden());
    QVERIFY(form->caseController()->isModified());
    QuestionAnswer none(QMessageBox::Cancel);
    // The editor's text does change here, but 3 equals the count in use, so there is nothing to
    // ask. Asking on each text change without this comparison would fail the test.
    categoriesEdit(*form)->setValue(3);
    // Several 5 ms ticks, enough for a box that opens a little later to be seen.
    QTest::qWait(20);
    QVERIFY(none.texts.isEmpty());
    QVERIFY(form->caseController()->isModified());
}

// Every edit by the user marks the text unsaved; edits by the program do
// not.
void TstFiles::userEditsCount_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("modified");
    QTest::newRow("typed character") << "type" << true;
    QTest::newRow("Delete key") << "delete" << true;
    QTest::newRow("Delete key at the end, deleting nothing") << "delete at end" << false;
    QTest::newRow("paste, as from the context menu") << "paste" << true;
    QTest::newRow("undo after a save") << "undo" << true;
    // Ctrl+C leaves the text as it is, yet the case is expected to be marked unsaved after it.
    QTest::newRow("copy shortcut") << "copy" << true;
    QTest::newRow("cursor keys") << "cursor" << false;
    QTest::newRow("Tab and Shift+Tab move on") << "tab" << false;
    QTest::newRow("a load") << "load" << false;
    QTest::newRow("a count change clears") << "count" << false;
}

// Each branch makes one kind of edit in a new window, which starts unmodified; the check at the
// end is shared by all.
void TstFiles::userEditsCount() {
    QFETCH(QString, edit);
    auto form = shownForm();
    CaseEdit* memo = caseText(*form);
    // The Tab branch checks that the focus leaves the memo, so the memo must have it first.
    memo->setFocus();
    if (edit == "type") {
        QTest::keyClick(memo, Qt::Key_A);
    } else if (edit == "delete") {
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_Delete);
    } else if (edit == "delete at end") {
        // With the DEL character the X server gives the key.
        memo->moveCursor(QTextCursor::End);
        // Built by hand so that the event carries the text "\x7f". A key handler that takes any
        // key with text for typing would mark the case here, though nothing is deleted.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QApplication::sendEvent(memo, &press);
    } else if (edit == "paste") {
        QApplication::clipboard()->setText("Pets: Cat; Dog");
        // Called directly, with no key event, so the mark cannot depend on key handling alone.
        memo->paste();
    } else if (edit == "undo") {
        // The text is changed and then saved, which clears the mark, so a mark seen at the end can
        // only come from the undo.
        QTest::keyClick(memo, Qt::Key_A);
        FileAnswer answer(dir_.filePath("u.tnw"));
        QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
        QVERIFY(!form->caseController()->isModified());
        memo->undo();
    } else if (edit == "copy") {
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    } else if (edit == "tab") {
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->hasFocus());
        // The first Tab took the focus away, and Shift+Tab has to start from the memo again.
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!memo->hasFocus());
    } else if (edit == "cursor") {
        QTest::keyClick(memo, Qt::Key_Down);
        QTest::keyClick(memo, Qt::Key_Right);
    } else if (edit == "load") {
        const QString path = dir_.filePath("l.tnw");
        writeAll(path, "A: 1\r\n\r\nB: 2");
        form->caseController()->loadCase(path);
    } else if (edit == "count") {
        // The text is unmodified, so the change goes ahead without a question and no answer is set
        // up.
        categoriesEdit(*form)->setValue(7);
    }
    QTEST(form->caseController()->isModified(), "modified");
}

// A case Windows-1252 cannot hold is saved, with a note, and loads back.
void TstFiles::savedAsUtf8() {
    const QString path = dir_.filePath("cities.tnw");
    const QString text = QString::fromUtf8("Cities: Łódź; 東京\nN: 1; 2\n");
    auto form = shownForm();
    caseText(*form)->setText(text);
    QTest::keyClicks(caseText(*form), "x");
    // Read back after typing, so the later comparison does not depend on where the cursor put the
    // x.
    const QString typed = caseText(*form)->text();
    {
        ModalAnswerer notes(QMessageBox::Ok);
        FileAnswer answer(path);
        QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
        // The note lists only what does not fit: ó is in Windows-1252 and is left out.
        QCOMPARE(notes.texts, QStringList{QString::fromUtf8(
                                  "Saved as UTF-8, as Windows-1252 cannot hold Ł ź 東 京")});
    }
    // These three bytes are the UTF-8 byte order mark.
    QVERIFY(readAll(path).startsWith("\xef\xbb\xbf"));
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("cities"));
    QVERIFY(!form->caseController()->isModified());
    // A second window, so the text compared can only have come from the file.
    auto again = shownForm();
    again->caseController()->loadCase(path);
    QCOMPARE(caseText(*again)->text(), typed);
    QCOMPARE(categoriesEdit(*again)->value(), 2);
}

// A save that cannot happen says why and leaves everything as it was: the
// old file byte for byte, no temporary file, the title, the unsaved text.
void TstFiles::failedSave_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // how the one error box ends or reads
    // The write fails part way (a file-size limit, which root meets too).
    QTest::newRow("write fails part way") << "limit" << QString(20000, 'x') << "Stream write error";
    QTest::newRow("no such folder") << "folder"
                                    << "A: x"
                                    << "Cannot create file";
}

void TstFiles::failedSave() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // A folder for this row alone, as its list of files is compared below and dir_ holds files of
    // other tests.
    QTemporaryDir dir;
    const QString path =
        how == "folder" ? dir.filePath("no/such/folder/case.tnw") : dir.filePath("case.tnw");
    if (how != "folder") writeAll(path, "old content");
    auto form = shownForm();
    caseText(*form)->setText(text);
    QTest::keyClicks(caseText(*form), "y");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    if (how == "limit") {
        // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays, so an ordinary user may raise the
        // soft one again.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    QuestionAnswer errors(QMessageBox::Ok);
    FileAnswer answer(path);
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    // The limit holds for the whole process, so it is put back before anything else writes,
    // including the test's own output.
    setrlimit(RLIMIT_FSIZE, &old);
    // The replace question is not counted, so the one text is the error itself.
    QCOMPARE(errors.texts.size(), 1);
    QVERIFY2(errors.texts[0].endsWith(message) || errors.texts[0].startsWith(message),
             qPrintable(errors.texts[0]));
    if (how == "folder") {
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(readAll(path), QByteArray("old content"));
        // Hidden files are listed too, so a temporary file whose name starts with a dot would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"case.tnw"});
    }
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    QVERIFY(form->caseController()->isModified());
}

// Checked before the question: nothing is asked and nothing changes.
void TstFiles::largeFileRefused() {
    const QString big = dir_.filePath("big.tnw"), limit = dir_.filePath("limit.tnw");
    writeAll(big, QByteArray(2 * 1024 * 1024, 'a'));
    // 1048574 letters and the two characters ";b" make 1048576 bytes, exactly 1 MiB. The semicolon
    // gives one category with 2 items.
    writeAll(limit, QByteArray(1024 * 1024 - 2, 'a') + ";b");
    auto form = shownForm();
    // Unsaved text is needed here: without it no question would come up in any case, and the order
    // of the two checks would not be tested.
    QTest::keyClicks(caseText(*form), "z");
    const QString text = caseText(*form)->text();
    {
        QuestionAnswer boxes(QMessageBox::Cancel);
        form->caseController()->loadCase(big);
        // The list holds this one text, so the question was not asked. The box has no Cancel and
        // is closed with OK.
        QCOMPARE(boxes.texts, QStringList{"\"" + big + "\" is too large to be a case file."});
    }
    QCOMPARE(caseText(*form)->text(), text);
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    QVERIFY(form->caseController()->isModified());
    QuestionAnswer no(QMessageBox::No);
    form->caseController()->loadCase(limit); // exactly 1 MiB still loads, after the question alone
    QCOMPARE(no.texts, QStringList{"Save the changes to Sample case before opening a file?"});
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("limit"));
    QCOMPARE(caseText(*form)->text(), QString(1024 * 1024 - 2, 'a') + ";b");
    QCOMPARE(categoriesEdit(*form)->value(), 1);
    QCOMPARE(itemsEdit(*form)->value(), 2);
    QVERIFY(!form->caseController()->isModified());
}

void TstFiles::cannotOpen() {
    // Root may read a file whatever its permissions, so the load would succeed and the test would
    // mean nothing.
    if (!runsAsOrdinaryUser("cannotOpen")) return;
    const QString path = dir_.filePath("locked.tnw");
    writeAll(path, "A: x");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    auto form = shownForm();
    QuestionAnswer errors(QMessageBox::Ok);
    form->caseController()->loadCase(path);
    QVERIFY(errors.texts.value(0).startsWith("Cannot open file \"" + path + "\". "));
    // The window is as it was before.
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    // The three lines of the built-in text and the empty line after its last break.
    QCOMPARE(caseText(*form)->lineCount(), 4);
}

void TstFiles::startup_data() {
    QTest::addColumn<QByteArray>("sample"); // empty: no file
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("nbrVars");
    QTest::newRow("no sample") << QByteArray()
                               << QStringList{"Boys: Bob; John", "Girls: Betty; Jane",
                                              "Hair: Blonde; Brunette", ""}
                               << 0;
    // Counts equal to the designed 3 and 2 raise no change.
    QTest::newRow("sample of 3 x 2") << QByteArray("P: a; b\r\n\r\nQ: c; d\r\nR: e; f")
                                     << QStringList{"P: a; b", "Q: c; d", "R: e; f"} << 0;
    // Four lines with at most 3 items. The start-up load changes both editors, so the counts come
    // into use.
    QTest::newRow("sample of 4 x 3") << QByteArray("P: a; b; c\r\nQ: c\r\nR: e\r\nS: f")
                                     << QStringList{"P: a; b; c", "Q: c", "R: e", "S: f"} << 4;
}

void TstFiles::startup() {
    QFETCH(QByteArray, sample);
    QFETCH(int, nbrVars);
    // Written before the window is created, which reads it.
    if (!sample.isEmpty()) writeAll(sample_, sample);
    auto form = shownForm();
    QTEST(memoLines(caseText(*form)), "lines");
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    QCOMPARE(form->caseController()->categoryCount(), nbrVars);
    QVERIFY(!form->caseController()->isModified());
    // The opening label has two blanks after "contain", which label3For does not, so this shows
    // that nothing rewrote it. The only row with a count of its own is the 4 x 3 one.
    if (nbrVars == 0)
        QVERIFY(labelNamed(*form, "Label3")->text().contains("contain  a category"));
    else
        QCOMPARE(labelNamed(*form, "Label3")->text(), label3For(4, 3));
}

// `tarnwick CASEFILE` loads it in place of the sample; a missing one is
// said over the window once it shows, and the window opens as without it.
void TstFiles::commandLineCase() {
    // Of another size than the case file, 4 categories against 2, so the count tells which of the
    // two was loaded.
    writeAll(sample_, "P: a; b; c\r\nQ: c\r\nR: e\r\nS: f");
    const QString path = dir_.filePath("Zoo Puzzle.tnw");
    writeAll(path, "Keepers: Al; Bo\r\nAnimals: Ape; Bat");
    {
        // Never shown: the case file is loaded by the time the constructor returns.
        MainWindow form(path);
        QCOMPARE(labelNamed(form, "TitleLbl")->text(), QStringLiteral("Zoo Puzzle"));
        QCOMPARE(memoLines(caseText(form)), (QStringList{"Keepers: Al; Bo", "Animals: Ape; Bat"}));
        QCOMPARE(form.caseController()->categoryCount(), 2);
    }
    QuestionAnswer boxes(QMessageBox::Ok);
    const QString missing = dir_.filePath("gone.tnw");
    MainWindow form(missing);
    // Ten ticks of the timer, so a box opened before the window shows would be recorded.
    QTest::qWait(50);
    QCOMPARE(boxes.texts, QStringList());
    form.show();
    // The box comes from the event loop after show() returns, so the check is repeated until it
    // has been answered.
    QTRY_COMPARE(boxes.texts, QStringList{"The case file \"" + missing + "\" was not found."});
    // With the window as its parent the box stays over it.
    QCOMPARE(boxes.parents, QList<QWidget*>{&form});
    QCOMPARE(form.caseController()->categoryCount(), 4); // the sample, as without a case file
}

// Supplies main() with an application object and runs the slots. The .moc file is included after
// it because a class with Q_OBJECT in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TstFiles)
#include "tst_files.moc"
