#pragma once
// The case: its categories, each a name and its items in the order listed.

#include <QString>
#include <vector>

struct Category {
    QString Name;
    std::vector<QString> Items;
};

using Categories = std::vector<Category>;
