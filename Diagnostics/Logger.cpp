#include "Diagnostics/Logger.h"

#include "Diagnostics/LogCapture.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>
#include <vector>

namespace diag {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Logger>, std::less<>> loggers;
    std::shared_ptr<ErrorReporter> reporter;
    std::vector<std::pair<std::uint64_t, Logger::Sink>> sinks;
    std::uint64_t nextSink = 1;
    bool toStandardError = true;
};

void resetRegistry();

Registry& registry() {
    ns::enlistSharedState<&resetRegistry>("diag::Logger");
    static Registry r;
    return r;
}

// Loggers stay (forType() keeps them), what was installed on them goes.
void resetRegistry() {
    auto& r = registry();
    std::shared_ptr<ErrorReporter> reporter;
    std::vector<std::pair<std::uint64_t, Logger::Sink>> sinks;
    std::lock_guard lock(r.mutex);
    reporter = std::move(r.reporter);
    sinks = std::move(r.sinks);
    r.reporter = nullptr;
    r.sinks.clear();
    r.toStandardError = true;
}

} // namespace

const char* severityName(Severity severity) {
    switch (severity) {
    case Severity::Progress:
        return "progress";
    case Severity::Notice:
        return "notice";
    case Severity::Failure:
        return "failure";
    case Severity::Fault:
        return "fault";
    }
    return "unknown";
}

std::string LogRecord::text() const {
    std::string out =
        ns::format("[%s] %s: %s (%s:%u %s)", logger, severityName(severity), message, file, line, function);
    if (error) {
        out += " error: " + error->description();
    }
    return out;
}

Logger::Logger(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Logger> Logger::named(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto found = r.loggers.find(name);
    if (found != r.loggers.end()) {
        return found->second;
    }
    auto logger = std::make_shared<Logger>(std::string(name));
    r.loggers.emplace(std::string(name), logger);
    return logger;
}

std::string Logger::readableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void Logger::local(Severity severity, std::string_view message, const ns::ErrorPtr& error,
                   diag::SourceLocation where) const noexcept {
    log(false, severity, message, error, where.file_name(), where.function_name(), where.line());
}

void Logger::external(Severity severity, std::string_view message, const ns::ErrorPtr& error,
                      diag::SourceLocation where) const noexcept {
    log(true, severity, message, error, where.file_name(), where.function_name(), where.line());
}

void Logger::log(bool external, Severity severity, std::string_view message, const ns::ErrorPtr& error,
                 std::string_view file, std::string_view function, std::uint32_t line) const noexcept {
    try {
        LogRecord record{
            name_, external, severity, std::string(message), error, std::string(file), std::string(function), line};
        auto& r = registry();
        std::vector<Sink> sinks;
        std::shared_ptr<ErrorReporter> reporter;
        bool toStandardError = false;
        {
            std::lock_guard lock(r.mutex);
            for (auto& entry : r.sinks) {
                sinks.push_back(entry.second);
            }
            reporter = r.reporter;
            toStandardError = r.toStandardError;
        }
        if (toStandardError) {
            std::fprintf(stderr, "%s\n", record.text().c_str());
        }
        for (auto& sink : sinks) {
            try {
                sink(record);
            } catch (...) {
            }
        }
        if (external && error && reporter) {
            auto attributes = ns::Value::object({{"logger", name_},
                                                 {"message", std::string(message)},
                                                 {"severity", static_cast<int>(severity)},
                                                 {"file", std::string(file)},
                                                 {"function", std::string(function)},
                                                 {"line", line}});
            reporter->logHandledError(error, attributes);
        }
    } catch (...) {
        // Diagnostics never disturb the caller.
    }
}

std::shared_ptr<ErrorReporter> Logger::errorReporter() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.reporter;
}

void Logger::setErrorReporter(std::shared_ptr<ErrorReporter> reporter) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.reporter = std::move(reporter);
}

std::uint64_t Logger::addSink(Sink sink) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const auto id = r.nextSink++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Logger::removeSink(std::uint64_t identifier) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [identifier](const auto& entry) { return entry.first == identifier; });
}

void Logger::setWritesToStandardError(bool writes) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.toStandardError = writes;
}

LogCapture::LogCapture() {
    sink_ = Logger::addSink([this](const LogRecord& record) {
        std::lock_guard lock(mutex_);
        records_.push_back(record);
    });
}

LogCapture::~LogCapture() {
    Logger::removeSink(sink_);
}

std::vector<LogRecord> LogCapture::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<LogRecord> LogCapture::records(std::string_view logger) const {
    std::lock_guard lock(mutex_);
    std::vector<LogRecord> matching;
    for (const auto& record : records_) {
        if (record.logger == logger) {
            matching.push_back(record);
        }
    }
    return matching;
}

} // namespace diag
