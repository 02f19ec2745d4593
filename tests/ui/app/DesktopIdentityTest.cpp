// The program and its launcher name each other: the launcher's file name is
// the program's desktop file name (the Wayland app id), and its
// StartupWMClass is the class of the program's windows under X11.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include "ui/app/DesktopIdentity.h"

namespace kelmaro {
namespace {

TEST(DesktopIdentity, TheLauncherNamesTheProgramsWindowClassAndAppId) {
    SetDesktopIdentity();
    const QString appId = QGuiApplication::desktopFileName();
    ASSERT_FALSE(appId.isEmpty());
    EXPECT_EQ(QCoreApplication::applicationName(), "kelmaro");

    // The launcher's template, which the build translates.
    QFile launcher(QStringLiteral(KELMARO_SOURCE_DIR "/packaging/") + appId + QStringLiteral(".desktop.in"));
    ASSERT_TRUE(launcher.open(QIODevice::ReadOnly)) << "no launcher named after the app id " << appId.toStdString();
    const QString text = QString::fromUtf8(launcher.readAll());
    const QRegularExpressionMatch wmClass =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption).match(text);
    ASSERT_TRUE(wmClass.hasMatch());
    EXPECT_EQ(wmClass.captured(1), QCoreApplication::applicationName());
}

}  // namespace
}  // namespace kelmaro
