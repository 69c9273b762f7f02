// Printing: the layouts' boxes, the fitting arithmetic, and real jobs into
// PDF files through the real print dialog, checked by rasterizing them.

#include "TestUtil.h"
#include "UPrintgrid.h"
#include "platform/Printer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using Boxes = std::vector<TPrintBox>;
// Lets QVariant carry a Boxes value, which addColumn<Boxes> and QFETCH in the layouts test depend
// on.
Q_DECLARE_METATYPE(Boxes)

namespace {
// Three categories of two items, matching the 3 and 2 that printToPdf passes to SetUp with it.
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

} // namespace

// PrintBoxes and PrintRect are first checked on plain numbers. printToPdf then uses the same two
// functions to predict where the ink must lie, so its pixel checks mean something only while the
// layouts and printRect tests pass.
class TstPrint : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void printRect_data();
    void printRect();
    void noJobMessage();
    void printToPdf_data();
    void printToPdf();
    void cancelPrintsNothing();
};

// A box is left, top and side. The sheet is cut into equal parts, one per copy; the margin is a
// tenth of a part's shorter side and the box eight tenths of it. Two copies on 4800 x 6600 get
// parts 3300 high: margin 330, side 2640, and the second box starts at 3300 + 330 = 3630.
void TstPrint::layouts_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<Boxes>("boxes");
    QTest::newRow("one, portrait") << 0 << 4800 << 6600 << Boxes{{480, 480, 3840}};
    QTest::newRow("one, landscape") << 0 << 6600 << 4800 << Boxes{{480, 480, 3840}};
    QTest::newRow("two, portrait: stacked")
        << 1 << 4800 << 6600 << Boxes{{330, 330, 2640}, {330, 3630, 2640}};
    QTest::newRow("two, landscape: side by side")
        << 1 << 6600 << 4800 << Boxes{{330, 330, 2640}, {3630, 330, 2640}};
    QTest::newRow("two, square counts as landscape")
        << 1 << 5000 << 5000 << Boxes{{250, 250, 2000}, {2750, 250, 2000}};
    QTest::newRow("four, portrait")
        << 2 << 4800 << 6600
        << Boxes{{240, 240, 1920}, {2640, 240, 1920}, {240, 3540, 1920}, {2640, 3540, 1920}};
    QTest::newRow("four, landscape")
        << 2 << 6600 << 4800
        << Boxes{{240, 240, 1920}, {3540, 240, 1920}, {240, 2640, 1920}, {3540, 2640, 1920}};
    // Multiplying first: 4805 * 8 div 10 = 3844, not 480 * 8.
    QTest::newRow("one, 4805 x 6601") << 0 << 4805 << 6601 << Boxes{{480, 480, 3844}};
    // Halving truncates before the margin is added: 4805 div 2 = 2402, so the side is 2402 * 8 div
    // 10 = 1921 and the second column starts at 2402 + 240 = 2642.
    QTest::newRow("four, 4805 x 6601")
        << 2 << 4805 << 6601
        << Boxes{{240, 240, 1921}, {2642, 240, 1921}, {240, 3540, 1921}, {2642, 3540, 1921}};
    // A layout number outside 0 to 2 gives an empty list, not a default layout.
    QTest::newRow("no layout chosen") << -1 << 4800 << 6600 << Boxes{};
    QTest::newRow("unknown layout") << 3 << 4800 << 6600 << Boxes{};
}

// The whole vectors are compared, so the order of the boxes counts as well as their places.
void TstPrint::layouts() {
    QFETCH(int, layout);
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(Boxes, boxes);
    QVERIFY(PrintBoxes(layout, W, H) == boxes);
}

// The smaller of the two ratios of box to bitmap scales both directions. In the first row 3840 /
// 480 = 8 beats 3840 / 320 = 12, so the height is 320 * 8 = 2560 and the bottom 480 + 2560 = 3040.
void TstPrint::printRect_data() {
    QTest::addColumn<QList<int>>("args"); // box, bitmap, page, offsets
    QTest::addColumn<QRect>("dest");      // left, top, right, bottom as a QRect's corners
    // A 478 x 318 grid gives a 480 x 320 bitmap: scale 8, not centred.
    QTest::newRow("fits, touches the right edge")
        << QList<int>{480, 480, 3840, 3840, 480, 320, 4800, 6600, 100, 100}
        << QRect(QPoint(480, 480), QPoint(4320, 3040));
    // 6600 - 400 < 3630 + 2640: the height is cut to 2570 and decides.
    QTest::newRow("height clamped to 2570")
        << QList<int>{330, 3630, 2640, 2640, 480, 640, 4800, 6600, 0, 400}
        << QRect(QPoint(330, 3630), QPoint(330 + 1927, 6200));
    // The mirror case: 6600 - 400 - 3630 leaves a width of 2570, the scale is 2570 / 640, and the
    // height becomes 480 * 2570 / 640 = 1927 after truncation.
    QTest::newRow("width clamped to 2570")
        << QList<int>{3630, 330, 2640, 2640, 640, 480, 6600, 4800, 400, 0}
        << QRect(QPoint(3630, 330), QPoint(6200, 330 + 1927));
    // Here 3560 + 2640 = 6200, just what 6600 - 400 allows, so the full side stays: 2640 / 640 =
    // 4.125 and 480 * 4.125 = 1980.
    QTest::newRow("reaching the limit exactly changes nothing")
        << QList<int>{330, 3560, 2640, 2640, 480, 640, 4800, 6600, 0, 400}
        << QRect(QPoint(330, 3560), QPoint(330 + 1980, 6200));
    // 3840 / 21 * 21 falls just short of 3840 and is truncated.
    QTest::newRow("21 x 10 loses a unit")
        << QList<int>{480, 480, 3840, 3840, 21, 10, 10000, 10000, 0, 0}
        << QRect(QPoint(480, 480), QPoint(480 + 3839, 480 + 1828));
    QTest::newRow("480 x 320 exact") << QList<int>{0, 0, 3840, 3840, 480, 320, 10000, 10000, 0, 0}
                                     << QRect(QPoint(0, 0), QPoint(3840, 2560));
}

void TstPrint::printRect() {
    QFETCH(QList<int>, args);
    QFETCH(QRect, dest);
    const TRect r = PrintRect(args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                              args[7], args[8], args[9]);
    // The QRect only carries four numbers. Built from two points it counts the right and bottom
    // edges as inside, so its width() would be one more than Right - Left.
    QCOMPARE(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)), dest);
}

// Outside a print job Printgrid must return false and show its message once. The length and the
// single carriage return without a line feed pin the exact text, which an editor's clean-up of
// line ends could change unnoticed.
void TstPrint::noJobMessage() {
    auto form = ShownForm();
    ModalAnswerer answer;
    QVERIFY(!Printer().Printing());
    QVERIFY(!Printgrid(form->StringGrid1, 0, 0, 100, 100));
    QCOMPARE(answer.texts, QStringList{NoJobMessage});
    QCOMPARE(NoJobMessage.size(), 88);
    QCOMPARE(NoJobMessage.count('\r'), 1);
    QVERIFY(!NoJobMessage.contains('\n'));
    QVERIFY(NoJobMessage.startsWith("Program must call \"Begindoc\" before \"Printgrid\" \r"));
}

void TstPrint::printToPdf_data() {
    QTest::addColumn<int>("layout");
    QTest::newRow("1 copy") << 0;
    QTest::newRow("2 copies") << 1;
    QTest::newRow("4 copies") << 2;
}

// A real click on "Print Grid...", answered in Qt's own print dialog with
// "Print to File (PDF)".
void TstPrint::printToPdf() {
    // The row's number serves twice: as the index of the radio button to click and as the layout
    // given to PrintBoxes. The buttons must therefore keep the order 1, 2, 4 copies.
    QFETCH(int, layout);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    auto form = ShownForm();
    SetUp(*form, Sample, 3, 2);
    QTest::qWait(20); // let the grid paint
    form->LayoutGrp->findChildren<QRadioButton*>()[layout]->click();
    // Set before the click, so that the job started from the dialog writes into the temporary
    // folder, where the checks below look for it.
    Printer().Device().setOutputFileName(pdf);
    // A QVERIFY that fails in here leaves only the lambda; the test function itself runs on to its
    // next check.
    DialogAnswerer answer([](QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        QVERIFY(box);
        box->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(form->PrintBtn, Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(!Printer().Printing());
    QVERIFY(QFile::exists(pdf));

    // All copies share one sheet, so even four copies must give a single page.
    QVERIFY(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(!f.readAll().contains("DCTDecode"), "the grid must not be stored as JPEG");

    // Rasterize the sheet at 150 dpi and find each copy's gray frame and the
    // grid's first heavy line where the boxes and the scale put them.
    RunTool("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, dir.filePath("page")});
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    const int res = Printer().Device().resolution();
    const QPoint off = Printer().PrintingOffset();
    // Turns printer units into pixels of the 150 dpi image, rounding to the nearest. At 600 units
    // per inch, 480 becomes 480 * 150 / 600 = 120.
    const auto toSheet = [&](double device) { return int(device * 150 / res + 0.5); };
    // The bitmap is the grid plus two pixels, as in 478 giving 480. The loop passes this one
    // number as width and height, so the sample's grid has to be square.
    const int bmp = form->StringGrid1->GridWidth() + 2;
    const int W = Printer().PageWidth(), H = Printer().PageHeight();
    const Boxes boxes = PrintBoxes(layout, W, H);
    // Without this count an empty list would skip the loop and the test would pass unchecked.
    QCOMPARE(boxes.size(), size_t(layout == 0 ? 1 : layout == 1 ? 2 : 4));
    for (const TPrintBox& b : boxes) {
        const TRect r = PrintRect(b.Left, b.Top, b.Side, b.Side, bmp, bmp, W, H, off.x(), off.y());
        const double scale = double(r.Right - r.Left) / bmp;
        // The printing offset is added because the boxes are measured from the printable area,
        // while the image shows the whole sheet. Scanning across the middle of each edge keeps
        // clear of the frame's corners.
        const int midY = toSheet(off.y() + (r.Top + r.Bottom) / 2.0);
        const int midX = toSheet(off.x() + (r.Left + r.Right) / 2.0);
        const int left = toSheet(off.x() + r.Left), top = toSheet(off.y() + r.Top);
        // Left frame line: white before, gray from the box's left edge.
        QVERIFY(qGray(page.pixel(left - 2, midY)) > 240);
        // Rounding may move the line by a pixel, so one pixel either side is accepted. The gray
        // must lie within 20 of 128, which neither white nor black does.
        bool found = false;
        for (int x = left - 1; x <= left + 1 && !found; ++x)
            found = qAbs(qGray(page.pixel(x, midY)) - 128) < 20;
        QVERIFY2(found, qPrintable(QString("no gray line at x = %1").arg(left)));
        found = false;
        for (int y = top - 1; y <= top + 1 && !found; ++y)
            found = qAbs(qGray(page.pixel(midX, y)) - 128) < 20;
        QVERIFY2(found, qPrintable(QString("no gray line at y = %1").arg(top)));
        // The heavy line right of the headings: bitmap column 2 + 90.
        const int heavy = toSheet(off.x() + r.Left + (2 + 90) * scale);
        QVERIFY(qGray(page.pixel(heavy, midY)) < 60);
    }
}

// A file name is set here too, so that a job started in spite of the cancel would leave a file to
// be found.
void TstPrint::cancelPrintsNothing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("never.pdf");
    auto form = ShownForm();
    Printer().Device().setOutputFileName(pdf);
    DialogAnswerer answer([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(form->PrintBtn, Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!Printer().Printing());
}

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
