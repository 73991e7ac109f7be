#include "Diagnostics/Assertions.h"

#include "Diagnostics/Logger.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"

#include <atomic>

namespace diag {

namespace {
std::atomic<bool>& fatalFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}
} // namespace

static void resetAssertionsFatal() {
    setAssertionsFatal(false);
}

void setAssertionsFatal(bool fatal) {
    ns::enlistSharedState<&resetAssertionsFatal>("diag::assertionsFatal");
    fatalFlag().store(fatal);
}
bool assertionsFatal() {
    return fatalFlag().load();
}

void logAssertionFailure(std::string_view message, std::string_view file, std::uint32_t line) {
    const std::string text = ns::format("Assertion failure %@:%u - %@", std::string(file), line, std::string(message));
    Logger::named("Assertions")->log(true, Severity::Fault, text, nullptr, file, "", line);
    if (assertionsFatal()) {
        throw ns::AssertionFailure(text);
    }
}

} // namespace diag
