// The time to a new puzzle for 5 x 5 and 6 x 6 cases at each difficulty, a
// new seed each time, so the median is over seeds. Easy is out of reach with
// three categories or more (the grid in blocks leaves a block that only a
// clue not needed could fill), so easy is timed on two categories.

#include "model/generate/Generator.h"

#include <QtTest>

Q_DECLARE_METATYPE(Rating)

namespace {
Categories makeCase(int n, int m) {
    Categories cats;
    for (int k = 0; k < n; ++k) {
        Category c;
        c.name = k == n - 1 ? QStringLiteral("House") : QStringLiteral("Cat%1").arg(k);
        for (int i = 0; i < m; ++i)
            c.items.push_back(k == n - 1 ? QString::number(i + 1)
                                         : QStringLiteral("%1%2").arg(QChar('a' + k)).arg(i + 1));
        cats.push_back(c);
    }
    return cats;
}
} // namespace

class BenchGenerate : public QObject {
    Q_OBJECT
private slots:
    void generate_data();
    void generate();
};

void BenchGenerate::generate_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<Rating>("difficulty");
    for (int m : {5, 6}) {
        QTest::addRow("2 x %d easy", m) << 2 << m << Rating::Easy;
        for (Rating d : {Rating::Medium, Rating::Hard, Rating::VeryHard})
            QTest::addRow("%d x %d %s", m, m, qPrintable(ratingName(d))) << m << m << d;
    }
}

void BenchGenerate::generate() {
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(Rating, difficulty);
    GenerateRequest request;
    request.categories = makeCase(n, m);
    request.difficulty = difficulty;
    static quint32 seed = 0;
    Generated made;
    QBENCHMARK {
        request.seed = ++seed;
        made = generatePuzzle(request);
    }
    QVERIFY2(made.ok(), qPrintable(made.error));
}

QTEST_GUILESS_MAIN(BenchGenerate)
#include "bench_generate.moc"
