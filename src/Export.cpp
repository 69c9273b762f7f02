/*
 * Turns the command line into a TCommandLine and carries out exports with a form that is never
 * shown. RunsHeadless works on the raw arguments, so it can be asked before an application object
 * exists. ParseCommandLine does all the validation, and RunExport relies on it for a known
 * extension, paper and copy count, and for a single file unless the output is a PDF. RunExport
 * puts each case in turn through the same form and grid, then draws that grid as pixels, SVG or
 * PDF vectors. The target file is replaced only by the final commit, so every earlier return
 * leaves it as it was.
 */
#include "Export.h"

#include "UPrintgrid.h"
#include "U_Tarnwick.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {
// The order is shared with `ids` in PaperSize: a new name needs its size at the same index there.
const QStringList Papers = {"A4", "Letter", "Legal", "A3", "A5"};

// The name must be one of Papers, since indexOf gives -1 for any other; ParseCommandLine refuses
// those.
QPageSize PaperSize(const QString& name) {
    static const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                                QPageSize::A3, QPageSize::A5};
    return QPageSize(ids[Papers.indexOf(name)]);
}

void Complain(const QString& what, const QString& why) {
    QString line = QStringLiteral("tarnwick: %1: %2\n").arg(what, why);
    // A carriage return would move a terminal's cursor back and let the rest overwrite the start
    // of the line.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// One copy as vectors: the printed bitmap's geometry (a two-pixel gray
// frame on the left and top, the cells from (2, 2)) stretched into `dest`.
void DrawVectorCopy(QPainter& p, TStringGrid* grid, const TRect& dest, int bmpW, int bmpH) {
    p.save();
    p.translate(dest.Left, dest.Top);
    // From here on units are bitmap pixels: a 302 pixel wide bitmap in a 604 wide `dest` is drawn
    // at scale 2. The two factors can differ slightly because PrintRect truncates width and height
    // separately.
    p.scale(double(dest.Right - dest.Left) / bmpW, double(dest.Bottom - dest.Top) / bmpH);
    TCanvas frame;
    frame.SetPainter(&p);
    frame.Pen.Width = 2;
    DrawPrintFrame(frame, bmpW, bmpH);
    frame.SetPainter(nullptr);
    // Applied after the scaling, so the shift grows with the copy and the cells begin just inside
    // the frame.
    p.translate(2, 2);
    grid->PaintTo(&p);
    // Undoes the shift and scale, so that the next copy on the page starts from page coordinates
    // again.
    p.restore();
}
} // namespace

// The first option that is not Qt's decides: "--export" gives true, while "-style fusion case.tnw"
// skips two arguments, passes over the file name and gives false.
bool RunsHeadless(int argc, char** argv) {
    // Qt's own options for the window; any other option is ours, and a
    // mistaken one must be reported without a display too.
    static const char* const windowOptions[] = {"-platform",
                                                "-platformtheme",
                                                "-platformpluginpath",
                                                "-plugin",
                                                "-display",
                                                "-style",
                                                "-stylesheet",
                                                "-reverse",
                                                "-session",
                                                "-geometry",
                                                "-qwindowgeometry",
                                                "-qwindowtitle",
                                                "-qwindowicon",
                                                "-name",
                                                "-title",
                                                "-widgetcount"};
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (a[0] != '-') continue;
        // Qt accepts its options with one dash or two, so "--style" is compared as "-style".
        const char* bare = a[1] == '-' ? a + 1 : a;
        const bool windowOption = std::any_of(std::begin(windowOptions), std::end(windowOptions),
                                              [&](const char* o) { return !std::strcmp(bare, o); });
        if (!windowOption) return true;
        ++i; // most take a value; a flag then only skips a case file's check
    }
    return false;
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prepares blank solving grids for logic-grid puzzles."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOpt(
        QStringLiteral("export"),
        QStringLiteral("Write the grids to OUT without a window; .png, .svg or .pdf."),
        QStringLiteral("OUT"));
    const QCommandLineOption copies(QStringLiteral("copies"),
                                    QStringLiteral("Copies per PDF page: 1, 2 or 4."),
                                    QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("PDF paper: A4, Letter, Legal, A3 or A5."),
                                   QStringLiteral("SIZE"), QStringLiteral("A4"));
    const QCommandLineOption landscape(QStringLiteral("landscape"),
                                       QStringLiteral("Turn the PDF page sideways."));
    parser.addOptions({exportOpt, copies, paper, landscape});
    parser.addPositionalArgument(QStringLiteral("CASEFILE"),
                                 QStringLiteral("A case file: one to open, or those to export."),
                                 QStringLiteral("[CASEFILE...]"));
    TCommandLine line;
    // Fills the captured `line` and returns a copy, so that each refusal below is a single return.
    const auto usage = [&](const QString& why) {
        line.Mode = TCommandLine::Usage;
        line.Text = why;
        return line;
    };
    // Unlike process(), parse() neither prints nor exits, which leaves the output and the exit
    // status to the caller.
    if (!parser.parse(arguments)) return usage(parser.errorText());
    // Help and version come before the other checks, so "--help --copies 3" still shows the help.
    // An unknown option has already been refused above.
    if (parser.isSet(help)) {
        line.Mode = TCommandLine::Help;
        line.Text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.Mode = TCommandLine::Version;
        return line;
    }
    line.Files = parser.positionalArguments();
    if (!parser.isSet(exportOpt)) {
        // Asks isSet rather than the values, because copies and paper have defaults and would look
        // given every time.
        if (parser.isSet(copies) || parser.isSet(paper) || parser.isSet(landscape))
            return usage(QStringLiteral("--copies, --paper and --landscape go with --export"));
        if (line.Files.size() > 1) return usage(QStringLiteral("only one case file can be opened"));
        return line;
    }
    line.Mode = TCommandLine::Export;
    line.Out = parser.value(exportOpt);
    // Only the part after the last dot counts, in any case: "grid.v2.PDF" gives "pdf".
    const QString ext = QFileInfo(line.Out).suffix().toLower();
    if (ext != QLatin1String("png") && ext != QLatin1String("svg") && ext != QLatin1String("pdf"))
        return usage(
            QStringLiteral("%1: unknown output format; use .png, .svg or .pdf").arg(line.Out));
    if (line.Files.isEmpty()) return usage(QStringLiteral("no case file to export"));
    if (ext != QLatin1String("pdf") && line.Files.size() > 1)
        return usage(QStringLiteral("a PNG or SVG export takes one case file"));
    bool ok = false;
    line.Copies = parser.value(copies).toInt(&ok);
    if (!ok || (line.Copies != 1 && line.Copies != 2 && line.Copies != 4))
        return usage(QStringLiteral("--copies takes 1, 2 or 4"));
    // The match is exact, so "a4" is refused.
    const qsizetype p = Papers.indexOf(parser.value(paper));
    if (p < 0) return usage(QStringLiteral("--paper takes A4, Letter, Legal, A3 or A5"));
    line.Paper = Papers[p];
    line.Landscape = parser.isSet(landscape);
    return line;
}

int RunExport(const TCommandLine& line) {
    QStringList messages;
    // Installed before the form exists, because its constructor may already load a case and report
    // on it. From here an empty list means that the form had nothing to complain about.
    SetMessageSink([&messages](const QString& m) { messages << m; });
    // The window's own handlers build and draw each grid, at 96 dpi.
    TForm1 form(QString(), 96);
    // Normally showEvent does this; as this form is never shown, the drawing font has to be
    // prepared by hand.
    form.FormActivate();
    messages.clear(); // whatever the sample beside the program said

    QSaveFile out(line.Out);
    if (!out.open(QIODevice::WriteOnly)) {
        Complain(line.Out, out.errorString());
        return 1;
    }
    const QString ext = QFileInfo(line.Out).suffix().toLower();
    // The order of declaration matters on an early return: the painter goes first, then the writer
    // it paints on, then the file that the writer fills.
    std::unique_ptr<QPdfWriter> pdf;
    QPainter page;
    TStringGrid* grid = form.StringGrid1;
    for (const QString& file : line.Files) {
        const QFileInfo info(file);
        if (!info.exists() || info.isDir()) {
            Complain(file, info.isDir() ? QStringLiteral("is a folder, not a case file")
                                        : QStringLiteral("no such file"));
            return 1;
        }
        form.LoadCase(file);
        // A case that failed to load is not set up. Any message ends the export, so the list is
        // empty again for each following file and the first entry belongs to this one.
        if (messages.isEmpty()) form.SetupBtn1Click();
        if (!messages.isEmpty()) {
            Complain(file, messages.constFirst());
            return 1;
        }
        // Read after the setup, since each case gives the grid its own size.
        const int gw = grid->GridWidth(), gh = grid->GridHeight();
        if (ext == QLatin1String("png")) {
            if (!grid->ShownImage().copy(0, 0, gw, gh).save(&out, "PNG")) {
                Complain(line.Out, out.errorString());
                return 1;
            }
        } else if (ext == QLatin1String("svg")) {
            QBuffer buffer;
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(QSize(gw, gh));
            svg.setViewBox(QRect(0, 0, gw, gh));
            svg.setResolution(96);
            svg.setTitle(form.TitleLbl->text());
            QPainter p(&svg);
            grid->PaintTo(&p);
            // The generator writes out the document when painting ends, so the buffer is complete
            // only after this.
            p.end();
            // Sized in pixels, as a picture for a web page is expected to be.
            QByteArray xml = buffer.data();
            // Qt states the size in millimetres: at 96 dpi a 960 pixel side appears as 254mm and
            // is put back as 960px. The size stands in the opening svg tag, so searching the first
            // 2048 bytes is enough; without a match the text stays as it is.
            static const QRegularExpression mm(
                QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")"));
            const QRegularExpressionMatch m = mm.match(QString::fromLatin1(xml.left(2048)));
            if (m.hasMatch())
                xml.replace(
                    m.captured().toLatin1(),
                    QStringLiteral(R"(width="%1px" height="%2px")").arg(gw).arg(gh).toLatin1());
            if (out.write(xml) != xml.size()) {
                Complain(line.Out, out.errorString());
                return 1;
            }
        } else {
            // The first case creates the writer and its first page; each later case adds one page
            // to the same document.
            if (!pdf) {
                // The layout the print dialog starts from for a PDF.
                QPrinter printer(QPrinter::HighResolution);
                // This printer only supplies a page layout with its margins; nothing is painted on
                // it.
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setPageSize(PaperSize(line.Paper));
                printer.setPageOrientation(line.Landscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
                pdf = std::make_unique<QPdfWriter>(&out);
                pdf->setResolution(600);
                pdf->setPageLayout(printer.pageLayout());
                pdf->setCreator(QStringLiteral("Tarnwick"));
                page.begin(pdf.get());
            } else {
                pdf->newPage();
            }
            // W and H cover the printable area, and its left and top are the margins. The
            // painter's origin already lies at the margin corner, so the boxes are not shifted;
            // PrintRect uses the margins only as a distance to keep from the far edges.
            const QRect area = pdf->pageLayout().paintRectPixels(pdf->resolution());
            const int W = area.width(), H = area.height();
            // Turns 1, 2 and 4 copies into the layout numbers 0, 1 and 2.
            const int layout = line.Copies == 1 ? 0 : line.Copies == 2 ? 1 : 2;
            for (const TPrintBox& b : PrintBoxes(layout, W, H)) {
                const TRect dest = PrintRect(b.Left, b.Top, b.Side, b.Side, gw + 2, gh + 2, W, H,
                                             area.left(), area.top());
                DrawVectorCopy(page, grid, dest, gw + 2, gh + 2);
            }
        }
    }
    // Ending the painter writes the closing parts of the PDF, so it must come before the commit.
    // For PNG and SVG this painter was never begun.
    if (page.isActive()) page.end();
    // The commit also fails when an earlier write to the file did, which catches errors from the
    // PDF writer that were not checked on the way.
    if (!out.commit()) {
        Complain(line.Out, out.errorString());
        return 1;
    }
    return 0;
}
