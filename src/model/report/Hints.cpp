/*
 * Compares the board with the known solution and the worked-out way to choose what to tell the
 * user next. A wrong mark is reported before any step is offered, and the steps are searched in
 * order for the first that adds something.
 */
#include "Hints.h"

#include "model/grid/MarkWords.h"

QString stepLine(const Step& step) {
    return step.text + QStringLiteral(" [%1]").arg(techniqueName(step.technique));
}

HintAnswer nextHint(const MarkBoard& board, const PersonsWay& way, const Solution& solution) {
    HintAnswer answer;
    const PairGrid& g = board.grid();
    const std::vector<Mark> truth = solutionMarks(g, solution);
    const Categories& cats = board.categories();
    // A wrong mark of the user's own first: every step after it would build on it.
    for (int cell = 0; cell < g.cellCount(); ++cell) {
        const Mark mine = board.userMarks()[cell];
        // Blank cells and cells with a note are passed over, so only a plain mark that differs
        // from the solution counts as wrong.
        if (mine == Mark::Blank || !board.notes()[cell].isEmpty() || mine == truth[cell]) continue;
        answer.kind = HintAnswer::WrongMark;
        answer.cell = g.cellAt(cell);
        answer.mark = mine;
        answer.text =
            QStringLiteral("Your %1 on %2 and %3 is wrong.")
                .arg(markName(mine), cats[answer.cell.catA].items[answer.cell.itemA].trimmed(),
                     cats[answer.cell.catB].items[answer.cell.itemB].trimmed());
        return answer;
    }
    for (const Step& step : way.steps) {
        for (const auto& [cell, mark] : step.put)
            if (board.view(g.cellAt(cell), false).mark != mark)
                answer.marks.emplace_back(g.cellAt(cell), mark);
        // A step whose marks all show already is skipped, so hints keep up with the board whatever
        // order it was filled in. A partly shown step gives only its remaining marks.
        if (answer.marks.empty()) continue;
        answer.kind = HintAnswer::NextStep;
        answer.clues = step.clues;
        answer.text = QStringLiteral("Hint: ") + stepLine(step);
        return answer;
    }
    // No step has anything to add, so an unsolved board here is beyond the rules.
    answer.kind = board.solved() ? HintAnswer::Solved : HintAnswer::Stuck;
    return answer;
}

std::vector<std::pair<PairCell, Mark>> solutionOnGrid(const PairGrid& grid,
                                                      const Solution& solution) {
    const std::vector<Mark> marks = solutionMarks(grid, solution);
    std::vector<std::pair<PairCell, Mark>> all;
    for (int cell = 0; cell < grid.cellCount(); ++cell)
        all.emplace_back(grid.cellAt(cell), marks[cell]);
    return all;
}
