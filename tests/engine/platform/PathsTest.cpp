/*
 * Checks where a program finds its data folder and its content. Both depend on state of the whole
 * process, the environment and the working folder, so each test changes that state through a guard
 * that puts it back, even when a check fails.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/base/Errors.h"
#include "engine/base/Finally.h"
#include "engine/platform/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Sets or clears an environment variable until the end of the scope.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name(name)
    {
        // Copied into a string, because the text getenv points to may change or vanish once the
        // variable is set again.
        if (const char* old = std::getenv(name)) {
            before = old;
        }
        Put(value);
    }
    // A copy would restore the old value a second time, when its own scope ends.
    Variable(const Variable&) = delete;
    ~Variable() { Put(before); }

private:
    // No value removes the variable, while an empty text sets it to empty. The two are different
    // cases for the code under test.
    void Put(const std::optional<std::string>& value) { value ? setenv(name, value->c_str(), 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> before;
};

TEST(PathsTest, ProgressIsKeptInTheUsersDataFolder)
{
    // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to the
    // folder under HOME.
    const struct {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        const char* folder;
    } cases[] = {
        {"/data/alice", "/home/alice", "/data/alice/castellune"},
        {std::nullopt, "/home/alice", "/home/alice/.local/share/castellune"},
        {"", "/home/alice", "/home/alice/.local/share/castellune"},
        {"relative/folder", "/home/alice", "/home/alice/.local/share/castellune"},
    };
    for (const auto& c : cases) {
        const Variable dataHome("XDG_DATA_HOME", c.dataHome);
        const Variable home("HOME", c.home);
        EXPECT_EQ(FindDataFolder("castellune"), fs::path(c.folder)) << c.dataHome.value_or("(unset)");
    }

    const Variable dataHome("XDG_DATA_HOME", std::nullopt);
    const Variable home("HOME", std::nullopt);
    EXPECT_THROW(FindDataFolder("castellune"), Error);
}

TEST(PathsTest, TheContentIsFoundFromAnyWorkingFolder)
{
    const fs::path here = fs::current_path();
    // Set up before the folder changes, so the tests that follow start from the old one.
    const Finally back([&here] { fs::current_path(here); });
    const fs::path content = FindContentFolder("castellune");
    EXPECT_TRUE(fs::exists(content / "Persistent.yaml"));

    // A search that relied on the working folder would give another result from here, or none.
    fs::current_path(fs::temp_directory_path());
    EXPECT_EQ(FindContentFolder("castellune"), content);
    EXPECT_THROW(FindContentFolder("no-such-program"), Error);
}

}  // namespace
