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
    setObjectName(QStringLiteral("CluePanel"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("clueList"));
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list_->setAccessibleName(QStringLiteral("Clue list"));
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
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
        emit edited();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        restyle(item);
        emit edited();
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
    filling_ = true;
    list_->clear();
    for (const QString& c : clues) {
        auto* item = new QListWidgetItem(c, list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    filling_ = false;
}

// Crossed off: struck through and grey.
void CluePanel::restyle(QListWidgetItem* item) {
    const bool off = item->checkState() == Qt::Checked;
    QFont f = item->font();
    if (f.strikeOut() == off) return;
    filling_ = true;
    f.setStrikeOut(off);
    item->setFont(f);
    item->setForeground(off ? palette().color(QPalette::Disabled, QPalette::Text)
                            : palette().color(QPalette::Text));
    filling_ = false;
}

void CluePanel::showError(int index, const QString& error) {
    filling_ = true;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        item->setToolTip(i == index ? error : QString());
        item->setIcon(i == index ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    }
    filling_ = false;
}

void CluePanel::highlight(const std::vector<int>& clues) {
    filling_ = true;
    for (int i = 0; i < list_->count(); ++i) {
        const bool used = std::find(clues.begin(), clues.end(), i) != clues.end();
        list_->item(i)->setBackground(used ? QBrush(QColor(255, 240, 150)) : QBrush());
    }
    filling_ = false;
}

// Delete removes the chosen clue; while one is edited, its editor has the keys.
bool CluePanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == list_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && list_->currentItem()) {
        delete list_->takeItem(list_->currentRow());
        emit edited();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
