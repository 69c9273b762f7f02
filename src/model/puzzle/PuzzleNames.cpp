#include "PuzzleNames.h"

#include "Puzzle.h"
#include "model/case/CaseText.h"
#include "model/grid/MarkWords.h"

#include <QStringList>
#include <algorithm>

bool sameName(QStringView a, QStringView b) {
    // Case is folded letter by letter, so names of other lengths never match;
    // the length, looked at first, spares the fold of most of the names.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

int findCategory(const Categories& cats, QStringView name) {
    for (size_t c = 0; c < cats.size(); ++c)
        if (sameName(cats[c].name, name)) return static_cast<int>(c);
    return -1;
}

int findItem(const Category& cat, QStringView name) {
    for (size_t j = 0; j < cat.items.size(); ++j)
        if (sameName(cat.items[j], name)) return static_cast<int>(j);
    return -1;
}

QStringView unquoted(QStringView text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

bool qualified(const Categories& cats, QStringView text, ItemRef& ref) {
    if (!text.endsWith(u')')) return false;
    // The first bracket that leaves a category and an item on its two sides:
    // "5 (prices (dollars))", "Tea (hot) (Drink)".
    for (qsizetype open = text.indexOf(u'('); open > 0; open = text.indexOf(u'(', open + 1)) {
        ref.cat = findCategory(cats, text.mid(open + 1, text.size() - open - 2).trimmed());
        if (ref.cat < 0) continue;
        ref.item = findItem(cats[ref.cat], unquoted(text.left(open).trimmed()));
        if (ref.item >= 0) return true;
    }
    return false;
}

std::vector<ItemRef> itemsNamed(const Categories& cats, QStringView raw) {
    const QStringView text = raw.trimmed();
    const QStringView name = unquoted(text);
    std::vector<ItemRef> found;
    for (size_t c = 0; c < cats.size(); ++c) {
        const int j = findItem(cats[c], name);
        if (j >= 0) found.push_back({static_cast<int>(c), j});
    }
    ItemRef q;
    if (qualified(cats, text, q) &&
        std::none_of(found.begin(), found.end(), [&](ItemRef f) { return sameItem(f, q); }))
        found.push_back(q);
    return found;
}

namespace {

// Letters typed wrong, left out, added or swapped with the next one; past
// `limit` the count stops.
int slips(const QString& a, const QString& b, int limit) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) return limit + 1;
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// A name as typed against it, and as shown.
struct Offer {
    QString key, shown;
};

// The names nearest `text` of those offered, as "; did you mean ...?": all
// that are as near as the nearest, in the case's order, the first few when
// there are many.
QString nearest(const QString& text, const std::vector<Offer>& offers) {
    // Longer than this was pasted, not mistyped; its slips would cost a
    // table of its length squared.
    constexpr qsizetype Typed = 100;
    const QString typed = text.trimmed().toCaseFolded();
    if (typed.isEmpty() || typed.size() > Typed) return {};
    // One slip in three letters, and always one.
    const int limit = std::max(1, static_cast<int>(typed.size()) / 3);
    int best = limit + 1;
    QStringList nearest;
    for (const Offer& o : offers) {
        const int d = slips(typed, o.key.toCaseFolded(), limit);
        if (d > limit || d > best || (d == best && nearest.contains(o.shown))) continue;
        if (d < best) nearest.clear();
        best = d;
        nearest << o.shown;
    }
    if (nearest.isEmpty()) return {};
    constexpr int Shown = 6;
    for (QString& name : nearest)
        name = shownText(name);
    if (nearest.size() > Shown)
        return QStringLiteral("; did you mean %1, …?")
            .arg(nearest.mid(0, Shown).join(QStringLiteral(", ")));
    return QStringLiteral("; did you mean %1?").arg(listWords(nearest, QStringLiteral("or")));
}

} // namespace

QString nearestItems(const Categories& cats, const QString& text) {
    std::vector<Offer> offers;
    for (size_t c = 0; c < cats.size(); ++c)
        for (size_t j = 0; j < cats[c].items.size(); ++j) {
            const QString& item = cats[c].items[j];
            const QString shown = qualifiedName(cats, {static_cast<int>(c), static_cast<int>(j)});
            offers.push_back({item, shown});
            offers.push_back(
                {item + QStringLiteral(" (") + cats[c].name + QLatin1Char(')'), shown});
        }
    return nearest(text, offers);
}

QString nearestCategories(const Categories& cats, const QString& text) {
    std::vector<Offer> offers;
    for (const Category& c : cats)
        offers.push_back({c.name, c.name});
    return nearest(text, offers);
}
