// The yardstick for the window's start-up: a bare Qt program that shows a
// main window with one label.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Tarnwick"), &window));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
