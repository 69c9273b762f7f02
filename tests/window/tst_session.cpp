// A new case takes nothing of the last: after Load, Setup Grid or an undo,
// the status line, the marks' commands, their file and the hint line belong
// to what is on the grid now.

#include "CluePanel.h"
#include "TestUtil.h"
#include "model/board/MarksFile.h"
#include "model/layout/GridGeometry.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
const QByteArray PuzzleFile = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                              "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";

// The sample's marks that leave the status line saying `status`.
void markTo(MainWindow& f, const QString& status) {
    MarksController* marks = f.marks();
    marks->markCell(1, 1, Mark::O);
    if (status == "Conflict") {
        marks->markCell(2, 1, Mark::O); // two O in one line
        return;
    }
    autoMarks(f)->setCurrentIndex(2);
    emit autoMarks(f)->activated(2);
    int col = 0, row = 0;
    GridGeometry(3, 2).cellOf({0, 0}, {2, 0}, &col, &row);
    marks->markCell(col, row, Mark::O); // Bob is Blonde
    marks->markCell(3, 1, Mark::O);     // Betty is Blonde
}

} // namespace

class TstSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void statusAfterLoad_data();
    void statusAfterLoad();
    void marksCommandsAfterLoad_data();
    void marksCommandsAfterLoad();
    void hintLineAfterward_data();
    void hintLineAfterward();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir dir_;
};

void TstSession::init() {
    QDir(MarksController::folder()).removeRecursively();
}

QString TstSession::write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    writeAll(path, bytes);
    return path;
}

// The file loaded: the sample's counts with other items, or other counts.
void TstSession::statusAfterLoad_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("file");
    const QByteArray same = "Dogs: Rex; Fido\r\nCats: Tom; Tib\r\nToys: Ball; Bone";
    const QByteArray other = "A: a; b; c\r\nB: a; b; c\r\nC: a; b; c\r\nD: a; b; c";
    QTest::newRow("a conflict, the same counts") << "Conflict" << same;
    QTest::newRow("a conflict, other counts") << "Conflict" << other;
    QTest::newRow("solved, the same counts") << "Solved" << same;
    QTest::newRow("solved, other counts") << "Solved" << other;
}

void TstSession::statusAfterLoad() {
    QFETCH(QString, status);
    QFETCH(QByteArray, file);
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    markTo(*form, status);
    QVERIFY(labelNamed(*form, "MarksStatus")->text().startsWith(status));
    form->caseController()->loadCase(write("next.tnw", file));
    QCOMPARE(labelNamed(*form, "MarksStatus")->text(), QString());
    QVERIFY(gridView(*form)->isHidden());
}

void TstSession::marksCommandsAfterLoad_data() {
    QTest::addColumn<bool>("undone"); // one step undone, so Redo has one too
    QTest::newRow("a mark to undo") << false;
    QTest::newRow("a mark to redo") << true;
}

// Undo, Redo and Clear marks have nothing to work on while no grid shows,
// and the last case's marks stay in its file.
void TstSession::marksCommandsAfterLoad() {
    QFETCH(bool, undone);
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    const Categories sample = form->caseController()->categories();
    form->marks()->markCell(1, 1, Mark::O);
    form->marks()->markCell(2, 2, Mark::X);
    if (undone) form->marks()->undoAction()->trigger();
    form->marks()->saveMarks();
    QVERIFY(buttonNamed(*form, "ClearMarksButton")->isEnabled());
    form->caseController()->loadCase(
        write("next.tnw", "Dogs: Rex; Fido\r\nCats: Tom; Tib\r\nToys: Ball; Bone"));
    for (const char* name : {"UndoButton", "RedoButton", "ClearMarksButton"})
        QVERIFY2(!buttonNamed(*form, name)->isEnabled(), name);
    const auto kept = [&] {
        form->marks()->saveMarks();
        return MarksStore(MarksController::folder())
            .load(sample)
            .board.userMark(normalised({0, 0, 1, 0}));
    };
    QTest::mouseClick(buttonNamed(*form, "ClearMarksButton"), Qt::LeftButton);
    QCOMPARE(kept(), Mark::O);
    QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(kept(), Mark::O);
}

void TstSession::hintLineAfterward_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("undo") << "undo";
    QTest::newRow("a mark") << "mark";
    QTest::newRow("Setup Grid") << "setup";
    QTest::newRow("Load") << "load";
}

// The hint line speaks of the step just made, on the grid as it shows.
void TstSession::hintLineAfterward() {
    QFETCH(QString, then);
    auto form = shownForm();
    form->caseController()->loadCase(write("puzzle.tnwp", PuzzleFile));
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    waitForVerdict(*form);
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QLabel* line = cluesOf(*form)->hintText();
    QCOMPARE(line->text(), QStringLiteral("The solution is on the grid."));
    if (then == "undo") {
        QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->marks()->board()->isEmpty());
    } else if (then == "mark") {
        form->marks()->markCell(1, 1, Mark::Blank);
    } else if (then == "setup") {
        QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    } else {
        form->caseController()->loadCase(write("case.tnw", "A: a; b\r\nB: a; b\r\nC: a; b"));
    }
    QCOMPARE(line->text(), QString());
}

QTEST_MAIN(TstSession)
#include "tst_session.moc"
