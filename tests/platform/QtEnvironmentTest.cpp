// Qt's start-up settings: given only where the player set none, and taken
// away again so that programs the game starts see the player's environment.
#include "platform/QtEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kelmaro::platform {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Puts a variable back as it was before the test.
class KeptVariable {
public:
    explicit KeptVariable(const char* name) : name_(name), before_(Variable(name)) {}
    ~KeptVariable() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

TEST(QtEnvironmentDefaults, SetsWhatIsUnsetAndRestoreTakesItAway) {
    ASSERT_FALSE(QtEnvironmentDefaults::Defaults().empty());
    for (const QtEnvironmentDefaults::Default& d : QtEnvironmentDefaults::Defaults()) {
        KeptVariable kept(d.Name);
        unsetenv(d.Name);
        QtEnvironmentDefaults defaults;
        EXPECT_EQ(Variable(d.Name), std::optional<std::string>(d.Value)) << d.Name;
        defaults.Restore();
        EXPECT_EQ(Variable(d.Name), std::nullopt) << d.Name;
    }
}

TEST(QtEnvironmentDefaults, KeepsThePlayersValueAlsoAnEmptyOne) {
    for (const char* players : {"0", ""}) {
        for (const QtEnvironmentDefaults::Default& d : QtEnvironmentDefaults::Defaults()) {
            KeptVariable kept(d.Name);
            setenv(d.Name, players, 1);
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
