// "Print Grid..." when printing goes wrong: a job that cannot start and a
// copy that fails each say so, leave no job open and no file behind, and the
// next job prints as usual.

#include "TestUtil.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

// Clicks "Print Grid..." and confirms Qt's print dialog, then runs
// `afterOk` while the dialog is closing; gives the texts of the boxes shown.
QStringList print(MainWindow& form, const QString& pdf, const std::function<void()>& afterOk = {}) {
    form.printing()->printer()->setOutputFileName(pdf);
    ModalAnswerer boxes;
    DialogAnswerer answer([&](QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        QVERIFY(box);
        box->button(QDialogButtonBox::Ok)->click();
        if (afterOk) afterOk();
    });
    QTest::mouseClick(buttonNamed(form, "PrintBtn"), Qt::LeftButton);
    if (answer.seen != 1) QTest::qFail("the print dialog did not open once", __FILE__, __LINE__);
    return boxes.texts;
}
} // namespace

class TstPrintFail : public QObject {
    Q_OBJECT
private slots:
    void jobCannotStart();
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
