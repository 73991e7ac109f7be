#pragma once
// Stand-ins of outside SDKs whose behaviour the application never relies on: each keeps the calls it was
// given (name and detail) for tests and notes them in the stand-ins' journal. The deep-link attribution SDK
// also keeps the handler the application gives it, which tests (and a link it recognises) call.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdks {

struct Call {
    std::string name;
    ns::Value detail;
};

class Recorder {
public:
    explicit Recorder(std::string sdk) : sdk_(std::move(sdk)) {}
    virtual ~Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void call(std::string_view name, ns::Value detail = ns::Value());
    [[nodiscard]] std::vector<Call> calls() const;
    [[nodiscard]] std::vector<std::string> callNames() const;
    [[nodiscard]] bool called(std::string_view name) const;
    [[nodiscard]] const std::string& sdk() const { return sdk_; }
    virtual void clear();

protected:
    mutable std::mutex mutex_;

private:
    std::string sdk_;
    std::vector<Call> calls_;
};

// The deep-link attribution SDK: resolves its own links (host ending in kAttributionLinkDomain) and hands
// their parameters to the deep-link handler given at the start of its session.
inline const std::string kAttributionLinkDomain = "link.velbrin.localhost";

class Attribution : public Recorder {
public:
    using DeepLinkHandler = std::function<void(const ns::Value& parameters, const ns::ErrorPtr& error)>;
    Attribution() : Recorder("Attribution") {}

    void initSession(const ns::Value& launchOptions, DeepLinkHandler handler);
    // Whether the URL is one of the SDK's links (then its parameters go to the handler).
    bool handleDeepLink(const ns::URL& url);
    bool continueUserActivity(const ns::Value& activity);
    void handlePushNotification(const ns::Value& payload);
    void setIdentity(const std::string& identity);
    void logout();
    // Calls the session's handler as the SDK would after resolving a link (tests).
    void deliver(const ns::Value& parameters, const ns::ErrorPtr& error = nullptr);
    void clear() override;

private:
    DeepLinkHandler handler_;
};

Recorder& offersWidget();
Recorder& socialLogin();
Recorder& paymentGateway();
Recorder& deviceProfiling();
Recorder& sessionRecording();
Attribution& attribution();

} // namespace sdks
