#pragma once
// Writes one line when a task starts and one when it ends, from the task notifications of every URL
// session: "%@ '%@'" (method, URL), "%ld '%@' [%.04f s]" (status, URL, seconds) and, for a failure,
// "[Error] %@ '%@' (%ld) [%.04f s]: %@ \nResponse: %@" (method, URL, status, seconds, error, decoded
// answer). Header values and bodies are never written, and URLs go in with their query values masked
// (ns::redactedURLString). Lines are formatted when the event happens and handed
// to the sink in order on a serial queue of their own, so a slow sink never delays a request.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/ObserverToken.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ns {
class DispatchQueue;
class Notification;
} // namespace ns

namespace http {

class ActivityLogger : public ns::Object {
public:
    // Off writes nothing; Error writes failures only; Info and Debug write every line.
    enum class Level { Off, Debug, Info, Warn, Error, Fatal };
    // The kind of a line: a task started, a task ended well, a task failed.
    enum class LineKind { Request, Response, Failure };
    using Sink = std::function<void(LineKind kind, const std::string& line)>;

    [[nodiscard]] static std::shared_ptr<ActivityLogger> sharedLogger();
    static void resetSharedInstanceForTesting();

    ActivityLogger();
    ~ActivityLogger() override;

    void startLogging();
    // No line is queued once this returns; lines already queued still reach the sink (see waitUntilWritten).
    void stopLogging();
    [[nodiscard]] bool isLogging() const;

    [[nodiscard]] Level level() const;
    void setLevel(Level level);
    // Where lines go; standard error unless set. Called on the logger's own serial queue, one line at a time.
    void setSink(Sink sink);
    // Returns once every line queued so far has been handed to its sink. Call it after stopLogging before
    // whatever the sink refers to goes away.
    void waitUntilWritten();

    [[nodiscard]] std::string className() const override { return "HTTPActivityLogger"; }

private:
    void taskDidStart(const ns::Notification& notification);
    void taskDidFinish(const ns::Notification& notification);
    void write(LineKind kind, std::string line);

    mutable std::mutex mutex_;
    Level level_ = Level::Info;
    Sink sink_;
    std::optional<ns::ObserverToken> startToken_;
    std::optional<ns::ObserverToken> finishToken_;
    std::map<std::uint64_t, std::chrono::steady_clock::time_point> started_;
    std::shared_ptr<ns::DispatchQueue> lines_;
};

} // namespace http
