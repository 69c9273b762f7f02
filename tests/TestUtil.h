#pragma once
// Helpers shared by the tests: answering modal boxes as a user would, and a
// shown, active main window.

#include "GlyphCheck.h"
#include "TestCore.h"
#include "U_Tarnwick.h"
#include "platform/Scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The file dialog's own question before it replaces a file; only the
// answerer of that dialog takes it.
inline bool IsReplaceQuestion(const QWidget* box) {
    return box && qobject_cast<const QFileDialog*>(box->parentWidget());
}

// Answers every modal message box that opens while it lives, and keeps
// their texts.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool() || IsReplaceQuestion(box)) return;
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

// Watches the whole run for modal windows that no answerer takes: each
// fails the test it opened in, naming its text, and is closed, so the rest
// of the suite goes on instead of waiting for a click.
class UnexpectedBoxGuard : public QObject {
public:
    explicit UnexpectedBoxGuard(QObject* parent) : QObject(parent) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("answered").toBool()) {
                seen_ = nullptr;
                return;
            }
            if (w != seen_) {
                seen_ = w;
                since_.start();
                return;
            }
            if (since_.elapsed() < 1000) return; // answerers poll every 5 ms
            const auto* box = qobject_cast<QMessageBox*>(w);
            const QString text = box ? box->text() : w->windowTitle();
            w->setProperty("answered", true);
            QTest::qFail(qPrintable(QStringLiteral("unexpected box: ") + text), __FILE__, __LINE__);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

// Every window test: the guard above, and marks kept in a test folder of
// their own, empty at the start, never in the user's.
inline void PrepareWindowTests() {
    QStandardPaths::setTestModeEnabled(true);
    QDir(TForm1::MarksFolder()).removeRecursively();
    new UnexpectedBoxGuard(QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(PrepareWindowTests)

inline std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>();
    // At its designed size, as on a screen large enough for it.
    form->resize(ScaleDesign(1493, 96), ScaleDesign(855, 96) + ScaleDesign(23, 96));
    form->show();
    form->activateWindow();
    // A loaded machine can take a while to activate a window.
    if (!QTest::qWaitForWindowActive(form.get(), 20000))
        qWarning("main window never became active");
    return form;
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

// The window's grid as it shows: the first of its heading and label glyph
// pixels that a line strikes, or empty (GlyphCheck.h).
inline QString StruckInWindow(TForm1& form, int* inked) {
    TStringGrid* g = form.StringGrid1;
    QImage bare(g->GridWidth(), g->GridHeight(), QImage::Format_RGB32);
    std::vector<TCanvasText> texts;
    {
        QPainter p(&bare);
        g->PaintTo(&p, &texts);
    }
    const QImage shown = g->ShownImage().convertToFormat(QImage::Format_RGB32);
    return StruckGlyph(bare, texts, shown.copy(0, 0, bare.width(), bare.height()), inked);
}
