#pragma once
// Helpers for every test, Qt Core alone: case texts, files, and programs run
// as a user would run them.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

// A case of n categories of m items each: "Cat0: Item0; Item1", ...
inline QStringList caseLines(int n, int m) {
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        QStringList items;
        for (int j = 0; j < m; ++j)
            items << QStringLiteral("Item%1").arg(j);
        lines << QStringLiteral("Cat%1: ").arg(i) + items.join(QStringLiteral("; "));
    }
    return lines;
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct ProcessRun {
    bool finished = false; // false: it hung, and was killed
    int status = -1;       // -1 when it crashed
    QByteArray out, err;
};

// Runs a program to its end, feeding `input` to its standard input.
inline ProcessRun
RunProcess(const QString& program, const QStringList& args,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
           const QByteArray& input = QByteArray(), int timeoutMs = 60000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    ProcessRun run;
    if (!p.waitForStarted(timeoutMs)) return run;
    p.write(input);
    p.closeWriteChannel();
    run.finished = p.waitForFinished(timeoutMs);
    if (!run.finished) {
        p.kill();
        p.waitForFinished();
    }
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// Runs a command-line tool and gives its standard output; a tool that hangs
// fails the test.
inline QString runTool(const QString& program, const QStringList& args) {
    const ProcessRun run = RunProcess(program, args);
    if (!run.finished)
        QTest::qFail(qPrintable(program + QStringLiteral(" did not finish")), __FILE__, __LINE__);
    return QString::fromLocal8Bit(run.out);
}

// Root opens and writes anything, so permission cases run as nobody. Turns
// `command` into one that runs as that user, from a copy of the program in
// `dir` (the build tree may sit where that user cannot reach), with a
// runtime folder of its own. Returns false, leaving all alone, when not root.
inline bool runAsNobody(const QString& dir, QStringList* command, QProcessEnvironment* env) {
    if (geteuid() != 0) return false;
    QFile::setPermissions(dir, QFile::permissions(dir) | QFileDevice::Permissions(0x0055));
    const QString xdg = dir + QStringLiteral("/xdg-nobody");
    QDir().mkpath(xdg);
    QFile::setPermissions(xdg,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess::execute(QStringLiteral("chown"), {QStringLiteral("65534:65534"), xdg});
    env->insert(QStringLiteral("XDG_RUNTIME_DIR"), xdg);
    // Its own scratch folder, and the files the environment names (the leak
    // suppressions, the screens' layout) copied where it can read them.
    const QString tmp = dir + QStringLiteral("/tmp-nobody");
    QDir().mkpath(tmp);
    QProcess::execute(QStringLiteral("chown"), {QStringLiteral("65534:65534"), tmp});
    env->insert(QStringLiteral("TMPDIR"), tmp);
    const auto readableCopy = [&](const char* variable, const char* pattern, const char* name) {
        QString value = env->value(QLatin1String(variable));
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(value);
        if (!m.hasMatch()) return;
        const QString readable = dir + QStringLiteral("/") + QLatin1String(name);
        QFile::remove(readable);
        QFile::copy(m.captured(1), readable);
        QFile::setPermissions(readable, QFileDevice::Permissions(0x4444));
        value.replace(m.capturedStart(1), m.capturedLength(1), readable);
        env->insert(QLatin1String(variable), value);
    };
    readableCopy("LSAN_OPTIONS", "suppressions=([^:]+)", "lsan.supp");
    readableCopy("QT_QPA_PLATFORM", "configfile=([^:]+)", "screens.json");
    // The program, and the modules it draws with when they stand beside it.
    const QFileInfo program((*command)[0]);
    const QString copy = dir + QStringLiteral("/") + program.fileName();
    for (const QString& name : {program.fileName(), QStringLiteral("tarnwick-export.so"),
                                QStringLiteral("tarnwick-window.so")}) {
        const QString from = program.dir().filePath(name), to = dir + QStringLiteral("/") + name;
        if (name != program.fileName() && !QFile::exists(from)) continue;
        QFile::remove(to);
        QFile::copy(from, to);
        QFile::setPermissions(to, QFileDevice::Permissions(0x7755));
    }
    (*command)[0] = copy;
    *command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                           QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
               *command;
    return true;
}

// For a test function that needs an ordinary user: under root it runs this
// same test function again as nobody, with TARNWICK_AS_NOBODY set, and
// passes when that run passes. Returns true when the caller should go on
// with the test itself.
inline bool runsAsOrdinaryUser(const char* testFunction) {
    if (geteuid() != 0) return true;
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        QTest::qSkip("setpriv is missing", __FILE__, __LINE__);
        return false;
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/tarnwick-nobody-%1").arg(getpid());
    QDir().mkpath(dir);
    QStringList command{QCoreApplication::applicationFilePath(), QString::fromLatin1(testFunction)};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARNWICK_AS_NOBODY"), QStringLiteral("1"));
    runAsNobody(dir, &command, &env);
    const ProcessRun run = RunProcess(command.takeFirst(), command, env);
    QDir(dir).removeRecursively();
    if (!run.finished || run.status != 0)
        QTest::qFail(qPrintable(QStringLiteral("the run as nobody failed:\n") +
                                QString::fromLocal8Bit(run.out + run.err)),
                     __FILE__, __LINE__);
    return false;
}
