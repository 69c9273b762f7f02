// Generated 8 x 10 puzzles, held to what the smaller ones are; in a test of
// their own, as they take the longest.

#include "GeneratedCheck.h"

class TstGenerateLarge : public QObject {
    Q_OBJECT
private slots:
    void puzzles_data();
    void puzzles();
};

void TstGenerateLarge::puzzles_data() {
    puzzleColumns();
    puzzleRow(8, 10, Rating::Medium, 3);
    puzzleRow(8, 10, Rating::Hard, 1);
    puzzleRow(8, 10, Rating::VeryHard, 2);
}

void TstGenerateLarge::puzzles() {
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(int, order);
    QFETCH(Rating, difficulty);
    QFETCH(quint32, seed);
    checkGenerated(n, m, order, difficulty, seed);
}

QTEST_GUILESS_MAIN(TstGenerateLarge)
#include "tst_generate_large.moc"
