#pragma once
// Marks, their reasons and conflicts in words, with the case's own names.

#include "Deduction.h"
#include "model/case/Case.h"

#include <QString>
#include <QStringList>

// The item's text without the spaces typed around it; an empty one is
// called by its place ("item 2 of Girls").
QString itemName(const Categories& cats, ItemRef item);
QString categoryName(const Categories& cats, int cat);
// "Bob is with Betty" / "Bob is not with Betty".
QString markWords(const Categories& cats, ItemRef x, ItemRef y, Mark mark);
// The same of two names as said elsewhere.
QString markWords(const QString& x, const QString& y, Mark mark);
// A mark as one word: "X", "O" or "blank".
QString markName(Mark mark);
// "a", "a and b", "a, b and c"; `last` joins the last two ("and", "or").
QString listWords(const QStringList& items, const QString& last);

// Why the cell holds its mark, as one sentence; empty for a given mark.
QString describeReason(const Deduction& d, const Categories& cats, int cell);
QString describeConflict(const Deduction& d, const Categories& cats, const Conflict& conflict);
