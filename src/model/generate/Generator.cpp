#include "Generator.h"

#include "ClueDraw.h"
#include "model/proof/PuzzleSat.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// Each kind's name in a kinds list and how often it is drawn for each
// difficulty: plain facts for easy puzzles, more weighing further up. The
// weights also choose what goes first when clues are taken out: the kinds a
// difficulty draws least.
struct KindInfo {
    ClueKind kind;
    const char* name;
    int weight[4];
};
const KindInfo Kinds[] = {
    {ClueKind::Same, "=", {6, 12, 4, 1}},
    {ClueKind::Differ, "!=", {3, 6, 3, 1}},
    {ClueKind::Either, "or", {0, 1, 1, 2}},
    {ClueKind::AllDifferent, "all-different", {2, 4, 1, 1}},
    {ClueKind::Pairs, "pairs", {0, 0, 1, 2}},
    {ClueKind::Before, "<", {0, 1, 1, 2}},
    {ClueKind::After, ">", {0, 1, 1, 2}},
    {ClueKind::Plus, "+", {0, 0, 1, 2}},
    {ClueKind::Minus, "-", {0, 0, 1, 2}},
    {ClueKind::NextTo, "next-to", {0, 1, 1, 2}},
    {ClueKind::Apart, "±", {0, 0, 1, 2}},
    {ClueKind::IfThen, "if", {0, 0, 1, 2}},
};
constexpr int KindCount = sizeof(Kinds) / sizeof(Kinds[0]);

int kindIndex(ClueKind kind) {
    for (int i = 0; i < KindCount; ++i)
        if (Kinds[i].kind == kind) return i;
    return -1;
}

// The seed after `seed`: well mixed, so that neighbouring seeds do not
// follow each other.
quint32 nextSeed(quint32 seed) {
    SeededRandom mix(static_cast<quint64>(seed) ^ 0x5DEECE66Dull);
    return static_cast<quint32>(mix.next() >> 32);
}

// One try at a puzzle from one seed; an empty clue list when it found none.
class Attempt {
public:
    Attempt(const Categories& categories, const std::vector<int>& weights, quint32 seed,
            const std::atomic<bool>* cancel)
        : rng_(seed), weights_(weights), cancel_(cancel) {
        pool_.categories = categories;
    }
    std::vector<Clue> run();
    // The answer Run drew, the one solution of its clues.
    const Solution& solution() const { return solution_; }

private:
    void fillPool(const Answer& answer);
    bool cancelled() const { return cancel_ && cancel_->load(); }

    SeededRandom rng_;
    const std::vector<int>& weights_;
    const std::atomic<bool>* cancel_;
    Solution solution_;
    Puzzle pool_;                          // every clue the attempt may use
    std::vector<std::vector<int>> byKind_; // indexes into the pool, per kind
};

void Attempt::fillPool(const Answer& answer) {
    const int N = static_cast<int>(pool_.categories.size());
    const int M = static_cast<int>(pool_.categories[0].items.size());
    const int ordered = orderedCategory(pool_.categories);
    // Enough of each kind to tell the answer from most others; "=" clues,
    // the fewest there are, tell it from all of them.
    const int wanted = N * M;
    byKind_.assign(KindCount, {});
    for (int k = 0; k < KindCount; ++k) {
        if (weights_[k] == 0) continue;
        for (int draw = 0; draw < 4 * wanted && static_cast<int>(byKind_[k].size()) < wanted;
             ++draw) {
            Clue c;
            if (!drawClue(Kinds[k].kind, answer, ordered, rng_, &c)) continue;
            const bool known = std::any_of(byKind_[k].begin(), byKind_[k].end(),
                                           [&](int i) { return sameClue(pool_.clues[i], c); });
            if (known) continue;
            byKind_[k].push_back(static_cast<int>(pool_.clues.size()));
            pool_.clues.push_back(c);
        }
    }
}

std::vector<Clue> Attempt::run() {
    const int N = static_cast<int>(pool_.categories.size());
    const int M = static_cast<int>(pool_.categories[0].items.size());
    solution_ = randomSolution(N, M, rng_);
    const Solution& solution = solution_;
    const Answer answer(pool_, solution);
    fillPool(answer);
    PuzzleSat sat(pool_);
    std::vector<int> on;
    std::vector<bool> used(pool_.clues.size(), false);
    Solution other;
    // Each clue added rules out the other solution the proof found last.
    while (sat.solve(on, {solution}, &other, nullptr)) {
        if (cancelled()) return {};
        const Answer alternative(pool_, other);
        std::vector<int> weights = weights_;
        int chosen = -1;
        while (chosen < 0) {
            const int k = rng_.weighted(weights);
            if (k < 0) return {}; // nothing in the pool tells the two apart
            std::vector<int> telling;
            for (int c : byKind_[k])
                if (!used[c] && !alternative.holds(pool_.clues[c])) telling.push_back(c);
            if (telling.empty())
                weights[k] = 0;
            else
                chosen = telling[rng_.below(static_cast<int>(telling.size()))];
        }
        used[chosen] = true;
        on.push_back(chosen);
    }
    // Out go the clues the answer does without, the kinds this difficulty
    // wants least first.
    std::vector<std::pair<int, quint64>> order;
    for (int c : on)
        order.emplace_back(c, rng_.next());
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const int wa = weights_[kindIndex(pool_.clues[a.first].kind)];
        const int wb = weights_[kindIndex(pool_.clues[b.first].kind)];
        return wa != wb ? wa < wb : a.second < b.second;
    });
    for (const auto& [c, key] : order) {
        if (cancelled()) return {};
        std::vector<int> without;
        for (int d : on)
            if (d != c) without.push_back(d);
        if (!sat.solve(without, {solution}, nullptr, nullptr)) on = without;
    }
    std::vector<Clue> clues;
    for (int c : on)
        clues.push_back(pool_.clues[c]);
    rng_.shuffle(clues);
    return clues;
}

// Where the rating stands in AimedRatings, or -1.
int aimedIndex(Rating rating) {
    const auto at = std::find(std::begin(AimedRatings), std::end(AimedRatings), rating);
    return at == std::end(AimedRatings) ? -1 : static_cast<int>(at - std::begin(AimedRatings));
}

// How often each kind is drawn for the request: its difficulty's weights,
// kept to the kinds asked for; where those weigh nothing, all asked alike.
std::vector<int> clueWeights(const GenerateRequest& request) {
    const int d = aimedIndex(request.difficulty);
    std::vector<int> weights(KindCount, 0);
    bool any = false;
    for (int k = 0; k < KindCount; ++k) {
        const bool asked = request.kinds.empty() ||
                           std::find(request.kinds.begin(), request.kinds.end(), Kinds[k].kind) !=
                               request.kinds.end();
        if (asked) weights[k] = Kinds[k].weight[d];
        any = any || weights[k] > 0;
    }
    if (!any)
        for (ClueKind kind : request.kinds)
            weights[kindIndex(kind)] = 1;
    return weights;
}

QString sizeText(const Categories& categories) {
    return QStringLiteral("%1 × %2").arg(categories.size()).arg(categories[0].items.size());
}

} // namespace

bool readAimedRating(const QString& text, Rating* rating) {
    for (Rating r : AimedRatings) {
        const QString name = ratingName(r);
        if (text == name || text == QString(name).replace(QLatin1Char(' '), QLatin1Char('-'))) {
            *rating = r;
            return true;
        }
    }
    return false;
}

QStringList clueKindNames() {
    QStringList names;
    for (const KindInfo& k : Kinds)
        names << QString::fromUtf8(k.name);
    return names;
}

ClueKindsRead readClueKinds(const QString& list) {
    ClueKindsRead read;
    for (const QString& piece : list.split(QLatin1Char(','))) {
        QString name = piece.trimmed();
        if (name == QLatin1String("+-")) name = QStringLiteral("±"); // as clues may write it
        const int k = static_cast<int>(clueKindNames().indexOf(name));
        if (k < 0) {
            read.kinds.clear();
            read.error = QStringLiteral("unknown clue kind \"%1\"; the kinds are %2")
                             .arg(name, clueKindNames().join(QStringLiteral(" ")));
            return read;
        }
        if (std::find(read.kinds.begin(), read.kinds.end(), Kinds[k].kind) == read.kinds.end())
            read.kinds.push_back(Kinds[k].kind);
    }
    return read;
}

QString generateProblem(const Categories& categories) {
    if (categories.size() < 2) return QStringLiteral("a puzzle needs two categories or more");
    if (categories[0].items.size() < 2)
        return QStringLiteral("a puzzle needs two items or more in each category");
    return {};
}

Generated generatePuzzle(const GenerateRequest& request) {
    Generated result;
    result.error = generateProblem(request.categories);
    if (result.ok() && aimedIndex(request.difficulty) < 0)
        result.error =
            QStringLiteral("no puzzle is made to be %1").arg(ratingName(request.difficulty));
    if (!result.ok()) return result;
    const std::vector<int> weights = clueWeights(request);
    const QString wanted = ratingName(request.difficulty);
    QElapsedTimer clock;
    clock.start();
    quint32 seed = request.seed;
    for (int tries = 1; tries <= request.attempts; ++tries, seed = nextSeed(seed)) {
        if (request.cancel && request.cancel->load()) {
            result.error = QStringLiteral("cancelled");
            return result;
        }
        if (clock.elapsed() > request.timeLimitMs) {
            result.error = QStringLiteral("no %1 puzzle of %2 found within %3 s")
                               .arg(wanted, sizeText(request.categories))
                               .arg(request.timeLimitMs / 1000.0);
            return result;
        }
        Attempt attempt(request.categories, weights, seed, request.cancel);
        Puzzle puzzle{request.categories, attempt.run()};
        result.attempts = tries;
        if (request.progress) request.progress(tries);
        // Never a puzzle of "!=" alone when other kinds could have come.
        const bool onlyDiffer =
            std::all_of(puzzle.clues.begin(), puzzle.clues.end(),
                        [](const Clue& c) { return c.kind == ClueKind::Differ; }) &&
            std::count_if(weights.begin(), weights.end(), [](int w) { return w > 0; }) > 1;
        if (puzzle.clues.empty() || onlyDiffer) continue;
        // Numbered and worded as the file will have them.
        const int firstLine = static_cast<int>(puzzle.categories.size()) + 3;
        for (size_t c = 0; c < puzzle.clues.size(); ++c) {
            puzzle.clues[c].text = clueText(puzzle.categories, puzzle.clues[c]);
            puzzle.clues[c].line = firstLine + static_cast<int>(c);
        }
        // The person's way, told the one solution the attempt ends with.
        const Rating rating = ratePuzzle(puzzle, attempt.solution()).rating;
        if (rating != request.difficulty) continue;
        result.puzzle = puzzle;
        result.seed = seed;
        result.rating = rating;
        return result;
    }
    if (request.cancel && request.cancel->load()) {
        result.error = QStringLiteral("cancelled");
        return result;
    }
    result.error = QStringLiteral("no %1 puzzle of %2 found in %3 tries")
                       .arg(wanted, sizeText(request.categories))
                       .arg(result.attempts);
    return result;
}

QString generatedText(const Generated& generated) {
    return QStringLiteral("# Generated by Tarnwick from seed %1: %2, %3\n")
               .arg(generated.seed)
               .arg(sizeText(generated.puzzle.categories), ratingName(generated.rating)) +
           puzzleText(generated.puzzle);
}
