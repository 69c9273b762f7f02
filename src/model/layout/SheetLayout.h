#pragma once
// The puzzle sheet people solve from: the grid's copies where Print Grid
// puts them, a title over them, and the clues, numbered, wrapped into the
// room beside or below each copy; when they do not fit there, once, flowing
// on to further pages. All in device units, text measured by the caller, so
// a page, a PDF and a picture share one layout.

#include "Rect.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The width of a text in device units, in one font.
using MeasureWidth = std::function<int(const QString& text)>;

struct SheetFont {
    MeasureWidth width;
    int lineHeight = 0;
};

// One line of text: its page, the top-left of its line box, and the text.
struct SheetLine {
    int page = 0;
    int x = 0, y = 0;
    QString text;
};

struct SheetLayout {
    int pages = 1;
    std::vector<EdgeRect> copies; // on the first page, where each copy's bitmap goes
    std::vector<SheetLine> title, clues;
};

// "N. text" for each clue, wrapped at spaces to `width` (a word longer than
// a line is cut), later lines indented past the widest number: each clue's
// lines as (indent, text).
struct WrappedLine {
    int indent = 0;
    QString text;
};
std::vector<std::vector<WrappedLine>> wrapClues(const QStringList& clues, int width,
                                                const MeasureWidth& measure);
// Clue `number`'s lines, later ones at `indent`.
std::vector<WrappedLine> wrapClue(int number, const QString& clue, int indent, int width,
                                  const MeasureWidth& measure);
// The indent past the widest of the numbers 1 to `count`.
int clueIndent(int count, const MeasureWidth& measure);

// A page of W x H units (offsets as Print Grid reads them), `layout` 0, 1 or
// 2 for one, two or four copies of a bitmap of `copyW` x `copyH`.
SheetLayout layOutSheetPage(int W, int H, int offsetX, int offsetY, int layout, int copyW,
                            int copyH, const QString& title, const QStringList& clues,
                            const SheetFont& titleFont, const SheetFont& clueFont);

// A picture instead of a page: the title, the grid (`gridW` x `gridH`) under
// it at Copies[0], the clues below it as wide as the grid, or `minWidth`;
// Pages is 1 and the picture's size is returned in `size`.
SheetLayout layOutSheetPicture(int gridW, int gridH, int minWidth, const QString& title,
                               const QStringList& clues, const SheetFont& titleFont,
                               const SheetFont& clueFont, int* width, int* height);
