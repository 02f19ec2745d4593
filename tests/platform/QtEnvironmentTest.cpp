// Qt's start-up settings: given only where the player set none, and taken
// away again so that programs the game starts see the player's environment.
#include "platform/QtEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/ScopedEnv.h"

namespace kelmaro::platform {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

using testing_support::ScopedEnv;

TEST(QtEnvironmentDefaults, SetsWhatIsUnsetAndRestoreTakesItAway) {
    ASSERT_FALSE(QtEnvironmentDefaults::Defaults().empty());
    for (const QtEnvironmentDefaults::Default& d : QtEnvironmentDefaults::Defaults()) {
        const ScopedEnv unset(d.Name, std::nullopt);
        QtEnvironmentDefaults defaults;
        EXPECT_EQ(Variable(d.Name), std::optional<std::string>(d.Value)) << d.Name;
        defaults.Restore();
        EXPECT_EQ(Variable(d.Name), std::nullopt) << d.Name;
    }
}

TEST(QtEnvironmentDefaults, KeepsThePlayersValueAlsoAnEmptyOne) {
    for (const char* players : {"0", ""}) {
        for (const QtEnvironmentDefaults::Default& d : QtEnvironmentDefaults::Defaults()) {
            const ScopedEnv player(d.Name, std::string(players));
            {
                QtEnvironmentDefaults defaults;
                EXPECT_EQ(Variable(d.Name), std::optional<std::string>(players)) << d.Name;
            }  // restores on the way out
            EXPECT_EQ(Variable(d.Name), std::optional<std::string>(players)) << d.Name;
        }
    }
}

}  // namespace
}  // namespace kelmaro::platform
