#pragma once
// Tables of cases, each with a `name`: the name in failure messages and as
// the name of a parameterised test.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelmaro::testing_support {

template <typename Case>
auto operator<<(std::ostream& out, const Case& c) -> decltype(c.name, out) {
    return out << c.name;
}

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace kelmaro::testing_support
