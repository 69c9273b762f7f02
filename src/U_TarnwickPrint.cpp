// "Print Grid...": one job of one page with one, two or four copies.

#include "U_Tarnwick.h"

#include "UPrintgrid.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

int MinInt(int A, int B) {
    return B > A ? A : B;
}

// The page is split into one, two or four cells; each copy gets a square box
// a tenth of the cell's shorter side S in from the cell's left and top, with
// a side of eight tenths of S. Eight times first, then the division, so no
// unit is lost to an early truncation.
std::vector<TPrintBox> PrintBoxes(int ItemIndex, int W, int H) {
    switch (ItemIndex) {
    case 0: {
        const int S = MinInt(W, H);
        const int m = S / 10, z = (S * 8) / 10;
        return {{m, m, z}};
    }
    case 1: {
        // A square page counts as landscape: the copies stand side by side.
        const bool wide = W >= H;
        const int S = wide ? MinInt(H, W / 2) : MinInt(W, H / 2);
        const int m = S / 10, z = (S * 8) / 10;
        if (wide) return {{m, m, z}, {W / 2 + m, m, z}};
        return {{m, m, z}, {m, H / 2 + m, z}};
    }
    case 2: {
        const int half = MinInt(W, H) / 2;
        const int m = half / 10, z = (half * 8) / 10;
        return {{m, m, z}, {W / 2 + m, m, z}, {m, H / 2 + m, z}, {W / 2 + m, H / 2 + m, z}};
    }
    default:
        return {};
    }
}

void TForm1::PrintBtnClick() {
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
