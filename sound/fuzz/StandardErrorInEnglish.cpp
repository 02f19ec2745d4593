// The standard error of a program without Qt: a failure in the game's
// English, as "kelmaro: <failure>.".
#include <cstdio>
#include <string>

#include "platform/StandardError.h"

namespace kelmaro::platform {

void WriteToStandardError(const Failure& failure) {
    std::string line = failure.Message();
    if (line.empty() || line.back() != '.') line += '.';
    std::fprintf(stderr, "kelmaro: %s\n", line.c_str());
}

}  // namespace kelmaro::platform
