#include "MainWindow.h"

#include "Accessible.h"
#include "ActionButton.h"
#include "CaseController.h"
#include "CaseEdit.h"
#include "CluePanel.h"
#include "CountEdit.h"
#include "Design.h"
#include "GridSession.h"
#include "GridView.h"
#include "HelpWindows.h"
#include "LinkLabel.h"
#include "MarksController.h"
#include "Menus.h"
#include "Messages.h"
#include "NewPuzzle.h"
#include "Printing.h"
#include "PuzzleController.h"
#include "Scaling.h"
#include "model/case/DialogMemory.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

MainWindow::MainWindow(const QString& startupCase, int pixelsPerInch, QWidget* parent)
    : QWidget(parent), ppi_(pixelsPerInch > 0 ? pixelsPerInch : fittingPixelsPerInch()),
      programFolder_(QCoreApplication::applicationDirPath() + QLatin1Char('/')) {
    installWindowAccessibility();
    setWindowTitle(QStringLiteral("Tarnwick"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The designed window colour is the buttons' face, as the grid's background.
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setFont(designFont(QStringLiteral("Arial"), 18, DesignBold, ppi_));
    buildFooter();
    buildPanel();
    createControllers();
    growGrid();
    createActions();
    recent_ = new RecentFilesMenu(this);
    connect(recent_, &RecentFilesMenu::openRequested, case_, &CaseController::loadCase);
    menuBar_ = buildMenuBar(this, recent_);
    // The desktop's menu font, not the designed controls'.
    menuBar_->setFont(QApplication::font(menuBar_));
    // Clear clues has no key: the menu shows whether there is anything to clear.
    QAction* clearClues = findChild<QAction*>(QStringLiteral("clearCluesAction"));
    for (QMenu* menu : menuBar_->findChildren<QMenu*>())
        if (menu->actions().contains(clearClues))
            connect(menu, &QMenu::aboutToShow, clearClues, [this, clearClues] {
                clearClues->setEnabled(clues_->clearClues()->isEnabled());
            });
    placeOnScreen();
    holdMessages(true);
    openStartupCase(startupCase);
    // The sample beside the program is no file of the user's.
    connect(case_, &CaseController::fileUsed, this, &MainWindow::keepFileUsed);
    if (!case_->filePath().isEmpty() && !startupCase.isEmpty()) keepFileUsed(case_->filePath());
}

MainWindow::~MainWindow() {
    holdMessages(false); // a window never shown leaves none waiting
}

int MainWindow::scaled(int designPx) const {
    return scaleDesign(designPx, ppi_);
}

int MainWindow::cluePanelWidth() const {
    return scaled(440);
}

namespace {
// The least clue panel that still shows a typical clue on one line, the
// entry and the verdict.
constexpr int MinClueWidth = 420;
constexpr int MinClueHeight = 260;
// What a window manager's title bar may take, unknown before the window
// shows, in logical pixels.
constexpr int FrameAllowance = 40;
} // namespace

// The screen's density, or less where the designed controls, the menu bar
// and the least clue panel (beside them or under them) would not fit the
// screen's free area: a small screen shows the whole window, smaller,
// rather than scrolling the designed controls; a screen with the room
// keeps the designed look exactly.
int MainWindow::fittingPixelsPerInch() {
    const int ppi = screenPixelsPerInch();
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return ppi;
    const QSize free = s->availableGeometry().size();
    QMenuBar probe;
    probe.addMenu(QStringLiteral("&File"));
    const int menu = probe.isNativeMenuBar() ? 0 : probe.sizeHint().height();
    const int height = free.height() - menu - FrameAllowance;
    const auto fit = [](int room, int design) {
        return static_cast<int>(static_cast<long long>(room) * DesignPixelsPerInch / design);
    };
    const int designH = DesignedPanelHeight + DesignedFooterHeight;
    const int beside =
        std::min(fit(free.width(), DesignedPanelWidth + MinClueWidth), fit(height, designH));
    const int below =
        std::min(fit(free.width(), DesignedPanelWidth), fit(height, designH + MinClueHeight));
    // Past this the controls' text is too small to read: scroll instead.
    constexpr int LeastPixelsPerInch = 72;
    return std::clamp(std::max(beside, below), LeastPixelsPerInch,
                      std::max(ppi, LeastPixelsPerInch));
}

// The screen's free area for the window's inside, its frame taken off.
QRect MainWindow::freeArea() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect frame = frameGeometry(), inside = geometry();
    return s->availableGeometry().adjusted(inside.left() - frame.left(), inside.top() - frame.top(),
                                           inside.right() - frame.right(),
                                           inside.bottom() - frame.bottom());
}

// A window that grew past the screen's edge moves back inside it.
void MainWindow::keepOnScreen() {
    const QRect free = freeArea();
    if (free.isEmpty()) return;
    QPoint at = geometry().topLeft();
    at.rx() = std::max(free.left(), std::min(at.x(), free.right() + 1 - width()));
    at.ry() = std::max(free.top(), std::min(at.y(), free.bottom() + 1 - height()));
    if (at != geometry().topLeft()) move(at - (geometry().topLeft() - pos()));
}

void MainWindow::buildFooter() {
    footer_ = new LinkLabel(QStringLiteral("Tarnwick - blank solving grids for logic puzzles - "
                                           "About Tarnwick"),
                            this);
    footer_->setObjectName(QStringLiteral("StaticText1"));
    footer_->setAlignment(Qt::AlignCenter);
    footer_->setFont(designFont(QStringLiteral("Arial"), 17, DesignBold | DesignUnderline, ppi_));
    QPalette blue = footer_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    footer_->setPalette(blue);
    footer_->setAccessibleName(QStringLiteral("About Tarnwick"));
    footer_->setAccessibleDescription(QStringLiteral("Opens the About box: the version and the "
                                                     "program's purpose"));
    connect(footer_, &LinkLabel::clicked, this, &MainWindow::openAbout);
}

// The designed controls on their panel, in the designed tab order. The
// panel keeps its size and scrolls in a window smaller than the design; a
// larger window gives it the room.
void MainWindow::buildPanel() {
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setFocusPolicy(Qt::NoFocus);
    auto* frame = new Pane;
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setMinimumSize(scaled(DesignedPanelWidth), scaled(DesignedPanelHeight));
    scroller_->setWidget(frame);
    frame->setFont(designFont(QStringLiteral("Arial"), 18, DesignBold, ppi_));
    ui_ = buildDesignedPanel(frame, ppi_);
    ui_.setupGrid->setFocus();
    grid_ = ui_.grid;
    const QRect designed = grid_->geometry();
    for (QWidget* w : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->y() >= designed.bottom() && w->x() >= designed.x())
            underGrid_.emplace_back(w, w->pos());
    frame->installEventFilter(this);
    // The grid's sizes are its device pixels.
    grid_->setDefaultColWidth(scaleDesign(MaxCellPixels, grid_->pixelsPerInch()));
    grid_->setDefaultRowHeight(scaleDesign(MaxCellPixels, grid_->pixelsPerInch()));
    clues_ = new CluePanel(this);
    clues_->hide();
    // Beside or under the designed controls, it comes after them.
    QWidget* before = ui_.answerKey;
    for (QWidget* w :
         {static_cast<QWidget*>(clues_->clearClues()), static_cast<QWidget*>(clues_->newPuzzle()),
          static_cast<QWidget*>(clues_->newClue()), static_cast<QWidget*>(clues_->list())}) {
        setTabOrder(before, w);
        before = w;
    }
}

void MainWindow::createControllers() {
    case_ = new CaseController(
        {ui_.categories, ui_.items, ui_.caseText, ui_.title, ui_.instructions, grid_, clues_},
        this);
    marks_ = new MarksController(
        {grid_, ui_.marksStatus, ui_.autoMarks, ui_.undo, ui_.redo, ui_.clearMarks}, case_, this);
    printing_ = new Printing(&makePrinter, this);
    puzzle_ = new PuzzleController({clues_, ui_.caseText, ui_.categories, grid_, ui_.layout, case_,
                                    marks_, printing_, ui_.printMarks},
                                   this);
    newPuzzle_ = new NewPuzzle({clues_, ui_.caseText, ui_.categories, ui_.items, case_}, this);
    connect(case_, &CaseController::gridSetUp, puzzle_, &PuzzleController::gridSetUp);
    connect(case_, &CaseController::caseLoaded, puzzle_, &PuzzleController::caseLoaded);
    connect(puzzle_, &PuzzleController::panelWanted, this, [this] { showClues(true); });
    connect(case_, &CaseController::filePathChanged, this, &MainWindow::showFile);
    connect(case_, &CaseController::modifiedChanged, this, [this] { showFile(case_->filePath()); });
}

// The title names the file, with the mark of unsaved edits; a new case's
// title is the program's alone until it has edits to mark.
void MainWindow::showFile(const QString& path) {
    setWindowFilePath(path);
    // Qt shows the [*] as the modified mark, and hides it otherwise.
    setWindowTitle(path.isEmpty()
                       ? QStringLiteral("Tarnwick[*]")
                       : QStringLiteral("%1[*] - Tarnwick").arg(QFileInfo(path).fileName()));
    setWindowModified(case_->isModified());
}

// A command of the window: its keys work wherever the focus is in the
// window, and its tooltip names the first of them.
QAction* MainWindow::addCommand(QPushButton* button, const QString& tip,
                                const QList<QKeySequence>& keys) {
    auto* action = new QAction(button->text(), this);
    action->setObjectName(button->objectName() + QStringLiteral("Action"));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(keys.isEmpty() ? tip
                                      : tip + QStringLiteral(" (") +
                                            keys.first().toString(QKeySequence::NativeText) +
                                            QLatin1Char(')'));
    addAction(action);
    bindButton(button, action);
    return action;
}

void MainWindow::createActions() {
    const auto command = [this](QPushButton* button, const QString& tip,
                                const QList<QKeySequence>& keys, auto* target, auto slot) {
        QAction* action = addCommand(button, tip, keys);
        connect(action, &QAction::triggered, target, slot);
        return action;
    };
    command(ui_.setupGrid, QStringLiteral("Setup Grid"),
            {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
            case_, &CaseController::setUpGrid);
    command(ui_.save, QStringLiteral("Save"), {QKeySequence::Save}, case_, &CaseController::save);
    command(ui_.load, QStringLiteral("Load"), {QKeySequence::Open}, case_,
            &CaseController::askAndLoad);
    command(ui_.print, QStringLiteral("Print Grid"), {QKeySequence::Print}, this,
            &MainWindow::printGrid);
    // The hint's tooltip names its key with the solution's.
    command(ui_.hint,
            QStringLiteral("The next step, with its reason (Ctrl+H); the whole solution: "
                           "Ctrl+Shift+H"),
            {}, puzzle_, &PuzzleController::hint)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    command(ui_.answerKey, QStringLiteral("Print the solved grid with the solution table"), {},
            puzzle_, &PuzzleController::printAnswerKey);
    cluesAction_ = addCommand(ui_.clues, QStringLiteral("Show the clue panel"),
                              {QKeySequence(Qt::CTRL | Qt::Key_L)});
    cluesAction_->setCheckable(true);
    connect(cluesAction_, &QAction::toggled, this, &MainWindow::showClues);
    auto* generate = new QAction(QStringLiteral("New puzzle..."), this);
    generate->setObjectName(QStringLiteral("newPuzzleAction"));
    generate->setToolTip(QStringLiteral("Clues for the case as typed, at the difficulty asked"));
    addAction(generate);
    bindButton(clues_->newPuzzle(), generate);
    connect(generate, &QAction::triggered, newPuzzle_, &NewPuzzle::ask);
    createKeyActions();
    createHelpActions();
    connect(grid_, &GridView::zoomRequested, this,
            [this](int steps) { case_->setZoomStep(case_->zoomStep() + steps); });
}

// Commands with keys and no designed button.
QAction* MainWindow::addKeyAction(const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void MainWindow::createKeyActions() {
    QAction* saveAs =
        addKeyAction("saveAsAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    saveAs->setText(QStringLiteral("Save &As..."));
    connect(saveAs, &QAction::triggered, case_, &CaseController::saveAs);
    QAction* solution =
        addKeyAction("solutionAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)});
    solution->setText(QStringLiteral("Show Solution"));
    connect(solution, &QAction::triggered, puzzle_, &PuzzleController::showSolution);
    // Quitting closes the window, which asks about unsaved text first.
    // Ctrl+Q once: a key twice on one action is ambiguous and does nothing.
    QAction* quit = addKeyAction("quitAction", {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    quit->setText(QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // The grid's zoom; Ctrl and the wheel over the grid do the same.
    const auto zoom = [this](const char* name, const QList<QKeySequence>& keys, int by) {
        QAction* action = addKeyAction(name, keys);
        connect(action, &QAction::triggered, this,
                [this, by] { case_->setZoomStep(by == 0 ? 0 : case_->zoomStep() + by); });
    };
    zoom("zoomInAction",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
    zoom("zoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    zoom("zoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
}

void MainWindow::keepFileUsed(const QString& path) {
    {
        QSettings settings(settingsPath(), SettingsFormat);
        ::keepFileUsed(settings, path);
    }
    recent_->refresh();
}

// Commands the menus add: the clue panel's Clear clues, and help.
void MainWindow::createHelpActions() {
    QAction* clearClues = addKeyAction("clearCluesAction", {});
    clearClues->setText(QStringLiteral("Clear clues"));
    connect(clearClues, &QAction::triggered, this, [this] {
        showClues(true); // what is cleared is in view, and Ctrl+Z there takes it back
        clues_->clearClues()->click();
    });
    QAction* keys = addKeyAction("keysAction", {QKeySequence(Qt::Key_F1)});
    keys->setText(QStringLiteral("Keys and Mouse"));
    connect(keys, &QAction::triggered, this, [this] {
        keysWindow()->show();
        keys_->raise();
        keys_->activateWindow();
    });
    QAction* about = addKeyAction("aboutAction", {});
    about->setText(QStringLiteral("About Tarnwick"));
    connect(about, &QAction::triggered, this, &MainWindow::openAbout);
}

KeysWindow* MainWindow::keysWindow() {
    if (!keys_) keys_ = new KeysWindow(this);
    return keys_;
}

AboutBox* MainWindow::aboutBox() {
    if (!about_) {
        QString page = programFolder_ + QStringLiteral("about.html");
        if (!QFileInfo::exists(page))
            page = programFolder_ + QStringLiteral("../share/tarnwick/about.html");
        about_ = new AboutBox(this, QFileInfo::exists(page) ? page : QString());
    }
    return about_;
}

int MainWindow::menuHeight() const {
    return menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
}

void MainWindow::printGrid() {
    // Without a grid the page would show empty frames.
    if (!case_->session()->hasGrid())
        return showMessage(QStringLiteral("Press Setup Grid first: there is no grid to print."));
    puzzle_->printGrid();
}

namespace {
const QString GeometryKey = QStringLiteral("window/geometry");
} // namespace

// The window inside, which the designed controls fill under the menu bar
// (the frame is the window manager's): where the last run left it, else
// the designed size in the middle; never past the free area of a screen
// that is there now.
void MainWindow::placeOnScreen() {
    QSize size(scaled(DesignedPanelWidth),
               menuHeight() + scaled(DesignedPanelHeight) + scaled(DesignedFooterHeight));
    const QRect kept = QSettings(settingsPath(), SettingsFormat).value(GeometryKey).toRect();
    const QScreen* screen = kept.isValid() ? QGuiApplication::screenAt(kept.center()) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return resize(kept.isValid() ? kept.size() : size);
    const QRect free = screen->availableGeometry();
    size = (kept.isValid() ? kept.size() : size).boundedTo(free.size());
    resize(size);
    if (!kept.isValid()) return move(free.center() - rect().center());
    move(std::clamp(kept.x(), free.left(), free.right() + 1 - size.width()),
         std::clamp(kept.y(), free.top(), free.bottom() + 1 - size.height()));
}

// The frame's place and the size inside, without what the clue panel
// added: the next run starts without the panel.
void MainWindow::keepGeometry() const {
    if (isMaximized() || isFullScreen()) return;
    QSettings settings(settingsPath(), SettingsFormat);
    settings.setValue(GeometryKey, QRect(pos(), clues_->isHidden() ? size() : size() - grownBy_));
}

// A case named on the command line, or else the sample beside the program
// when there is one.
void MainWindow::openStartupCase(const QString& path) {
    if (!path.isEmpty()) {
        if (QFileInfo(path).isFile()) return case_->loadCase(path);
        showMessage(QStringLiteral("The case file \"%1\" was not found.").arg(path));
    }
    const QString sample = programFolder_ + SampleCaseTitle + QStringLiteral(".tnw");
    if (QFileInfo(sample).isFile()) case_->loadCase(sample);
}

// Beside the designed controls at its width, or in the room the screen
// leaves there down to its least; failing that below them; failing that
// at its least beside them, the designed panel scrolling in what is left.
void MainWindow::showClues(bool shown) {
    cluesAction_->setChecked(shown);
    if (shown == !clues_->isHidden()) return; // also before the window shows
    if (!shown) {
        clues_->hide();
        const QSize back = size() - grownBy_;
        grownBy_ = {};
        cluesBelow_ = false;
        resize(back);
        return;
    }
    const QRect free = freeArea();
    const int room = free.isEmpty() ? width() + cluePanelWidth() : free.width();
    const int besideRoom = std::min(room, width() + cluePanelWidth()) - scaled(DesignedPanelWidth);
    const int belowRoom = free.isEmpty() ? 0 : free.height() - height();
    QSize grown(std::min(cluePanelWidth(), room - width()), 0);
    cluesBelow_ = besideRoom < scaled(MinClueWidth) && belowRoom >= scaled(MinClueHeight);
    if (cluesBelow_)
        grown = QSize(0, belowRoom);
    else if (besideRoom < scaled(MinClueWidth))
        grown.setWidth(std::max(0, std::min(room, width() + scaled(MinClueWidth)) - width()));
    grown.setWidth(std::max(0, grown.width()));
    grownBy_ = grown;
    clues_->show();
    resize(size() + grown);
    keepOnScreen();
    puzzle_->checkClues();
    clues_->newClue()->setFocus();
}

// Showing counts as the first activation: a window manager may show the
// window without activating it, and the grid must not depend on that.
// The frame is known once the window shows: what was sized before it,
// by a puzzle from the command line, is kept inside the screen with it.
void MainWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Posted, so that the window reaches the screen before a box covers it.
    QTimer::singleShot(0, this, [this] { showHeldMessages(this); });
    grid_->prepareFont();
    const QRect free = freeArea();
    if (!free.isEmpty() && !e->spontaneous()) {
        const QSize fitted = size().boundedTo(free.size());
        if (fitted != size()) {
            grownBy_ = (grownBy_ - (size() - fitted)).expandedTo(QSize(0, 0));
            resize(fitted);
        }
        keepOnScreen();
    }
}

void MainWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) grid_->prepareFont();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!case_->maybeSave()) return e->ignore();
    keepGeometry();
    e->accept();
}

void MainWindow::openAbout() {
    aboutBox()->show();
    about_->raise();
    about_->activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize && watched == scroller_->widget()) growGrid();
    return QWidget::eventFilter(watched, e);
}

// A panel larger than the design both ways gives the grid the least of the
// two: the grid stays square, the controls under it move down with its
// bottom, and nothing beside it moves.
void MainWindow::growGrid() {
    if (!case_) return;
    const QSize panel = scroller_->widget()->size();
    const int grow = std::max(0, std::min(panel.width() - scaled(DesignedPanelWidth),
                                          panel.height() - scaled(DesignedPanelHeight)));
    for (const auto& [w, at] : underGrid_)
        w->move(at + QPoint(0, grow));
    case_->setShownRoom(case_->gridRoom() +
                        static_cast<int>(std::lround(grow * grid_->pixelRatio())));
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int footer = scaled(DesignedFooterHeight), top = menuBar_ ? menuHeight() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
    footer_->setGeometry(0, height() - footer, width(), footer);
    // The clue panel, when shown, takes the room the designed controls
    // leave, at most its width and at least its least.
    const int inside = height() - footer - top;
    if (!clues_ || clues_->isHidden()) {
        scroller_->setGeometry(0, top, width(), inside);
    } else if (cluesBelow_) {
        const int below = std::max(scaled(MinClueHeight), inside - scaled(DesignedPanelHeight));
        scroller_->setGeometry(0, top, width(), inside - below);
        clues_->setGeometry(0, top + inside - below, width(), below);
    } else {
        const int clues = std::clamp(width() - scaled(DesignedPanelWidth), scaled(MinClueWidth),
                                     cluePanelWidth());
        scroller_->setGeometry(0, top, width() - clues, inside);
        clues_->setGeometry(width() - clues, top, clues, inside);
    }
}
