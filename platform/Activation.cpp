#include "platform/Activation.h"

#include <QGuiApplication>

#include "platform/Application.h"

namespace kelmaro::platform {

void Activation::SetHandlers(std::function<void()> onActivate, std::function<void()> onDeactivate) {
    activateHandler_ = std::move(onActivate);
    deactivateHandler_ = std::move(onDeactivate);
}

void Activation::SetListener(std::function<void(bool active)> listener) { listener_ = std::move(listener); }

void Activation::Notify(bool active) {
    if (active == lastActive_) return;
    lastActive_ = active;
    if (listener_) {
        auto listen = listener_;  // it may replace itself while it runs
        RunHandler([&] { listen(active); });
    }
    auto& handler = active ? activateHandler_ : deactivateHandler_;
    if (handler) {
        auto call = handler;  // the handler may replace the slots while it runs
        RunHandler(call);
    }
}

DesktopActivation::DesktopActivation() {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &connection_,
                     [this](Qt::ApplicationState state) { Notify(state == Qt::ApplicationActive); });
}

}  // namespace kelmaro::platform
