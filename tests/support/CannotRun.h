#pragma once
// A case that cannot run on this machine (it lacks a right or a device the
// case needs) must not pass unnoticed: in CI (CI=true in the environment) it
// fails, anywhere else it is skipped with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace kelmaro::testing_support {

inline bool RunningInCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

}  // namespace kelmaro::testing_support

// Ends the case: KELMARO_CANNOT_RUN("no such device: " << name);
#define KELMARO_CANNOT_RUN(why)                                       \
    do {                                                              \
        if (::kelmaro::testing_support::RunningInCi()) {              \
            FAIL() << "cannot run here, and CI must run it: " << why; \
        } else {                                                      \
            GTEST_SKIP() << why;                                      \
        }                                                             \
    } while (false)
