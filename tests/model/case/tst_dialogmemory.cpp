// What the program keeps between runs: the file dialogs' last filter and
// folder, and the recent files.

#include "model/case/DialogMemory.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The two dialogs' lists as the file dialog shows them; the descriptions
// differ, the patterns do not.
const QStringList OpenFilters{"Tarnwick File (*,tnw) (*.tnw)", "Tarnwick puzzles (*.tnwp) (*.tnwp)",
                              "All files (*,*) (*)"};
// The entries match OpenFilters by position as well as by pattern: 0 is *.tnw, 1 is *.tnwp and 2
// is *. lastFilter compares indexes across the two lists, so an entry moved in one has to be moved
// in the other.
const QStringList SaveFilters{"Tarnwick Files (*,tnw) (*.tnw)",
                              "Tarnwick puzzles (*.tnwp) (*.tnwp)", "All files (*.*) (*)"};
} // namespace

// QtTest calls the private slots in the order they are declared. A slot ending in _data fills the
// table for its namesake, which then runs once per row, so the two names have to stay in step.
class TstDialogMemory : public QObject {
    Q_OBJECT
private slots:
    void patterns_data();
    void patterns();
    void lastFilter_data();
    void lastFilter();
    void lastFilterKeptAcrossRuns();
    void settingsFollowTheConfigurationFolder();
    void startingFolder();
    void recentFiles_data();
    void recentFiles();
};

void TstDialogMemory::patterns_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("patterns");
    QTest::newRow("plain") << "Puzzles (*.tnwp)"
                           << "*.tnwp";
    // Of two bracketed groups only the last counts: *,tnw belongs to the description and must not
    // come back.
    QTest::newRow("brackets in the description") << "Tarnwick File (*,tnw) (*.tnw)"
                                                 << "*.tnw";
    // Runs of spaces shrink to one and the outer ones go, but letter case stays, so *.TNW is kept
    // beside *.tnw.
    QTest::newRow("several") << "Cases ( *.tnw   *.TNW )"
                             << "*.tnw *.TNW";
    QTest::newRow("none") << "All files"
                          << "";
    // The closing bracket has to end the text; here words follow it, so there are no patterns.
    QTest::newRow("not last") << "Cases (*.tnw) and more"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstDialogMemory::patterns() {
    QFETCH(QString, filter);
    QTEST(filterPatterns(filter), "patterns");
}

// A choice in one dialog, then where the other starts.
void TstDialogMemory::lastFilter_data() {
    QTest::addColumn<QStringList>("chosen"); // in the save dialog, in turn
    QTest::addColumn<QString>("start");      // the open dialog's
    QTest::newRow("nothing chosen yet") << QStringList{} << OpenFilters[0];
    QTest::newRow("a puzzle saved") << QStringList{SaveFilters[1]} << OpenFilters[1];
    QTest::newRow("all files") << QStringList{SaveFilters[2]} << OpenFilters[2];
    QTest::newRow("the cases again")
        << QStringList{SaveFilters[1], SaveFilters[0]} << OpenFilters[0];
    // "All files" has no bracketed patterns, so keeping it must not replace *.tnwp, and the start
    // is still entry 1.
    QTest::newRow("a filter without patterns keeps the last")
        << QStringList{SaveFilters[1], "All files"} << OpenFilters[1];
    // No entry of OpenFilters has *.png, so the start falls back to the first.
    QTest::newRow("patterns the list lacks") << QStringList{"Pictures (*.png)"} << OpenFilters[0];
}

void TstDialogMemory::lastFilter() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, start);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A new folder for each row, so no row reads an earlier one's choice. Being declared after
    // dir, settings is destroyed, and written out, before the folder is removed.
    QSettings settings(dir.filePath("tarnwick.ini"), QSettings::IniFormat);
    for (const QString& c : chosen)
        keepNameFilter(settings, c);
    QCOMPARE(startingNameFilter(OpenFilters, settings), start);
    // The save dialog starts where the open dialog would.
    QCOMPARE(OpenFilters.indexOf(startingNameFilter(OpenFilters, settings)),
             SaveFilters.indexOf(startingNameFilter(SaveFilters, settings)));
}

// The next run reads what this one kept.
void TstDialogMemory::lastFilterKeptAcrossRuns() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("tarnwick.ini");
    {
        // The inner scope ends the first run: QSettings writes pending changes when it is
        // destroyed. While both objects lived, the second would see the first's changes without
        // any saving.
        QSettings settings(file, QSettings::IniFormat);
        keepNameFilter(settings, SaveFilters[1]);
    }
    const QSettings next(file, QSettings::IniFormat);
    QCOMPARE(next.status(), QSettings::NoError);
    QCOMPARE(startingNameFilter(OpenFilters, next), OpenFilters[1]);
}

// The settings live in the user's configuration folder for the program.
void TstDialogMemory::settingsFollowTheConfigurationFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Has to come before settingsPath() is asked, as the expected path starts with this folder.
    // The variable stays set for the whole process; the later tests name their ini files
    // themselves.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCOMPARE(settingsPath(), dir.path() + QStringLiteral("/Tarnwick/tarnwick.ini"));
    {
        QSettings settings(settingsPath(), SettingsFormat);
        keepNameFilter(settings, SaveFilters[1]);
    }
    // The test makes no Tarnwick folder of its own, so the file is there only if the code under
    // test created the folder too.
    QVERIFY(QFileInfo(settingsPath()).isFile());
    const QSettings next(settingsPath(), SettingsFormat);
    QCOMPARE(startingNameFilter(OpenFilters, next), OpenFilters[1]);
}

// The folder of the file last used, while it is there; else home.
void TstDialogMemory::startingFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSettings settings(dir.filePath("tarnwick.ini"), QSettings::IniFormat);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no file used yet, the start is the documents folder if it exists, and home only if it
    // does not. Working it out here lets the test pass on machines with either.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(::startingFolder(settings), first);
    QVERIFY(QDir().mkpath(dir.filePath("cases")));
    // a.tnw is never created: only its folder has to exist for the next check.
    keepFileUsed(settings, dir.filePath("cases/a.tnw"));
    QCOMPARE(::startingFolder(settings), dir.filePath("cases"));
    // The settings still name this folder after it is gone, so the next check shows that its
    // existence is tested at each call.
    QVERIFY(QDir(dir.filePath("cases")).removeRecursively());
    QCOMPARE(::startingFolder(settings), first);
}

// Files used in turn, then forgotten, give the list, the latest first.
void TstDialogMemory::recentFiles_data() {
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("forgotten");
    QTest::addColumn<QStringList>("recent");
    QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("latest first") << QStringList{"a", "b"} << QStringList{}
                                  << QStringList{"b", "a"};
    QTest::newRow("used again moves up")
        << QStringList{"a", "b", "a"} << QStringList{} << QStringList{"a", "b"};
    // The list holds eight: after nine files, 9 down to 2 remain and 1 is dropped.
    QTest::newRow("the ninth pushes the first out")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << QStringList{}
        << QStringList{"9", "8", "7", "6", "5", "4", "3", "2"};
    QTest::newRow("forgotten") << QStringList{"a", "b", "c"} << QStringList{"b"}
                               << QStringList{"c", "a"};
    QTest::newRow("forgetting one not there")
        << QStringList{"a"} << QStringList{"z"} << QStringList{"a"};
}

void TstDialogMemory::recentFiles() {
    QFETCH(QStringList, used);
    QFETCH(QStringList, forgotten);
    QFETCH(QStringList, recent);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Turns a row's short name into a full path, "a" into a.tnw in the temporary folder. None of
    // these files is created, so the list must also keep paths that do not exist.
    const auto path = [&dir](const QString& name) { return dir.filePath(name + ".tnw"); };
    {
        QSettings settings(dir.filePath("tarnwick.ini"), QSettings::IniFormat);
        for (const QString& u : used)
            keepFileUsed(settings, path(u));
        for (const QString& f : forgotten)
            forgetRecentFile(settings, path(f));
    }
    // Not const, unlike the readers in the other tests, because clearRecentFiles changes it below.
    QSettings next(dir.filePath("tarnwick.ini"), QSettings::IniFormat);
    QStringList expected;
    for (const QString& r : recent)
        expected << path(r);
    QCOMPARE(::recentFiles(next), expected);
    clearRecentFiles(next);
    QCOMPARE(::recentFiles(next), QStringList());
}

QTEST_GUILESS_MAIN(TstDialogMemory)
#include "tst_dialogmemory.moc"
