#pragma once
// The file system's writability check with a look-out: the test sees every
// question (which file, how often, what the file held just before the
// write), while the answer and its reason stay the file system's own.
#include <functional>
#include <string>
#include <utility>

#include "settings/FileReplace.h"

namespace kelmaro::testing_support {

class WatchedWritability : public WritabilityCheck {
public:
    explicit WatchedWritability(std::function<void(const std::string& path)> look) : look_(std::move(look)) {}
    int WhyNotWritable(const std::string& path) const override {
        look_(path);
        return kelmaro::WhyNotWritable(path);
    }

private:
    std::function<void(const std::string& path)> look_;
};

}  // namespace kelmaro::testing_support
