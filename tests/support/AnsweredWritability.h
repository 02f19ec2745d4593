#pragma once
// A writability check that answers as the test says, so that a test can
// refuse chosen writes whatever rights it runs with.
#include <functional>
#include <string>
#include <utility>

#include "settings/FileReplace.h"

namespace kelmaro::testing_support {

class AnsweredWritability : public WritabilityCheck {
public:
    explicit AnsweredWritability(std::function<bool(const std::string& path)> answer) : answer_(std::move(answer)) {}
    bool MayWrite(const std::string& path) const override { return answer_(path); }

private:
    std::function<bool(const std::string& path)> answer_;
};

}  // namespace kelmaro::testing_support
