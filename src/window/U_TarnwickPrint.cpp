// "Print Grid...": one job of one page with one, two or four copies.

#include "U_Tarnwick.h"

#include "UPrintgrid.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

void TForm1::PrintBtnClick() {
    // A hidden grid, or the designed empty one, would print empty frames.
    if (!StringGrid1->Visible() || Vars.empty()) {
        ShowMessage(QStringLiteral("Press Setup Grid first: there is no grid to print."));
        return;
    }
    if (!PrintDialog1.Execute()) return;
    const int W = Printer().PageWidth();
    const int H = Printer().PageHeight();
    if (!Printer().BeginDoc()) {
        ShowMessage(QStringLiteral("The print job could not be started."));
        return;
    }
    for (const TPrintBox& box : PrintBoxes(LayoutGrp->ItemIndex(), W, H)) {
        if (!Printgrid(StringGrid1, box.Left, box.Top, box.Side, box.Side)) {
            // Never leave a half-open job behind.
            Printer().Abort();
            ShowMessage(QStringLiteral("Printing failed, so the print job was abandoned."));
            return;
        }
    }
    Printer().EndDoc();
}
