// The real program on a command line without any display: --help and
// --version answer and end with 0 (no window needed), wrong usage ends with 2,
// and a plain start says in one line that there is no display and ends with
// 1, instead of Qt's abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace e2e {
namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

Outcome RunProgram(const QStringList& args) {
    QProcess process;
    // Nothing that names a display or a Qt platform.
    QProcessEnvironment environment;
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
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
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

}  // namespace
}  // namespace e2e
