#include "Rx/MainScheduler.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <atomic>

namespace rx {

std::shared_ptr<MainScheduler> MainScheduler::instance() {
    static ns::NeverDestroyed<std::shared_ptr<MainScheduler>> scheduler(std::make_shared<MainScheduler>(true));
    return *scheduler;
}

std::shared_ptr<MainScheduler> MainScheduler::asyncInstance() {
    static ns::NeverDestroyed<std::shared_ptr<MainScheduler>> scheduler(std::make_shared<MainScheduler>(false));
    return *scheduler;
}

Disposable MainScheduler::schedule(Action action) {
    if (inline_ && ns::RunLoop::isMainThread()) {
        action();
        return {};
    }
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    ns::RunLoop::main().perform([cancelled, action = std::move(action)] {
        if (!cancelled->load()) {
            action();
        }
    });
    return Disposable::create([cancelled] { cancelled->store(true); });
}

Disposable MainScheduler::scheduleAfter(double seconds, Action action) {
    const auto id = ns::RunLoop::main().scheduleAfter(seconds, std::move(action));
    return Disposable::create([id] { ns::RunLoop::main().cancel(id); });
}

} // namespace rx
