#include "StandIn/Journal.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <mutex>

namespace standin {

namespace {
struct State {
    std::mutex mutex;
    std::vector<std::string> entries;
};
State& state() {
    static ns::NeverDestroyed<State> instance;
    return *instance;
}
} // namespace

void Journal::note(std::string_view sdk, std::string_view call) {
    ns::enlistSharedState<&Journal::clear>("standin::Journal");
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::string entry(sdk);
    entry += '.';
    entry += call;
    s.entries.push_back(std::move(entry));
}

std::vector<std::string> Journal::entries() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.entries;
}

void Journal::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

} // namespace standin
