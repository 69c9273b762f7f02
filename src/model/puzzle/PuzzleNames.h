#pragma once
// The names clues use: finding the items and categories they name, and the
// nearest names to one that names nothing.

#include "model/case/Case.h"
#include "model/grid/MarkGrid.h"

#include <QString>
#include <QStringView>
#include <vector>

// Names match whatever their letters' case.
bool sameName(QStringView a, QStringView b);
int findCategory(const Categories& cats, QStringView name);
int findItem(const Category& cat, QStringView name);
// A name as a clue may quote it, "Lost in Time": the name inside the
// quotes; any other text as it is.
QStringView unquoted(QStringView text);
// The item that "item (Category)" names, if the text has that form; either
// name may hold brackets of its own, and the item may be quoted.
bool qualified(const Categories& cats, QStringView text, ItemRef& ref);
// Every item the text can name: by its plain name, or qualified.
std::vector<ItemRef> itemsNamed(const Categories& cats, QStringView text);

// "; did you mean Dog?" for the names nearest `text`, a slip of a few
// letters away: every one as near as the nearest; empty when none is near.
QString nearestItems(const Categories& cats, const QString& text);
QString nearestCategories(const Categories& cats, const QString& text);
