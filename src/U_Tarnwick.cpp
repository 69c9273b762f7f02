#include "U_Tarnwick.h"

#include "KestroUtils.h"
#include "platform/Dialogs.h"
#include "platform/Scaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>

#ifndef TARNWICK_ABOUT_URL
#define TARNWICK_ABOUT_URL ""
#endif


TCellSizes SizeCells(TCanvas& canvas, int L, long long cells, int gridWidth) {
    const QString X = QStringLiteral("X");
    TCellSizes s;
    const auto fit = [&] {
        s.Heading = static_cast<long long>(canvas.TextWidth(X)) * L;
        s.Cell = (gridWidth - s.Heading) / cells;
    };
    fit();
    if (s.Cell > 36) s.Cell = 36;
    // Entered while the text is taller than a cell, but goes on while it is
    // as tall: the cap does not apply once shrinking has begun.
    if (canvas.TextHeight(X) > s.Cell) {
        for (;;) {
            canvas.Font.Size -= 1;
            fit();
            if (canvas.TextHeight(X) < s.Cell) break;
            if (canvas.Font.Size <= 8) break;
        }
    }
    return s;
}

namespace {
const QString& ItemOf(const tVarrec& v, int j) {
    static const QString none;
    return j < static_cast<int>(v.Items.size()) ? v.Items[j] : none;
}

void RefuseTooLarge(int N, int M) {
    ShowMessage(QStringLiteral("The grid is too large to show: with %1 categories of %2 items "
                               "its cells would be smaller than one pixel.")
                    .arg(N)
                    .arg(M));
}
} // namespace

TForm1::TForm1(const QString& startupCase, int pixelsPerInch, QWidget* parent)
    : QWidget(parent), ppi_(pixelsPerInch > 0 ? pixelsPerInch : ScreenPixelsPerInch()),
      startupCase_(startupCase) {
    CreateControls();
    FormCreate();
}

TForm1::~TForm1() = default;

int TForm1::S(int designPx) const {
    return ScaleDesign(designPx, ppi_);
}

void TForm1::FormCreate() {
    GridSize = QPoint(StringGrid1->Width(), StringGrid1->Height());
    ExeDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Loading = false;
    // A case named on the command line, or else the sample beside the
    // program when there is one.
    if (!startupCase_.isEmpty()) {
        if (QFileInfo(startupCase_).isFile()) {
            LoadCase(startupCase_);
            return;
        }
        ShowMessage(QStringLiteral("The case file \"%1\" was not found.").arg(startupCase_));
    }
    const QString sample = ExeDir + TitleLbl->text() + QStringLiteral(".tnw");
    if (QFileInfo(sample).isFile()) LoadCase(sample);
}

// Showing counts as the first activation: a window manager may show the
// window without activating it, and the grid must not depend on that.
void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormActivate();
}

void TForm1::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm1::FormActivate() {
    // Only the first activation prepares the drawing font. Doing it on every
    // activation would undo the size that sizing chose, so the grid would draw
    // large text in small cells; and the unsaved-text flag is not touched.
    if (LabelFont) return;
    LabelFont.emplace();
    TCanvas& canvas = StringGrid1->Canvas();
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Style = fsBold;
    canvas.Brush.Color = clBtnFace;
    canvas.Font.Size = 11;
    LabelFont->Assign(canvas.Font);
}

void TForm1::StaticText1Click() {
    QUrl url(QStringLiteral(TARNWICK_ABOUT_URL));
    if (url.isEmpty()) {
        QString page = ExeDir + QStringLiteral("about.html");
        if (!QFileInfo::exists(page))
            page = ExeDir + QStringLiteral("../share/tarnwick/about.html");
        url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    }
    QDesktopServices::openUrl(url); // a failure is not reported
}

void TForm1::SetupBtn1Click() {
    const int newVars = NbrvarsEdt->Value(), newVals = NbrValsEdt->Value();
    // Fewer would divide by zero or build a negative grid.
    if (newVars < 2 || newVals < 1) {
        ShowMessage(
            QStringLiteral("A grid needs at least 2 categories with at least 1 item each."));
        return;
    }
    const int oldVars = NbrVars, oldVals = NbrVals;
    NbrVars = newVars;
    NbrVals = newVals;
    bool tooLarge = false;
    if (!MakeVars(&tooLarge)) {
        if (tooLarge) { // a refused grid changes nothing
            NbrVars = oldVars;
            NbrVals = oldVals;
        }
        return;
    }
    const int N = NbrVars, M = NbrVals;
    StringGrid1->SetVisible(true);
    StringGrid1->SetColCount((N - 1) * M + 1);
    StringGrid1->SetRowCount(StringGrid1->ColCount());
    for (int j = 0; j < M; ++j)
        StringGrid1->SetCells(1 + j, 0, ItemOf(Vars[0], j));
    for (int k = 2; k < N; ++k)
        for (int j = 0; j < M; ++j)
            StringGrid1->SetCells((k - 1) * M + 1 + j, 0, ItemOf(Vars[k], j));
    for (int j = 0; j < M; ++j)
        StringGrid1->SetCells(0, 1 + j, ItemOf(Vars[1], j));
    for (int k = 2; k < N; ++k)
        for (int j = 0; j < M; ++j)
            StringGrid1->SetCells(0, (N - k) * M + 1 + j, ItemOf(Vars[k], j));
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
        for (int r = 1; r < StringGrid1->RowCount(); ++r)
            StringGrid1->SetCells(c, r, QStringLiteral(" "));
    FitGridToCells(StringGrid1);
}

bool TForm1::MakeVars(bool* tooLarge) {
    const int N = NbrVars, M = NbrVals;
    const int Count = Memo1->LinesCount();
    if (Count < N) {
        ShowMessage(QStringLiteral("%1 variables must be defined before proceeding").arg(N));
        return false;
    }
    // 64 bits: the editors have no bounds. A cell needs a pixel of width, so
    // more cells than pixels can never fit; refusing here also keeps huge
    // counts from allocating items.
    const long long cells = static_cast<long long>(N - 1) * M;
    if (cells > GridSize.x()) {
        *tooLarge = true;
        RefuseTooLarge(N, M);
        return false;
    }
    // Parsed into a copy, so that a refused grid leaves Vars as it was.
    std::vector<tVarrec> vars = Vars;
    vars.resize(static_cast<size_t>(N));
    int L = 0;
    for (int i = 0; i < N; ++i)
        ParseCaseLine(Memo1->Lines(i), M, vars[i], L);

    TCanvas& canvas = StringGrid1->Canvas();
    const TFont before = canvas.Font;
    // Sizing always starts from the designed font, whatever an earlier
    // sizing or a repaint left on the canvas.
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Style = fsBold;
    canvas.Font.Size = 11;
    canvas.Font.Escapement = 0;
    const TCellSizes sizes = SizeCells(canvas, L, cells, GridSize.x());
    if (sizes.Cell < 1) {
        canvas.Font = before;
        *tooLarge = true;
        RefuseTooLarge(N, M);
        return false;
    }
    Vars = std::move(vars);
    const int V = static_cast<int>(sizes.Cell), H = static_cast<int>(sizes.Heading);
    StringGrid1->SetDefaultColWidth(V);
    StringGrid1->SetDefaultRowHeight(V);
    StringGrid1->SetRowHeights(0, H);
    StringGrid1->SetColWidths(0, StringGrid1->RowHeights(0));
    if (!LabelFont) LabelFont.emplace();
    LabelFont->Assign(canvas.Font);
    StringGrid1->SetVisible(false);
    return true;
}
