#pragma once
// Once-only initialisation, safe against concurrent first callers.

#include <mutex>
#include <utility>

namespace ns {

using OnceFlag = std::once_flag;

// Runs `fn` the first time `flag` is passed, once for the whole process; other callers wait for it to finish.
template <class F> void once(OnceFlag& flag, F&& fn) {
    std::call_once(flag, std::forward<F>(fn));
}

} // namespace ns
