/*
 * Builds a column of widgets round an editable checklist of clues and reports the user's changes
 * through Edited. Qt's itemChanged fires for changes made by code as well as by the user, so the
 * methods that fill or decorate the list raise `filling_` meanwhile to keep the handler quiet.
 * Clue indexes are list rows, in the order that Clues returns them.
 */
#include "CluePanel.h"

#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

CluePanel::CluePanel(QWidget* parent) : QWidget(parent) {
    auto* title = new QLabel(QStringLiteral("Clues"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    List = new QListWidget(this);
    List->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    List->setAccessibleName(QStringLiteral("Clue list"));
    NewClue = new QLineEdit(this);
    NewClue->setPlaceholderText(QStringLiteral("Type a clue, e.g. Bob = Blonde, and press Enter"));
    NewClue->setAccessibleName(QStringLiteral("New clue"));
    Verdict = new QLabel(this);
    Verdict->setWordWrap(true);
    Verdict->setAccessibleName(QStringLiteral("Puzzle check"));
    HintText = new QLabel(this);
    HintText->setWordWrap(true);
    HintText->setAccessibleName(QStringLiteral("Hint"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(List, 1);
    layout->addWidget(NewClue);
    layout->addWidget(Verdict);
    layout->addWidget(HintText);

    connect(NewClue, &QLineEdit::returnPressed, this, [this] {
        const QString text = NewClue->text().trimmed();
        if (text.isEmpty()) return;
        auto* item = new QListWidgetItem(text, List);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The field is emptied before the signal, so a receiver finds the clue in the list only.
        NewClue->clear();
        emit Edited();
    });
    // Text edits and check marks both arrive here, so either one emits Edited.
    connect(List, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        Restyle(item);
        emit Edited();
    });
    List->installEventFilter(this);
}

QStringList CluePanel::Clues() const {
    QStringList clues;
    for (int i = 0; i < List->count(); ++i)
        clues << List->item(i)->text();
    return clues;
}

void CluePanel::SetClues(const QStringList& clues) {
    filling_ = true;
    List->clear();
    for (const QString& c : clues) {
        auto* item = new QListWidgetItem(c, List);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        // The check box appears only once a state is set; the flag alone shows none.
        item->setCheckState(Qt::Unchecked);
    }
    filling_ = false;
}

// Crossed off: struck through and grey.
void CluePanel::Restyle(QListWidgetItem* item) {
    const bool off = item->checkState() == Qt::Checked;
    QFont f = item->font();
    // A text edit also lands here with the check unchanged, and then there is nothing to restyle.
    if (f.strikeOut() == off) return;
    // Setting the font and colour fires itemChanged again; without the flag each would come back
    // through the handler and emit another Edited.
    filling_ = true;
    f.setStrikeOut(off);
    item->setFont(f);
    item->setForeground(off ? palette().color(QPalette::Disabled, QPalette::Text)
                            : palette().color(QPalette::Text));
    filling_ = false;
}

// An index that matches no row, such as -1, clears the icon and tooltip from every clue.
void CluePanel::ShowError(int index, const QString& error) {
    filling_ = true;
    for (int i = 0; i < List->count(); ++i) {
        QListWidgetItem* item = List->item(i);
        item->setToolTip(i == index ? error : QString());
        item->setIcon(i == index ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    }
    filling_ = false;
}

// Each call redoes all rows, so an empty list removes the highlight. Repeated or out-of-range
// indexes do no harm.
void CluePanel::Highlight(const std::vector<int>& clues) {
    filling_ = true;
    for (int i = 0; i < List->count(); ++i) {
        const bool used = std::find(clues.begin(), clues.end(), i) != clues.end();
        List->item(i)->setBackground(used ? QBrush(QColor(255, 240, 150)) : QBrush());
    }
    filling_ = false;
}

// Delete removes the chosen clue; while one is edited, its editor has the keys.
bool CluePanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == List && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && List->currentItem()) {
        // takeItem hands the item over to the caller, so it must be deleted here. Removal does not
        // fire itemChanged, hence the explicit signal.
        delete List->takeItem(List->currentRow());
        emit Edited();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
