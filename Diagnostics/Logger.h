#pragma once
// A diagnostics logger: one per type (made on first use) or per name. `local` messages stay on the device
// (standard error and the sinks); `external` ones also hand their error, when there is one, to the error
// reporter. Logging never changes the caller's flow and never throws.

#include "Diagnostics/ErrorReporter.h"
#include "Diagnostics/LogRecord.h"
#include "Diagnostics/Severity.h"

#include "Foundation/Core/Error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include "Diagnostics/SourceLocation.h"
#include <string>
#include <string_view>
#include <typeinfo>

namespace diag {

class Logger {
public:
    using Sink = std::function<void(const LogRecord&)>;

    explicit Logger(std::string name);

    // The logger of a type, made once with the type's readable name.
    template <class T> [[nodiscard]] static std::shared_ptr<Logger> forType() {
        static const std::shared_ptr<Logger> logger = named(readableTypeName(typeid(T)));
        return logger;
    }
    // The one logger of a name ("Assertions", "NetworkLocationVenuesDataStore").
    [[nodiscard]] static std::shared_ptr<Logger> named(std::string_view name);

    [[nodiscard]] const std::string& name() const { return name_; }

    void local(Severity severity, std::string_view message, const ns::ErrorPtr& error = nullptr,
               diag::SourceLocation where = diag::SourceLocation::current()) const noexcept;
    void external(Severity severity, std::string_view message, const ns::ErrorPtr& error = nullptr,
                  diag::SourceLocation where = diag::SourceLocation::current()) const noexcept;
    // The same with the origin given explicitly.
    void log(bool external, Severity severity, std::string_view message, const ns::ErrorPtr& error,
             std::string_view file, std::string_view function, std::uint32_t line) const noexcept;

    // The reporter of handled errors (none until the app sets one).
    [[nodiscard]] static std::shared_ptr<ErrorReporter> errorReporter();
    static void setErrorReporter(std::shared_ptr<ErrorReporter> reporter);

    // Extra receivers of every record (tests capture through these); returns an id for removeSink.
    static std::uint64_t addSink(Sink sink);
    static void removeSink(std::uint64_t identifier);
    // Standard error output of records (on by default).
    static void setWritesToStandardError(bool writes);

    // "VLEventManager" of a type's mangled name (namespaces kept as "a::B").
    [[nodiscard]] static std::string readableTypeName(const std::type_info& type);

private:
    std::string name_;
};

inline void setErrorReporter(std::shared_ptr<ErrorReporter> reporter) {
    Logger::setErrorReporter(std::move(reporter));
}

} // namespace diag
