#pragma once
// Test set-up shared by every suite. Before each test the test main resets all shared state of the
// process (ns::SharedState), restores the environment, makes a fresh data and cache folder and runs the
// registered set-up hooks; after it, it resets again and removes the folder.

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vltest {

// The running test's own folder; VELBRIN_HOME is <root>/data, XDG_DATA_HOME <root>/share and
// XDG_CACHE_HOME <root>/cache. Removed when the test ends.
const std::string& temporaryRoot();

// Source root of the repository (for fixtures).
std::string sourceRoot();

// Path of a fixture under Tests/Fixtures.
std::string fixturePath(const std::string& relative);

// Reads a whole fixture file; fails the running test when it is missing.
std::string readFixture(const std::string& relative);

// Starts this test program again with only the tests matching `filter` selected, with `variables`
// ("NAME=value") added to its environment; answers the child's process id, or -1.
pid_t startThisProgram(const std::string& filter, const std::vector<std::string>& variables);
// Waits for a child started by startThisProgram; its exit status, or -1 when it did not exit normally.
int waitForProgram(pid_t child);

// Registers a function run before every test, after the shared state was reset (library hooks, pinned
// locale); returns true so it can initialise a static.
bool registerSetUp(std::function<void()> fn);

} // namespace vltest
