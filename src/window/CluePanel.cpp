#include "CluePanel.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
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
        QListWidgetItem* item = list_->item(i);
        item->setBackground(used                            ? QBrush(QColor(255, 240, 150))
                            : verdictOf(item) == "conflict" ? QBrush(QColor(255, 205, 205))
                                                            : QBrush());
    }
    filling_ = false;
}

QString CluePanel::verdictOf(const QListWidgetItem* item) {
    return item->data(VerdictRole).toString();
}

// A conflicting clue on red, one that could go in italics, each saying so
// when the pointer rests on it.
void CluePanel::markVerdict(const std::vector<int>& conflicting,
                            const std::vector<int>& redundant) {
    filling_ = true;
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
