#include "CluePanel.h"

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
// Each clue shows its number, the one the verdict and the hints name; the
// clue's own text, which is saved and edited, has none.
class NumberedClues : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = QStringLiteral("%1. %2").arg(index.row() + 1).arg(option->text);
    }
};

constexpr int VerdictRole = Qt::UserRole + 1;
} // namespace

// The whole list before and after, so that undo brings back every clue as
// it was, crossed off or not.
class ReplaceCluesCommand : public QUndoCommand {
public:
    ReplaceCluesCommand(CluePanel* panel, QStringList before, QStringList after,
                        const QString& text)
        : QUndoCommand(text), panel_(panel), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { panel_->apply(before_); }
    void redo() override { panel_->apply(after_); }

private:
    CluePanel* panel_;
    QStringList before_, after_;
};

CluePanel::CluePanel(QWidget* parent) : QWidget(parent) {
    auto* title = new QLabel(QStringLiteral("Clues"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    setObjectName(QStringLiteral("CluePanel"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("clueList"));
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list_->setAccessibleName(QStringLiteral("Clue list"));
    list_->setItemDelegate(new NumberedClues(list_));
    newClue_ = new QLineEdit(this);
    newClue_->setObjectName(QStringLiteral("newClue"));
    newClue_->setPlaceholderText(QStringLiteral("Type a clue, e.g. Bob = Blonde, and press Enter"));
    newClue_->setAccessibleName(QStringLiteral("New clue"));
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setAccessibleName(QStringLiteral("Puzzle check"));
    hintText_ = new QLabel(this);
    hintText_->setObjectName(QStringLiteral("hintText"));
    hintText_->setWordWrap(true);
    hintText_->setAccessibleName(QStringLiteral("Hint"));
    newPuzzle_ = new QPushButton(QStringLiteral("New puzzle..."), this);
    newPuzzle_->setObjectName(QStringLiteral("newPuzzleButton"));
    undoStack_ = new QUndoStack(this);
    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(newPuzzle_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addWidget(newClue_);
    layout->addWidget(verdict_);
    layout->addWidget(hintText_);

    connect(newClue_, &QLineEdit::returnPressed, this, [this] {
        const QString text = newClue_->text().trimmed();
        if (text.isEmpty()) return;
        auto* item = new QListWidgetItem(text, list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        newClue_->clear();
        typed();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        restyle(item);
        typed();
    });
    list_->installEventFilter(this);
}

QStringList CluePanel::clues() const {
    QStringList clues;
    for (int i = 0; i < list_->count(); ++i)
        clues << list_->item(i)->text();
    return clues;
}

void CluePanel::setClues(const QStringList& clues) {
    undoStack_->clear();
    fill(clues);
}

void CluePanel::replaceClues(const QStringList& clues, const QString& what) {
    undoStack_->push(new ReplaceCluesCommand(this, this->clues(), clues, what));
}

void CluePanel::apply(const QStringList& clues) {
    fill(clues);
    emit edited();
}

void CluePanel::typed() {
    undoStack_->clear();
    emit edited();
}

void CluePanel::fill(const QStringList& clues) {
    const QSignalBlocker quiet(list_); // our own changes are no edits
    list_->clear();
    for (const QString& c : clues) {
        auto* item = new QListWidgetItem(c, list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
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
}

void CluePanel::highlight(const std::vector<int>& clues) {
    const QSignalBlocker quiet(list_);
    for (int i = 0; i < list_->count(); ++i) {
        const bool used = std::find(clues.begin(), clues.end(), i) != clues.end();
        QListWidgetItem* item = list_->item(i);
        item->setBackground(used                            ? QBrush(QColor(255, 240, 150))
                            : verdictOf(item) == "conflict" ? QBrush(QColor(255, 205, 205))
                                                            : QBrush());
    }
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
}

// Delete removes the chosen clue; while one is edited, its editor has the keys.
// Ctrl+Z and its redo in the list are the clues' own, not the marks'.
bool CluePanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched != list_) return QWidget::eventFilter(watched, e);
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if (undo || redo) {
            if (e->type() == QEvent::KeyPress) undo ? undoStack_->undo() : undoStack_->redo();
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete &&
        list_->currentItem()) {
        delete list_->takeItem(list_->currentRow());
        typed();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
