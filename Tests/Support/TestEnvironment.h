#pragma once
// Per-process test set-up shared by every suite: a fresh data and cache folder, and hooks that test
// support code registers to run before the first test (library hooks, pinned locale).

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vltest {

// The fresh folder made for this test program; VELBRIN_HOME and XDG_CACHE_HOME point inside it.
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

// Registers a function run once before the tests; returns true so it can initialise a static.
bool registerSetUp(std::function<void()> fn);

} // namespace vltest
