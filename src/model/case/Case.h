#pragma once
// The case: its categories, each a name and its items in the order listed.

#include <QString>
#include <algorithm>
#include <vector>

struct Category {
    QString name;
    std::vector<QString> items;
};

using Categories = std::vector<Category>;

// One item of one category.
struct ItemRef {
    int cat = 0, item = 0;
};
inline bool sameItem(ItemRef a, ItemRef b) {
    return a.cat == b.cat && a.item == b.item;
}

// The same names and items, exactly as typed.
inline bool sameCategories(const Categories& l, const Categories& r) {
    return std::equal(l.begin(), l.end(), r.begin(), r.end(),
                      [](const Category& a, const Category& b) {
                          return a.name == b.name && a.items == b.items;
                      });
}
