// The real program on a command line without any display: --help and
// --version answer and end with 0 (no window needed), wrong usage ends with 2,
// and a plain start says in one line that there is no display and ends with
// 1, instead of Qt's abort. The answers speak the language the environment
// names, before anything of Qt's starts.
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

// language: environment variables that choose a language ("LANGUAGE=de").
Outcome RunProgram(const QStringList& args, const QStringList& language = {}) {
    QProcess process;
    // Nothing that names a display or a Qt platform.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    for (const QString& variable : language)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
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
    const Outcome c = RunProgram({QStringLiteral("--help")}, {QStringLiteral("LC_ALL=C")});
    EXPECT_EQ(c.out, english.out);
    EXPECT_EQ(c.err, "");

    const Outcome german = RunProgram({QStringLiteral("--help")}, {QStringLiteral("LANGUAGE=de")});
    EXPECT_EQ(german.exitCode, 0);
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf: kelmaro [--help | --version]\n")))
        << german.out.toStdString();
    EXPECT_TRUE(german.out.contains(QStringLiteral("  --help     diese Hilfe ausgeben und beenden\n")));
    // LANG names the language when LANGUAGE does not; a wrong option is told in it too.
    const Outcome french = RunProgram({QStringLiteral("--bogus")}, {QStringLiteral("LANG=fr_FR.UTF-8")});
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

}  // namespace
}  // namespace e2e
