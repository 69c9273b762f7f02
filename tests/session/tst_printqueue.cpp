// Prints from the window to a real print queue, the private one that
// print_queue.sh starts as the default: each job carries the case's or the
// puzzle's title as its name; a queue that refuses jobs, a stopped printer
// and a service stopped while the dialog is open each say so; and the
// window tests' way of answering the dialog leaves the queue alone.

#include "PrintAnswer.h"
#include "TestUtil.h"

#include <QDialogButtonBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <signal.h>

namespace {
const QByteArray Friends = "# Three friends\nName: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\n"
                           "Age: 20; 30; 40\nClues:\nAnn = Ayr\nBob = 30\nCy = Cork\n"
                           "Ann < Bob in Age\nAnn = 20\n";

QString queue() {
    return qEnvironmentVariable("TARNWICK_TEST_QUEUE");
}

QString tool(const QString& program, const QStringList& args) {
    return runTool(program, args);
}

// Every job the queue has had, done or waiting.
int jobCount() {
    return tool("lpstat", {"-W", "all", "-o", queue()}).count('\n');
}

// The names of the jobs done, from the service's page log: its line for a
// job ends in the job's name, the media and the sides.
bool pageLogHas(const QString& name) {
    QFile log(qEnvironmentVariable("TARNWICK_TEST_PAGELOG"));
    return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(name);
}

// A click on `button`, answered with OK on the destination the dialog
// chose, the default queue; `whileOpen` runs before OK. The boxes' texts.
QStringList printOnQueue(MainWindow& form, const char* button,
                         const std::function<void()>& whileOpen = {}) {
    ModalAnswerer boxes;
    QString chosen;
    DialogAnswerer answer([&](QWidget* w) {
        chosen = printDestinations(w)->currentText();
        if (whileOpen) whileOpen();
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(buttonNamed(form, button), Qt::LeftButton);
    if (answer.seen != 1) QTest::qFail("the print dialog did not open once", __FILE__, __LINE__);
    if (chosen != queue())
        QTest::qFail(qPrintable("the dialog chose " + chosen), __FILE__, __LINE__);
    return boxes.texts;
}

std::unique_ptr<MainWindow> shownGrid() {
    auto form = shownForm();
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    return form;
}
} // namespace

class TstPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void jobNamed_data();
    void jobNamed();
    void testsPrintToTheirFile();
    void queueState_data();
    void queueState();
    void serviceStopsWhileDialogOpen();

private:
    QTemporaryDir dir_;
};

void TstPrintQueue::initTestCase() {
    QVERIFY(!queue().isEmpty());
    QCOMPARE(QPrinterInfo::defaultPrinterName(), queue());
}

void TstPrintQueue::jobNamed_data() {
    QTest::addColumn<QString>("file"); // none: the window's own case
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("untitled case") << "" << QByteArray() << "PrintBtn"
                                   << "Untitled Case";
    QTest::newRow("case file") << "Three pets.tnw"
                               << QByteArray("Boys: Bob; John\nGirls: Betty; Jane\n") << "PrintBtn"
                               << "Three pets";
    QTest::newRow("puzzle sheet") << "friends.tnwp" << Friends << "PrintBtn"
                                  << "Three friends";
    QTest::newRow("answer key") << "key.tnwp" << Friends << "AnswerKeyButton"
                                << "Three friends";
}

// The queue takes the job under the title, and nothing is said.
void TstPrintQueue::jobNamed() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, button);
    QFETCH(QString, name);
    auto form = shownForm();
    if (!file.isEmpty()) {
        writeAll(dir_.filePath(file), bytes);
        form->caseController()->loadCase(dir_.filePath(file));
    }
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    form->puzzle()->checkClues();
    QTRY_VERIFY_WITH_TIMEOUT(!form->puzzle()->checking(), 60000);
    const int before = jobCount();
    QCOMPARE(printOnQueue(*form, qPrintable(button)), QStringList());
    QCOMPARE(jobCount(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(pageLogHas(" " + name + " "), 10000);
}

// The window tests answer the dialog with a file of their own: with a
// default queue there, the job still goes to the file and the queue gets
// nothing.
void TstPrintQueue::testsPrintToTheirFile() {
    const QString pdf = dir_.filePath("mine.pdf");
    auto form = shownGrid();
    const int before = jobCount();
    DialogAnswerer answer([&](QWidget* w) { answerPrintToFile(w, pdf); });
    QTest::mouseClick(buttonNamed(*form, "PrintBtn"), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(jobCount(), before);
}

void TstPrintQueue::queueState_data() {
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("says"); // how the box begins
    QTest::addColumn<int>("jobs");     // the queue's new jobs
    const QString printer = "The printer \"" + queue() + "\" ";
    // The service's own words follow: "... is not accepting jobs."
    QTest::newRow("refusing jobs")
        << "cupsreject"
        << "cupsaccept"
        << printer + "did not accept \"Untitled Case\", so nothing was printed. It said: " << 0;
    // A stopped printer takes the job and keeps it.
    QTest::newRow("stopped") << "cupsdisable"
                             << "cupsenable"
                             << printer + "is stopped: \"Untitled Case\" waits in its queue and "
                                          "prints once the printer is started again."
                             << 1;
}

void TstPrintQueue::queueState() {
    QFETCH(QString, stop);
    QFETCH(QString, start);
    QFETCH(QString, says);
    QFETCH(int, jobs);
    auto form = shownGrid();
    tool(stop, {queue()});
    const int before = jobCount();
    const QStringList texts = printOnQueue(*form, "PrintBtn");
    tool(start, {queue()});
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(says), qPrintable(texts[0]));
    QCOMPARE(jobCount(), before + jobs);
}

// Last, as the service does not come back: stopped while the dialog is
// open, the job has nowhere to go; the next dialog offers a file only.
void TstPrintQueue::serviceStopsWhileDialogOpen() {
    auto form = shownGrid();
    const QStringList texts = printOnQueue(*form, "PrintBtn", [] {
        QVERIFY(::kill(qEnvironmentVariableIntValue("TARNWICK_TEST_CUPSD"), SIGTERM) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(QPrinterInfo::availablePrinterNames().isEmpty(), 20000);
    });
    QCOMPARE(texts, QStringList{"The print service cannot be reached, so \"Untitled Case\" was "
                                "not printed. Check that it is running, then print again."});
    QVERIFY(!form->printing()->printing());

    QCOMPARE(offeredDestinations(*form), 1);
}

QTEST_MAIN(TstPrintQueue)
#include "tst_printqueue.moc"
