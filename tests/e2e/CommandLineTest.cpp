// The real program on a command line without a display to open its window
// on: --help and --version answer and end with 0 (no window needed), wrong
// usage ends with 2, and a plain start says in one line that there is no
// display, or that the one named cannot be reached, and ends with 1, instead
// of Qt's abort.
// The answers speak the language the environment names, before anything of
// Qt's starts.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/support/DeadXDisplay.h"

namespace e2e {
namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// One environment variable, such as LANGUAGE=de.
QProcessEnvironment Variable(const QString& name, const QString& value) {
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

// display: the variables that name displays or choose a language, on top of
// an environment that names none and no Qt platform.
Outcome RunProgram(const QStringList& args, const QProcessEnvironment& display = {}) {
    QProcess process;
    QProcessEnvironment environment = display;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KELMARO_PROGRAM), args);
    Outcome run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("(still running)");
        return run;
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const Outcome help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: kelmaro"))) << help.out.toStdString();
    EXPECT_EQ(help.err, "");

    const Outcome version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "Kelmaro 0.4b\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, TheAnswersSpeakTheEnvironmentsLanguageAndTheCLocaleKeepsTheDesigns) {
    const Outcome english = RunProgram({QStringLiteral("--help")});
    const Outcome c = RunProgram({QStringLiteral("--help")}, Variable(QStringLiteral("LC_ALL"), QStringLiteral("C")));
    EXPECT_EQ(c.out, english.out);
    EXPECT_EQ(c.err, "");

    const Outcome german =
        RunProgram({QStringLiteral("--help")}, Variable(QStringLiteral("LANGUAGE"), QStringLiteral("de")));
    EXPECT_EQ(german.exitCode, 0);
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf: kelmaro [--help | --version]\n")))
        << german.out.toStdString();
    EXPECT_TRUE(german.out.contains(QStringLiteral("  --help     diese Hilfe ausgeben und beenden\n")));
    // LANG names the language when LANGUAGE does not; a wrong option is told in it too.
    const Outcome french =
        RunProgram({QStringLiteral("--bogus")}, Variable(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8")));
    EXPECT_EQ(french.exitCode, 2);
    EXPECT_TRUE(french.err.startsWith(QString::fromUtf8("kelmaro: option inconnue «\u202f--bogus\u202f»\n")))
        << french.err.toStdString();
    EXPECT_TRUE(french.err.contains(QString::fromUtf8("Utilisation\u202f: kelmaro")));
}

TEST(CommandLine, AnUnknownOptionPrintsTheUsageToStandardErrorAndEndsWithTwo) {
    const Outcome run = RunProgram({QStringLiteral("--fullscreen")});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kelmaro: unknown option '--fullscreen'\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: kelmaro")));
}

TEST(CommandLine, WithoutADisplayOneLineSaysSoAndTheProgramEndsWithOne) {
    const Outcome run = RunProgram({});
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kelmaro: "))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling")));
}

void ExpectOneSentenceNaming(const Outcome& run, const QString& display) {
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kelmaro: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QStringLiteral(".\n"))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral(". "))) << "one sentence: " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1Char('\'') + display + QLatin1Char('\''))) << run.err.toStdString();
}

TEST(CommandLine, AnXDisplayWithoutServerIsNamedAndTheProgramEndsWithOne) {
    const QString display = QString::fromStdString(kelmaro::testing_support::DeadXDisplay());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), display);
    ExpectOneSentenceNaming(RunProgram({}, environment), display);
}

TEST(CommandLine, ADeadWaylandCompositorIsNamedAndTheProgramEndsWithOne) {
    // The socket a compositor that died leaves behind: there, but nobody listens.
    QTemporaryDir runtime;
    const QString socketPath = runtime.filePath(QStringLiteral("wayland-dead"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-dead"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    ExpectOneSentenceNaming(RunProgram({}, environment), socketPath);

    // With a dead X display beside it: both, in one sentence.
    const QString display = QString::fromStdString(kelmaro::testing_support::DeadXDisplay());
    environment.insert(QStringLiteral("DISPLAY"), display);
    const Outcome both = RunProgram({}, environment);
    ExpectOneSentenceNaming(both, socketPath);
    EXPECT_TRUE(both.err.contains(QLatin1Char('\'') + display + QLatin1Char('\''))) << both.err.toStdString();
}

}  // namespace
}  // namespace e2e
