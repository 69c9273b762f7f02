// "Print Grid..." when printing goes wrong: a job that cannot start and a
// copy that fails each say so, leave no job open and no file behind, and the
// next job prints as usual.

#include "PrintAnswer.h"
#include "TestUtil.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

// Clicks "Print Grid..." and confirms Qt's print dialog for `pdf`, then
// runs `afterOk` while the dialog is closing; gives the texts of the boxes
// shown.
QStringList print(MainWindow& form, const QString& pdf, const std::function<void()>& afterOk = {}) {
    ModalAnswerer boxes;
    DialogAnswerer answer([&](QWidget* w) {
        answerPrintToFile(w, pdf);
        if (afterOk) afterOk();
    });
    QTest::mouseClick(buttonNamed(form, "PrintBtn"), Qt::LeftButton);
    if (answer.seen != 1) QTest::qFail("the print dialog did not open once", __FILE__, __LINE__);
    return boxes.texts;
}
// A driver that takes every copy and then cannot finish the job, as one
// whose disk filled or whose connection broke at the end.
class UnfinishedEngine : public QPaintEngine {
public:
    UnfinishedEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return false; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
};

// A printer of the test's own, writing a PDF, whose driver cannot finish.
class UnfinishedPrinter : public QPrinter {
public:
    UnfinishedPrinter() {
        setOutputFileName(QDir::temp().filePath(QStringLiteral("unfinished.pdf")));
    }
    QPaintEngine* paintEngine() const override { return &engine_; }

private:
    mutable UnfinishedEngine engine_;
};
} // namespace

class TstPrintFail : public QObject {
    Q_OBJECT
private slots:
    void jobCannotStart();
    void jobCannotFinish();
    void copyFails_data();
    void copyFails();
};

// The dialog accepts a file in a folder that is gone by the time the job
// opens, as on a stick pulled out meanwhile: the PDF cannot be created.
void TstPrintFail::jobCannotStart() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir().mkpath(folder));
    const QString pdf = folder + "/grid.pdf";
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    const QStringList texts = print(*form, pdf, [&] { QDir(folder).removeRecursively(); });
    QCOMPARE(texts, QStringList{"The print job could not be started."});
    QVERIFY(!form->printing()->printing());
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!QFile::exists(folder));
}

// Every copy went on the page, but the job could not be closed: nothing
// was printed, and the window says so rather than nothing.
void TstPrintFail::jobCannotFinish() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    Printing printing([] { return std::make_unique<UnfinishedPrinter>(); }, form.get());
    ModalAnswerer boxes;
    DialogAnswerer answer([&](QWidget* w) { answerPrintToFile(w, pdf); });
    printing.printGrid(QStringLiteral("Three friends"), session(*form)->picture(), {}, 1);
    QCOMPARE(answer.seen, 1);
    QCOMPARE(boxes.texts, QStringList{"Printing \"Three friends\" failed: the job could not be "
                                      "finished, so nothing was printed."});
    QVERIFY(!printing.printing());
    QVERIFY(!QFile::exists(pdf));
}

void TstPrintFail::copyFails_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("good"); // copies printed before the failing one
    QTest::newRow("1 copy, it fails") << 0 << 0;
    QTest::newRow("2 copies, the first fails") << 1 << 0;
    QTest::newRow("2 copies, the second fails") << 1 << 1;
    QTest::newRow("4 copies, the third fails") << 2 << 2;
    QTest::newRow("4 copies, the last fails") << 2 << 3;
}

// The job was open and its file half written when the copy failed.
void TstPrintFail::copyFails() {
    QFETCH(int, layout);
    QFETCH(int, good);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    layoutGroup(*form)->findChildren<QRadioButton*>()[layout]->click();
    form->printing()->failNextJobAfter(good);
    QCOMPARE(print(*form, pdf), QStringList{"Printing failed, so the print job was abandoned."});
    QVERIFY(!form->printing()->printing());
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // Nothing of the abandoned job stays in the way of the next.
    QCOMPARE(print(*form, pdf), QStringList());
    QVERIFY(!form->printing()->printing());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().trimmed().endsWith("%%EOF"));
}

QTEST_MAIN(TstPrintFail)
#include "tst_printfail.moc"
