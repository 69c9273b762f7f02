#pragma once
// Helpers shared by the tests: answering modal boxes as a user would, and a
// shown, active main window.

#include "CaseController.h"
#include "CaseEdit.h"
#include "CluePanel.h"
#include "CountEdit.h"
#include "GlyphCheck.h"
#include "GridSession.h"
#include "GridView.h"
#include "MainWindow.h"
#include "MarksController.h"
#include "Printing.h"
#include "PuzzleController.h"
#include "Scaling.h"
#include "TestCore.h"
#include "model/case/DialogMemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The box around the black pixels of `img` inside `area`; empty when none.
inline QRect blackInk(const QImage& img, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The middle of a grid cell as shown, in its viewport's coordinates: where
// a click marks it.
inline QPoint cellCentre(const GridView* g, int col, int row) {
    const QRect r = g->cellRect(col, row);
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}
inline QPoint cellCentre(const GridView* g, QPoint cell) {
    return cellCentre(g, cell.x(), cell.y());
}

// The file dialog's own question before it replaces a file; only the
// answerer of that dialog takes it.
inline bool isReplaceQuestion(const QWidget* box) {
    return box && qobject_cast<const QFileDialog*>(box->parentWidget());
}

// Answers every modal message box that opens while it lives, and keeps
// their texts.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool() || isReplaceQuestion(box)) return;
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

// Every window test: the guard above, and marks and settings kept in test
// folders of their own, empty at the start, never in the user's.
inline void prepareWindowTests() {
    QStandardPaths::setTestModeEnabled(true);
    QDir(MarksController::folder()).removeRecursively();
    QFile::remove(settingsPath());
    new UnexpectedBoxGuard(QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(prepareWindowTests)

// A control of the window by its object name, the name it was designed with.
template <class T> T* find(const QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    if (!control)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return control;
}
inline QPushButton* buttonNamed(const QWidget& w, const char* name) {
    return find<QPushButton>(w, QLatin1String(name));
}
inline QLabel* labelNamed(const QWidget& w, const char* name) {
    return find<QLabel>(w, QLatin1String(name));
}
inline GridView* gridView(const QWidget& w) {
    return find<GridView>(w, QStringLiteral("StringGrid1"));
}
// The window's current grid session.
inline GridSession* session(const MainWindow& form) {
    return form.caseController()->session();
}
inline CaseEdit* caseText(const QWidget& w) {
    return find<CaseEdit>(w, QStringLiteral("Memo1"));
}
inline CaseEdit* intro(const QWidget& w) {
    return find<CaseEdit>(w, QStringLiteral("Memo2"));
}
inline CountEdit* categoriesEdit(const QWidget& w) {
    return find<CountEdit>(w, QStringLiteral("NbrvarsEdt"));
}
inline CountEdit* itemsEdit(const QWidget& w) {
    return find<CountEdit>(w, QStringLiteral("NbrValsEdt"));
}
inline QWidget* layoutGroup(const QWidget& w) {
    return find<QWidget>(w, QStringLiteral("LayoutGrp"));
}
inline QAbstractButton* layoutButton(const QWidget& w, int i) {
    return layoutGroup(w)->findChild<QButtonGroup*>()->button(i);
}
// The print layout chosen: 0 one copy, 1 two, 2 four.
inline int layoutChoice(const QWidget& w) {
    return layoutGroup(w)->findChild<QButtonGroup*>()->checkedId();
}
inline QComboBox* autoMarks(const QWidget& w) {
    return find<QComboBox>(w, QStringLiteral("AutoMarksBox"));
}
inline CluePanel* cluesOf(const QWidget& w) {
    return find<CluePanel>(w, QStringLiteral("CluePanel"));
}
inline QLabel* footer(const QWidget& w) {
    return find<QLabel>(w, QStringLiteral("StaticText1"));
}
inline QWidget* panel(const QWidget& w) {
    return find<QWidget>(w, QStringLiteral("Panel1"));
}

// The window's printer writes a PDF in a folder of the test's own from the
// start, so that no job of a test can reach a queue of the machine's, even
// one the print dialog is not asked about.
inline void printToOwnFile(MainWindow& form) {
    static QTemporaryDir dir;
    form.printing()->printer()->setOutputFileName(dir.filePath(QStringLiteral("unasked.pdf")));
}

inline std::unique_ptr<MainWindow> shownForm() {
    auto form = std::make_unique<MainWindow>();
    printToOwnFile(*form);
    // At its designed size under the menu bar, as on a screen large enough
    // for it.
    form->resize(scaleDesign(1493, 96),
                 form->menuHeight() + scaleDesign(855, 96) + scaleDesign(23, 96));
    form->show();
    form->activateWindow();
    // A loaded machine can take a while to activate a window.
    if (!QTest::qWaitForWindowActive(form.get(), 20000))
        qWarning("main window never became active");
    return form;
}

// Sets the counts and then the case text: a count change starts a new,
// empty case.
inline void setCase(MainWindow& form, const QStringList& lines, int n, int m) {
    categoriesEdit(form)->setValue(n);
    itemsEdit(form)->setValue(m);
    caseText(form)->setLines(lines);
}

// The same, then "Setup Grid".
inline void setUp(MainWindow& form, const QStringList& lines, int n, int m) {
    setCase(form, lines, n, m);
    QTest::mouseClick(buttonNamed(form, "SetupBtn1"), Qt::LeftButton);
}

// Until the clues' check has answered.
inline void waitForVerdict(MainWindow& f) {
    QTRY_VERIFY_WITH_TIMEOUT(!f.puzzle()->checking() &&
                                 cluesOf(f)->verdict()->text() != QStringLiteral("Checking..."),
                             20000);
}

// The window's grid as it shows: the first of its heading and label glyph
// pixels that a line strikes, or empty (GlyphCheck.h). The texts are the
// session's picture's, which the window shows at the designed size.
inline QString struckInWindow(MainWindow& form, int* inked) {
    GridView* g = gridView(form);
    const GridPicture picture = session(form)->picture();
    QImage bare(picture.width(), picture.height(), QImage::Format_RGB32);
    std::vector<CanvasText> texts;
    {
        QPainter p(&bare);
        Canvas canvas(picture.pixelsPerInch);
        canvas.setPainter(&p);
        canvas.setTextSink(&texts);
        paintGrid(canvas, picture);
        canvas.setTextSink(nullptr);
    }
    const QImage shown = g->shownImage().convertToFormat(QImage::Format_RGB32);
    return struckGlyph(bare, texts, shown.copy(0, 0, bare.width(), bare.height()), inked);
}
