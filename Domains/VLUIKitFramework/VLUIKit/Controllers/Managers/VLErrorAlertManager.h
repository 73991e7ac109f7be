#pragma once
// Shows the generic error alert for failed requests without handling of their own: at most one at a time
// (further errors are dropped, not queued), never for a cancelled request, optionally with a retry button.
// Used from the main thread.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"

#include <atomic>
#include <functional>
#include <memory>

class VLErrorAlertManager : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "VLErrorAlertManager"; }
    [[nodiscard]] static std::shared_ptr<VLErrorAlertManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    void showGenericError(const ns::ErrorPtr& error);
    // The generic error text with an OK button.
    void showNetworkError(const ns::ErrorPtr& error);
    // The generic error text with Cancel and "Try Again", which runs `retry`.
    void showNetworkError(const ns::ErrorPtr& error, std::function<void()> retry);
    // A cancelled URL request, or an error alert of this manager already showing or waiting.
    [[nodiscard]] bool shouldSkipShowError(const ns::ErrorPtr& error) const;

    [[nodiscard]] bool hasErrorOnScreen() const { return hasErrorOnScreen_.load(); }
    void setHasErrorOnScreen(bool value) { hasErrorOnScreen_.store(value); }

private:
    [[nodiscard]] std::function<void()> clearFlag();

    std::atomic<bool> hasErrorOnScreen_{false};
};
