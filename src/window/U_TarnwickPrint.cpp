// "Print Grid...": one job of one page with one, two or four copies.

#include "U_Tarnwick.h"

#include "UPrintgrid.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QFontMetrics>
#include <algorithm>
#include <functional>

namespace {
// One job: the dialog, then `page` draws on the open job; a failure
// abandons the job, never leaving it half open.
void PrintJob(TPrintDialog& dialog, const std::function<bool(int W, int H)>& page) {
    if (!dialog.Execute()) return;
    const int W = Printer().PageWidth();
    const int H = Printer().PageHeight();
    if (!Printer().BeginDoc()) {
        ShowMessage(QStringLiteral("The print job could not be started."));
        return;
    }
    if (!page(W, H)) {
        Printer().Abort();
        ShowMessage(QStringLiteral("Printing failed, so the print job was abandoned."));
        return;
    }
    Printer().EndDoc();
}
} // namespace

void TForm1::PrintBtnClick() {
    // A hidden grid, or the designed empty one, would print empty frames.
    if (!StringGrid1->Visible() || Vars.empty()) {
        ShowMessage(QStringLiteral("Press Setup Grid first: there is no grid to print."));
        return;
    }
    PrintJob(PrintDialog1, [this](int W, int H) {
        for (const TPrintBox& box : PrintBoxes(LayoutGrp->ItemIndex(), W, H))
            if (!Printgrid(StringGrid1, box.Left, box.Top, box.Side, box.Side)) return false;
        return true;
    });
}

void TForm1::PrintKey(const GridPicture& key, const CellMarks& marks, const QStringList& table) {
    PrintJob(PrintDialog1, [&](int W, int H) {
        int below = 0; // the lowest copy's bottom edge
        bool ok = true;
        for (const TPrintBox& box : PrintBoxes(LayoutGrp->ItemIndex(), W, H)) {
            ok = ok && PrintPicture(key, marks, box.Left, box.Top, box.Side, box.Side);
            below = std::max(below, box.Top + box.Side);
        }
        // The table in a fixed-width font at 10 points, under the copies when it
        // fits, else on a page of its own.
        QPainter* p = Printer().Canvas().Painter();
        if (ok && p) {
            Printer().Canvas().DrawQueued();
            QFont f(QStringLiteral("Liberation Mono"));
            f.setPixelSize(Printer().Device().resolution() * 10 / 72);
            p->setFont(f);
            p->setPen(Qt::black);
            const int lineHeight = QFontMetrics(f, &Printer().Device()).lineSpacing();
            const int needed = lineHeight * static_cast<int>(table.size() + 1);
            int y = below + lineHeight;
            if (y + needed > H) {
                ok = Printer().Device().newPage();
                y = lineHeight;
            }
            for (const QString& line : table)
                p->drawText(W / 10, y += lineHeight, line);
            ok = ok && !Printer().Failed();
        }
        return ok;
    });
}
