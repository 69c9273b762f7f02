#pragma once
// The person's way in words (private to the model): what a step says,
// grouped per item, every name that is in two categories with its category.

#include "model/grid/Deduction.h"
#include "model/grid/MarkWords.h"
#include "model/puzzle/Puzzle.h"

#include <QStringList>

struct Statement;
struct Said;

// Every item's name as the way says it (qualifiedName()), worked out once:
// whether a name needs its category takes reading every category's names.
class WayNames {
public:
    explicit WayNames(const Categories& cats);
    const Categories& categories() const { return cats_; }
    const QString& operator()(ItemRef x) const { return names_[offset_[x.cat] + x.item]; }

private:
    const Categories& cats_;
    std::vector<int> offset_; // by category: where its names start
    std::vector<QString> names_;
};

// "Bob can only be with 2 or 3", "Bob is with 2": x's places in k.
QString placesWords(const WayNames& names, ItemRef x, int k, const std::vector<bool>& can);
// One item's statements together: "Ann is with Ayr; Bob is not with 20 or 30".
// Those about `lead` come first and leave its name out ("not with Bath").
QString statementWords(const WayNames& names, const std::vector<Statement>& said,
                       ItemRef lead = {-1, -1});
// The reasons, then "so" and the statements; or the statements alone.
QString saidWords(const WayNames& names, const Said& said);
// One step of the grid's rules, from the cells it added, in the order found.
QString gridWords(const Deduction& d, const WayNames& names, const std::vector<int>& added);
