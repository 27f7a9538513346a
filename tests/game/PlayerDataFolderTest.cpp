/*
 * Checks which folder playerDataFolder derives from XDG_DATA_HOME and HOME, one environment per
 * case. Each run puts both variables into the case's state through ScopedVariable, works out the
 * expected path and compares. The environment is shared by the whole process, so the old values
 * return when the guards leave scope.
 */
#include "NamedCase.h"
#include "PlayerDataFolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quiz {
namespace {

namespace fs = std::filesystem;

// Sets (or, given nullopt, unsets) one environment variable for a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        // The old value is copied before set runs, because changing the environment can invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    // A variable that was unset before leaves m_old empty, so it is unset again rather than left
    // as an empty string.
    ~ScopedVariable() { set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        // An empty string still counts as a value: the variable then exists but is empty, which
        // the EmptyDataHome and EmptyHome cases need.
        if (value)
            ::setenv(m_name, value->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    const char* expected;   // "~" stands for the account's home folder in the password database
};

using test::PrintTo;

class PlayerFolder : public testing::TestWithParam<FolderCase> {};

// Guards against a relative XDG_DATA_HOME, which names another folder from each working folder
// and so restarts the rotation, and against a missing HOME putting the counter under "/".
TEST_P(PlayerFolder, FollowsTheBaseDirectoryRules)
{
    const ScopedVariable dataHome("XDG_DATA_HOME", GetParam().dataHome);
    const ScopedVariable home("HOME", GetParam().home);
    // With a password database home of /home/ann, "~/.local/share/Quiztycoon/quiztycoon" becomes
    // "/home/ann/.local/share/Quiztycoon/quiztycoon"; only the first character is replaced.
    std::string expected = GetParam().expected;
    if (expected.starts_with("~"))
        expected.replace(0, 1, ::getpwuid(::getuid())->pw_dir);

    EXPECT_EQ(playerDataFolder("Quiztycoon", "quiztycoon"), fs::path(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlayerFolder,
    testing::Values(
        FolderCase{"AbsoluteDataHome", "/data/share", "/home/player", "/data/share/Quiztycoon/quiztycoon"},
        FolderCase{"NoDataHome", std::nullopt, "/home/player", "/home/player/.local/share/Quiztycoon/quiztycoon"},
        FolderCase{"EmptyDataHome", "", "/home/player", "/home/player/.local/share/Quiztycoon/quiztycoon"},
        FolderCase{"RelativeDataHomeIgnored", "share", "/home/player", "/home/player/.local/share/Quiztycoon/quiztycoon"},
        FolderCase{"DotDataHomeIgnored", "./.local/share", "/home/player",
                   "/home/player/.local/share/Quiztycoon/quiztycoon"},
        FolderCase{"NoHome", std::nullopt, std::nullopt, "~/.local/share/Quiztycoon/quiztycoon"},
        FolderCase{"EmptyHome", std::nullopt, "", "~/.local/share/Quiztycoon/quiztycoon"},
        FolderCase{"NoHomeButDataHome", "/data/share", std::nullopt, "/data/share/Quiztycoon/quiztycoon"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz
