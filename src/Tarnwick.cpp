#include "U_Tarnwick.h"
#include "platform/Signals.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    TForm1 Form1;
    CloseOnTerminate(&Form1);
    Form1.show();
    return app.exec();
}
