#include "Foundation/Net/URLSession.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Net/URLSessionCore.h"

#include <condition_variable>
#include <mutex>

namespace ns {

URLSession::URLSession(std::shared_ptr<URLSessionCore> core) : core_(std::move(core)) {}

URLSession::~URLSession() = default;

namespace {
SharedSlot<URLSession>& sharedSlot() {
    static NeverDestroyed<SharedSlot<URLSession>> slot; // outlives exit(): workers may still ask
    return *slot;
}
// The shared session holds the shared cache, so it goes with it.
void resetSharedSession() {
    sharedSlot().reset();
}
} // namespace

std::shared_ptr<URLSession> URLSession::sharedSession() {
    enlistSharedState<&resetSharedSession>("ns::URLSession");
    return sharedSlot().get(
        [] { return sessionWithConfiguration(URLSessionConfiguration::defaultSessionConfiguration()); });
}

std::shared_ptr<URLSession> URLSession::sessionWithConfiguration(URLSessionConfiguration configuration,
                                                                 std::shared_ptr<DispatchQueue> delegateQueue) {
    if (!delegateQueue) {
        delegateQueue = DispatchQueue::create("ns.urlsession.delegate");
    }
    auto core = std::make_shared<URLSessionCore>(std::move(configuration), std::move(delegateQueue));
    return std::shared_ptr<URLSession>(new URLSession(std::move(core)));
}

const URLSessionConfiguration& URLSession::configuration() const {
    return core_->configuration();
}

std::shared_ptr<DispatchQueue> URLSession::delegateQueue() const {
    return core_->delegateQueue();
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTaskWithRequest(const URLRequest& request,
                                                                    URLSessionTask::Completion completion) {
    return core_->makeTask(request, std::move(completion));
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTaskWithURL(const URL& url, URLSessionTask::Completion completion) {
    return dataTaskWithRequest(URLRequest(url), std::move(completion));
}

void URLSession::setRedirectionHandler(RedirectionHandler handler) {
    core_->setRedirectionHandler(std::move(handler));
}

void URLSession::setWillCacheResponseHandler(WillCacheResponseHandler handler) {
    core_->setWillCacheResponseHandler(std::move(handler));
}

std::vector<std::shared_ptr<URLSessionTask>> URLSession::allTasks() const {
    return core_->liveTasks();
}

void URLSession::invalidateAndCancel() {
    core_->invalidate(true);
}

void URLSession::finishTasksAndInvalidate() {
    core_->invalidate(false);
}

URLSession::SynchronousResult URLSession::sendSynchronousRequest(const URLRequest& request) {
    // A private session whose completions run on a global queue, so the wait cannot block its own delivery.
    auto core = std::make_shared<URLSessionCore>(core_->configuration(), DispatchQueue::global());
    core->setRedirectionHandler(core_->redirectionHandler());
    core->setWillCacheResponseHandler(core_->willCacheResponseHandler());
    struct Waiter {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        SynchronousResult result;
    };
    auto waiter = std::make_shared<Waiter>();
    auto task = core->makeTask(
        request, [waiter](const std::optional<Data>& data, const HTTPURLResponsePtr& response, const ErrorPtr& error) {
            std::lock_guard lock(waiter->mutex);
            waiter->result = {data, response, error};
            waiter->finished = true;
            waiter->done.notify_all();
        });
    task->resume();
    std::unique_lock lock(waiter->mutex);
    waiter->done.wait(lock, [&] { return waiter->finished; });
    return waiter->result;
}

} // namespace ns
