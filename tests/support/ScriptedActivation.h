#pragma once
// Program switches as a test scripts them, in place of the desktop's.
#include "platform/Activation.h"

namespace kelmaro::testing_support {

class ScriptedActivation : public platform::Activation {
public:
    // The program becomes the active one (true) or another program does.
    void Report(bool active) { Notify(active); }
};

}  // namespace kelmaro::testing_support
