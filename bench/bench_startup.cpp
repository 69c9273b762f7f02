// From creating the window to its first paint.

#include "TestUtil.h"

namespace {
// Notes the paint event and returns false, so the event still reaches the window.
struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};
} // namespace

class BenchStartup : public QObject {
    Q_OBJECT
private slots:
    void firstPaint();
};

// Each pass builds a new window. The filter goes on before show(), so the first paint can't slip
// by unseen and leave the loop waiting.
void BenchStartup::firstPaint() {
    QBENCHMARK {
        MainWindow form;
        PaintWatch watch;
        form.installEventFilter(&watch);
        form.show();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

QTEST_MAIN(BenchStartup)
#include "bench_startup.moc"
