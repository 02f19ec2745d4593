#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/SimulatedTime.h"

namespace platform = kelmaro::platform;

namespace {

using kelmaro::testing_support::ScriptedDialogs;
using kelmaro::testing_support::SimulatedTime;

class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Unable to write to /x/Kelmaro.ini");
        return QObject::event(e);
    }
};

TEST(HandlerBoundaryTest, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
    ScriptedDialogs dialogs;
    platform::RealClock clock;
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    platform::ProcessMessages(clock);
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

TEST(ProcessMessagesTest, DeliversTheInputItsClockHasDueBeforeDispatching) {
    SimulatedTime time;
    std::vector<int> order;
    QObject receiver;
    QTimer::singleShot(0, &receiver, [&] { order.push_back(2); });
    time.At(0, [&] { order.push_back(1); });
    time.At(50, [&] { order.push_back(3); });  // not due yet
    platform::ProcessMessages(time);
    EXPECT_EQ(order, std::vector<int>({1, 2}));
}

TEST(ProcessMessagesTest, HoldsWhileAPopupMenuIsOpen) {
    QMenu menu;
    menu.addAction("Item");
    menu.popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu.isVisible());
    bool closedByTimer = false;
    QTimer::singleShot(150, &menu, [&] {
        closedByTimer = true;
        menu.close();
    });
    platform::RealClock clock;
    platform::ProcessMessages(clock);
    EXPECT_TRUE(closedByTimer) << "returned while the menu was still open";
    EXPECT_FALSE(menu.isVisible());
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
