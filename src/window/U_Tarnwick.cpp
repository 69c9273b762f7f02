#include "U_Tarnwick.h"

#include "CluePanel.h"
#include "KestroUtils.h"
#include "model/CaseGrid.h"
#include "model/GridGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Scaling.h"
#include "render/GridPainter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <cmath>

#ifndef TARNWICK_ABOUT_URL
#define TARNWICK_ABOUT_URL ""
#endif

TForm1::TForm1(const QString& startupCase, int pixelsPerInch, QWidget* parent)
    : QWidget(parent), OpenUrl(&QDesktopServices::openUrl),
      ppi_(pixelsPerInch > 0 ? pixelsPerInch : ScreenPixelsPerInch()), startupCase_(startupCase) {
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
    if (!OpenUrl(url))
        ShowMessage(QStringLiteral("The About page could not be opened: %1")
                        .arg(url.isLocalFile() ? url.toLocalFile() : url.toString()));
}

void TForm1::SetupBtn1Click() {
    const int newVars = NbrvarsEdt->Value(), newVals = NbrValsEdt->Value();
    QStringList lines;
    for (int i = 0; i < Memo1->LinesCount(); ++i)
        lines << Memo1->Lines(i);
    // Sized in the grid's device pixels.
    const CaseGrid built = BuildCaseGrid(
        lines, newVars, newVals, GridSize.x(), GridFontMeasure(StringGrid1->PixelsPerInch()),
        static_cast<int>(std::lround(MaxCellPixels * StringGrid1->PixelRatio())));
    if (built.Status == CaseGrid::BadCounts || built.Status == CaseGrid::TooLarge) {
        ShowMessage(built.Message); // a refused grid changes nothing
        return;
    }
    NbrVars = newVars;
    NbrVals = newVals;
    if (built.Status != CaseGrid::Ok) {
        // No grid from items the text no longer names.
        if (built.Status == CaseGrid::NoColon) StringGrid1->SetVisible(false);
        ShowMessage(built.Message);
        return;
    }
    MakeVars(built);
    const int N = NbrVars, M = NbrVals;
    const GridGeometry geometry(N, M);
    StringGrid1->SetVisible(true);
    StringGrid1->SetColCount((N - 1) * M + 1);
    StringGrid1->SetRowCount(StringGrid1->ColCount());
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
        StringGrid1->SetCells(c, 0, HeadingText(Vars, geometry, c, 0));
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        StringGrid1->SetCells(0, r, HeadingText(Vars, geometry, 0, r));
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
        for (int r = 1; r < StringGrid1->RowCount(); ++r)
            StringGrid1->SetCells(c, r, QStringLiteral(" "));
    FitGridToCells(StringGrid1);
    SetUpMarks();
    if (!Clues->Clues().isEmpty()) CheckClues(); // against the categories as set up
}

void TForm1::MakeVars(const CaseGrid& built) {
    Vars = built.Cats;
    TCanvas& canvas = StringGrid1->Canvas();
    // The designed font at the size that fits, whatever an earlier sizing
    // or a repaint left on the canvas.
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Style = fsBold;
    canvas.Font.Size = built.Sizes.Points;
    canvas.Font.Escapement = 0;
    const int V = static_cast<int>(built.Sizes.Cell), H = static_cast<int>(built.Sizes.Heading);
    StringGrid1->SetDefaultColWidth(V);
    StringGrid1->SetDefaultRowHeight(V);
    StringGrid1->SetRowHeights(0, H);
    StringGrid1->SetColWidths(0, StringGrid1->RowHeights(0));
    if (!LabelFont) LabelFont.emplace();
    LabelFont->Assign(canvas.Font);
    StringGrid1->SetVisible(false);
}
