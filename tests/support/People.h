#pragma once
// The case the grid's and the marks' tests share, and an item found by its
// name.

#include "model/case/Case.h"

#include <QString>
#include <QtGlobal>

// Items are kept as typed, with their leading spaces.
inline Categories people() {
    return {{"Boys", {" Bob", " Carl", " Dan"}},
            {"Girls", {" Betty", " Jane", " Ann"}},
            {" Hair", {" Blonde", " Red", " Dark"}}};
}

// The item of that name, spaces aside, in any category.
inline ItemRef find(const Categories& cats, const QString& name) {
    for (int c = 0; c < int(cats.size()); ++c)
        for (int i = 0; i < int(cats[c].items.size()); ++i)
            if (cats[c].items[i].trimmed() == name) return {c, i};
    qFatal("no item %s", qPrintable(name));
}
