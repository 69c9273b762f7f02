#include "CluePanel.h"
#include "ClueCommands.h"
#include "UndoKeys.h"
#include "model/puzzle/Puzzle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int NumberRole = Qt::UserRole + 5; // the clue's number, 0 for a blank or a comment

// Each clue shows its number, the one the verdict and the hints name; the
// clue's own text, which is saved and edited, has none.
class NumberedClues : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const int number = index.data(NumberRole).toInt();
        if (number > 0) option->text = QStringLiteral("%1. %2").arg(number).arg(option->text);
    }
};

constexpr int VerdictRole = Qt::UserRole + 1;
constexpr int TextRole = Qt::UserRole + 2;    // the text as the last step left it
constexpr int CrossedRole = Qt::UserRole + 3; // crossed off, as the last step left it
constexpr int UsedRole = Qt::UserRole + 4;    // used by the last hint
} // namespace

CluePanel::CluePanel(QWidget* parent) : QWidget(parent) {
    auto* title = new QLabel(QStringLiteral("Clues"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    setObjectName(QStringLiteral("CluePanel"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("clueList"));
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAccessibleName(QStringLiteral("Clue list"));
    list_->setItemDelegate(new NumberedClues(list_));
    newClue_ = new QLineEdit(this);
    newClue_->setObjectName(QStringLiteral("newClue"));
    newClue_->setPlaceholderText(QStringLiteral("Type a clue, e.g. Bob = Blonde, and press Enter"));
    newClue_->setAccessibleName(QStringLiteral("New clue"));
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setAccessibleDescription(QStringLiteral("What the check of the clues found"));
    hintText_ = new QLabel(this);
    hintText_->setObjectName(QStringLiteral("hintText"));
    hintText_->setWordWrap(true);
    hintText_->setAccessibleDescription(QStringLiteral("The last hint"));
    newPuzzle_ = new QPushButton(QStringLiteral("New puzzle..."), this);
    newPuzzle_->setObjectName(QStringLiteral("newPuzzleButton"));
    clearClues_ = new QPushButton(QStringLiteral("Clear clues"), this);
    clearClues_->setObjectName(QStringLiteral("clearCluesButton"));
    clearClues_->setAccessibleName(QStringLiteral("Clear clues"));
    clearClues_->setToolTip(
        QStringLiteral("Removes every clue; Ctrl+Z in the list brings them back"));
    clearClues_->setEnabled(false);
    undoStack_ = new QUndoStack(this);
    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(clearClues_);
    top->addWidget(newPuzzle_);
    // The entry above the list: the verdict's and the hint's words, however
    // long, never move it. Tab reads the panel as it stands.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(newClue_);
    layout->addWidget(list_, 1);
    layout->addWidget(verdict_);
    layout->addWidget(hintText_);
    setTabOrder(clearClues_, newPuzzle_);
    setTabOrder(newPuzzle_, newClue_);
    setTabOrder(newClue_, list_);

    connect(newClue_, &QLineEdit::returnPressed, this, [this] {
        const QString text = newClue_->text().trimmed();
        if (text.isEmpty()) return;
        undoStack_->push(new AddClueCommand(this, text));
        newClue_->setText(QString()); // and its own undo with it: Ctrl+Z is the list's now
    });
    connect(clearClues_, &QPushButton::clicked, this,
            [this] { replaceClues({}, QStringLiteral("Clear clues")); });
    connect(list_, &QListWidget::itemChanged, this, &CluePanel::itemChanged);
    list_->installEventFilter(this);
    newClue_->installEventFilter(this);
}

QStringList CluePanel::clues() const {
    QStringList clues;
    for (int i = 0; i < list_->count(); ++i)
        clues << list_->item(i)->text();
    return clues;
}

void CluePanel::setClues(const QStringList& clues) {
    undoStack_->clear();
    QList<ClueLine> lines;
    for (const QString& c : clues)
        lines << ClueLine{c, false};
    setLines(lines);
    describe();
    clearClues_->setEnabled(!clues.isEmpty());
}

void CluePanel::replaceClues(const QStringList& clues, const QString& what) {
    undoStack_->push(new ReplaceCluesCommand(this, clues, what));
}

// The list as the last step left it, beside what its items show: an edit
// in place or a click on a check box has changed the item already.
ClueLine CluePanel::line(int row) const {
    const QListWidgetItem* item = list_->item(row);
    return {item->data(TextRole).toString(), item->data(CrossedRole).toBool()};
}

QList<ClueLine> CluePanel::lines() const {
    QList<ClueLine> lines;
    for (int i = 0; i < list_->count(); ++i)
        lines << line(i);
    return lines;
}

void CluePanel::insertLine(int row, const ClueLine& line) {
    const QSignalBlocker quiet(list_); // our own changes are no edits
    auto* item = new QListWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    list_->insertItem(row, item);
    setLineText(row, line.text);
    setCrossed(row, line.crossed);
}

void CluePanel::removeLine(int row) {
    const QSignalBlocker quiet(list_);
    delete list_->takeItem(row);
}

void CluePanel::setLineText(int row, const QString& text) {
    const QSignalBlocker quiet(list_);
    QListWidgetItem* item = list_->item(row);
    item->setText(text);
    item->setData(TextRole, text);
}

void CluePanel::setCrossed(int row, bool crossed) {
    const QSignalBlocker quiet(list_);
    QListWidgetItem* item = list_->item(row);
    item->setCheckState(crossed ? Qt::Checked : Qt::Unchecked);
    item->setData(CrossedRole, crossed);
    restyle(item);
}

void CluePanel::setLines(const QList<ClueLine>& lines) {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const ClueLine& l : lines)
        insertLine(list_->count(), l);
}

// The numbers the model gives the lines: blank lines and comments have none.
void CluePanel::renumber() {
    const QSignalBlocker quiet(list_);
    const std::vector<int> numbers = clueNumbers(clues());
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setData(NumberRole, numbers[size_t(i)]);
}

int CluePanel::number(int row) const {
    return list_->item(row)->data(NumberRole).toInt();
}

void CluePanel::changed() {
    describe();
    clearClues_->setEnabled(list_->count() > 0);
    emit edited();
}

// The user's own edit of an item becomes a step: its new text, or its
// check box.
void CluePanel::itemChanged(QListWidgetItem* item) {
    const int row = list_->row(item);
    const ClueLine was = line(row);
    const bool crossed = item->checkState() == Qt::Checked;
    if (item->text() != was.text)
        undoStack_->push(new EditClueCommand(this, row, was.text, item->text()));
    else if (crossed != was.crossed)
        undoStack_->push(new CrossOffCommand(this, row, crossed));
}

void CluePanel::deleteChosen() {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list_->selectedItems())
        rows.push_back(list_->row(item));
    if (rows.empty()) rows.push_back(list_->currentRow());
    undoStack_->push(new RemoveCluesCommand(this, rows));
}

// Crossed off: struck through and grey.
void CluePanel::restyle(QListWidgetItem* item) {
    const bool off = item->checkState() == Qt::Checked;
    QFont f = item->font();
    if (f.strikeOut() == off) return;
    const QSignalBlocker quiet(list_);
    f.setStrikeOut(off);
    item->setFont(f);
    item->setForeground(off ? palette().color(QPalette::Disabled, QPalette::Text)
                            : palette().color(QPalette::Text));
}

void CluePanel::showError(int index, const QString& error) {
    const QSignalBlocker quiet(list_);
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        item->setToolTip(i == index ? error : QString());
        item->setIcon(i == index ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    }
    describe();
}

void CluePanel::highlight(const std::vector<int>& clues) {
    const QSignalBlocker quiet(list_);
    for (int i = 0; i < list_->count(); ++i) {
        const bool used =
            number(i) > 0 && std::find(clues.begin(), clues.end(), number(i) - 1) != clues.end();
        QListWidgetItem* item = list_->item(i);
        item->setData(UsedRole, used);
        item->setBackground(used                            ? QBrush(QColor(255, 240, 150))
                            : verdictOf(item) == "conflict" ? QBrush(QColor(255, 205, 205))
                                                            : QBrush());
    }
    describe();
}

QString CluePanel::verdictOf(const QListWidgetItem* item) {
    return item->data(VerdictRole).toString();
}

// A conflicting clue on red, one that could go in italics, each saying so
// when the pointer rests on it.
void CluePanel::markVerdict(const std::vector<int>& conflicting,
                            const std::vector<int>& redundant) {
    const QSignalBlocker quiet(list_);
    const auto has = [](const std::vector<int>& v, int i) {
        return std::find(v.begin(), v.end(), i) != v.end();
    };
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const bool conflict = has(conflicting, i), spare = has(redundant, i);
        const QString was = verdictOf(item);
        const QString now = conflict ? QStringLiteral("conflict")
                            : spare  ? QStringLiteral("redundant")
                                     : QString();
        if (was == now) continue;
        item->setData(VerdictRole, now);
        QFont f = item->font();
        f.setItalic(spare);
        item->setFont(f);
        item->setBackground(conflict ? QBrush(QColor(255, 205, 205)) : QBrush());
        // An error's words stay on the clue they name.
        if (item->icon().isNull())
            item->setToolTip(conflict ? QStringLiteral("Conflicts with the clues marked with it")
                             : spare  ? QStringLiteral("The other clues say this already")
                                      : QString());
    }
    describe();
}

// Each clue for the ear: its number and text, then what the colours, the
// italics and the strike say. A name that changes is read again.
void CluePanel::describe() {
    renumber();
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        QStringList states;
        if (item->data(CrossedRole).toBool()) states << QStringLiteral("crossed off");
        if (!item->icon().isNull()) states << QStringLiteral("error: ") + item->toolTip();
        if (verdictOf(item) == QLatin1String("conflict")) states << QStringLiteral("conflicting");
        if (verdictOf(item) == QLatin1String("redundant")) states << QStringLiteral("not needed");
        if (item->data(UsedRole).toBool()) states << QStringLiteral("used by the hint");
        // A blank line or a comment has no number, as on the list.
        const QString text = item->data(TextRole).toString();
        QString name = number(i) > 0 ? QStringLiteral("%1. %2").arg(number(i)).arg(text) : text;
        if (!states.isEmpty())
            name += QStringLiteral(" (") + states.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (item->data(Qt::AccessibleTextRole).toString() != name)
            item->setData(Qt::AccessibleTextRole, name);
    }
}

// Ctrl+Z and its redo: in the entry its own typing first; then the clues'
// edits, in the entry as in the list; then, with no clue edit to take
// back, the marks', whose shortcut takes the key passed on.
bool CluePanel::undoKey(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    const UndoKey key = undoKeyOf(static_cast<QKeyEvent*>(e));
    if (key == UndoKey::None) return false;
    if (watched == newClue_ && hasOwnStep(newClue_, key)) return false;
    const bool undo = key == UndoKey::Undo;
    const bool clues = undo ? undoStack_->canUndo() : undoStack_->canRedo();
    // Passed on to the marks; the key itself comes only when they have
    // nothing either.
    e->setAccepted(e->type() == QEvent::KeyPress || clues);
    if (clues && e->type() == QEvent::KeyPress) undo ? undoStack_->undo() : undoStack_->redo();
    return true;
}

// Delete removes the chosen clues; while one is edited, its editor has the
// keys.
bool CluePanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched != list_ && watched != newClue_) return QWidget::eventFilter(watched, e);
    if (undoKey(watched, e)) return true;
    if (watched == list_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && list_->currentItem()) {
        deleteChosen();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
