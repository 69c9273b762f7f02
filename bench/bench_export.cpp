// The whole `tarnwick --export` process for a 10 x 10 grid, 4 copies, PDF.

#include "TestCore.h"

#include <QTemporaryDir>
#include <QTest>

class BenchExport : public QObject {
    Q_OBJECT
private slots:
    void pdf10x10();
};

// The input is written once, outside the timed block; only the process runs are measured, each
// writing to the same PDF path.
void BenchExport::pdf10x10() {
    QTemporaryDir dir;
    QFile in(dir.filePath("ten.tnw"));
    QVERIFY(in.open(QIODevice::WriteOnly));
    for (int i = 0; i < 10; ++i) {
        QByteArray line = "Cat" + QByteArray::number(i) + ":";
        for (int j = 0; j < 10; ++j)
            line += (j ? "; Item" : " Item") + QByteArray::number(j);
        in.write(line + "\r\n");
    }
    // Closing flushes the buffered lines to disk; without it the other process could read a file
    // cut short.
    in.close();
    const QStringList args{"--export", dir.filePath("ten.pdf"), "--copies", "4", in.fileName()};
    QBENCHMARK {
        QCOMPARE(RunProcess(QStringLiteral(TARNWICK_BIN), args).status, 0);
    }
}

QTEST_MAIN(BenchExport)
#include "bench_export.moc"
