#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

#include "platform/Application.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/ScriptedDialogs.h"

namespace platform = kelmaro::platform;

namespace {

using kelmaro::testing_support::ScriptedDialogs;

class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Unable to write to /x/Kelmaro.ini");
        return QObject::event(e);
    }
};

TEST(HandlerBoundaryTest, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
    ScriptedDialogs dialogs;
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages,
              QStringList({"Unable to write to /x/Kelmaro.ini.", "Unable to write to /x/Kelmaro.ini."}));

    bool restRan = false;
    platform::RunHandler([&] {
        throw std::runtime_error("Broken");
        restRan = true;  // skipped
    });
    EXPECT_FALSE(restRan);
    EXPECT_EQ(dialogs.messages.last(), "Broken.");
}

TEST(ActivationTest, SlotsRunOnStateChangesAndCanBeCleared) {
    kelmaro::testing_support::ScriptedActivation activation;
    int activated = 0, deactivated = 0;
    activation.SetHandlers([&] { ++activated; }, [&] { ++deactivated; });
    activation.Report(true);
    activation.Report(false);
    activation.Report(true);
    activation.Report(true);  // no change: nothing runs
    EXPECT_EQ(activated, 2);
    EXPECT_EQ(deactivated, 1);
    activation.SetHandlers(nullptr, nullptr);
    activation.Report(false);
    EXPECT_EQ(deactivated, 1);
}

}  // namespace
