#pragma once
// Helpers shared by the tests: answering modal boxes as a user would, and a
// shown, active main window.

#include "U_Tarnwick.h"
#include "platform/Scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Answers every modal message box that opens while it lives, and keeps
// their texts.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            texts << box->text();
            if (QAbstractButton* b = box->button(answer_)) b->click();
        });
        timer_.start(5);
    }
    QStringList texts;

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

// Runs `answer` once on each modal dialog that opens while it lives.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("answered").toBool() || qobject_cast<QMessageBox*>(w)) return;
            w->setProperty("answered", true);
            ++seen;
            answer_(w);
        });
        timer_.start(5);
    }
    int seen = 0;

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

inline std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    // A loaded machine can take a while to activate a window.
    if (!QTest::qWaitForWindowActive(form.get(), 20000))
        qWarning("main window never became active");
    return form;
}

// A case of n categories of m items each: "Cat0: Item0; Item1", ...
inline QStringList CaseLines(int n, int m) {
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        QStringList items;
        for (int j = 0; j < m; ++j)
            items << QStringLiteral("Item%1").arg(j);
        lines << QStringLiteral("Cat%1: ").arg(i) + items.join(QStringLiteral("; "));
    }
    return lines;
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs a command-line tool and gives its standard output.
inline QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Sets the counts and then the case text: a count change starts a new,
// empty case.
inline void SetCase(TForm1& form, const QStringList& lines, int n, int m) {
    form.NbrvarsEdt->SetValue(n);
    form.NbrValsEdt->SetValue(m);
    form.Memo1->SetLines(lines);
}

// The same, then "Setup Grid".
inline void SetUp(TForm1& form, const QStringList& lines, int n, int m) {
    SetCase(form, lines, n, m);
    QTest::mouseClick(form.SetupBtn1, Qt::LeftButton);
}
