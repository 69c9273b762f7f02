/*
 * Builds two dialogs, each closed by a single button. The key list reads the shortcuts from the
 * window's actions once, in its constructor, adds a fixed list of control keys and mouse actions,
 * and fills a read-only table from the result. The actions must therefore have their keys and
 * texts before the dialog is created. The About box puts a heading over an HTML page read from a
 * file, and is made shorter when that page cannot be opened.
 */
#include "HelpWindows.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef TARNWICK_VERSION
// A build may define this first; it must be a string literal, quotes included, because the About
// heading joins it to its neighbours at compile time.
#define TARNWICK_VERSION ""
#endif

namespace {
// What the actions do not say: keys that belong to one control, and the
// mouse.
const QList<QPair<QString, QString>>& controlKeys() {
    static const QList<QPair<QString, QString>> keys{
        {QStringLiteral("Arrow keys"), QStringLiteral("Grid: move the cursor")},
        {QStringLiteral("X, O"), QStringLiteral("Grid: mark the cell X or O")},
        {QStringLiteral("Space"), QStringLiteral("Grid: the cell's next mark")},
        {QStringLiteral("Delete, Backspace"), QStringLiteral("Grid: clear the cell")},
        {QStringLiteral("Click"), QStringLiteral("Grid: the next mark (blank, X, O)")},
        {QStringLiteral("Right-click"), QStringLiteral("Grid: the mark before")},
        {QStringLiteral("Ctrl+Wheel"), QStringLiteral("Grid: zoom in or out")},
        {QStringLiteral("Enter"), QStringLiteral("Clue entry: add the clue typed")},
        {QStringLiteral("Delete"), QStringLiteral("Clue list: remove the chosen clues")},
        {QStringLiteral("Ctrl+Z, Ctrl+Shift+Z"),
         QStringLiteral("Clue list: undo or redo an edit of the clues")},
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Move between the controls")},
        {QStringLiteral("Space, Enter"), QStringLiteral("Press the button with the focus")},
        {QStringLiteral("Up, Down"), QStringLiteral("Count boxes: one more or one less")},
    };
    return keys;
}

// An action's text as read outside a menu. The real ampersand is parked as \x01 while the single
// ones go, so the order matters: "A && &B..." becomes "A \x01 &B", then "A \x01 B", then "A & B".
QString plainText(const QAction* a) {
    QString t = a->text();
    t.remove(QStringLiteral("..."));
    // "&&" is a real ampersand; a single one marks the menu's letter.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}
} // namespace

KeysWindow::KeysWindow(QWidget* window) : QDialog(window) {
    setObjectName(QStringLiteral("keysWindow"));
    setWindowTitle(QStringLiteral("Keys and Mouse - Tarnwick"));
    for (const QAction* a : window->findChildren<QAction*>()) {
        if (a->shortcuts().isEmpty()) continue;
        QStringList keys;
        for (const QKeySequence& k : a->shortcuts())
            keys << k.toString(QKeySequence::NativeText);
        // Two keys on one action share a row, such as Ctrl+Return and Ctrl+Enter for the grid's
        // setup.
        rows_.append({keys.join(QStringLiteral(", ")), plainText(a)});
    }
    // Appended before the table is sized, so table row i is rows_[i] throughout and rows() matches
    // what is seen.
    rows_ += controlKeys();
    auto* table = new QTableWidget(int(rows_.size()), 2, this);
    table->setObjectName(QStringLiteral("keysTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Does")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < rows_.size(); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(rows_[i].first));
        table->setItem(i, 1, new QTableWidgetItem(rows_[i].second));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(560, 520);
}

AboutBox::AboutBox(QWidget* window, const QString& page) : QDialog(window) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About Tarnwick"));
    auto* heading = new QLabel(QStringLiteral("<b>Tarnwick " TARNWICK_VERSION "</b><br>"
                                              "Solving grids, clues and hints for logic puzzles"),
                               this);
    heading->setObjectName(QStringLiteral("aboutVersion"));
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setOpenExternalLinks(true);
    QFile file(page);
    if (!page.isEmpty() && file.open(QIODevice::ReadOnly))
        text->setHtml(QString::fromUtf8(file.readAll()));
    else
        text->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    // isHidden() is true only after the hide() above; isVisible() would be false here in either
    // case, since the dialog itself is not shown yet.
    resize(600, text->isHidden() ? 120 : 560);
}
