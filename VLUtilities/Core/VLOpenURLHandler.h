#pragma once
// Opens URLs outside the app through its delegate (the application); without a delegate nothing opens.

#include "VLUtilities/Core/VLOpenURLHandlerDelegate.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <mutex>

class VLOpenURLHandler : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLOpenURLHandler> sharedInstance();
    static void resetSharedInstanceForTesting();

    void setDelegate(const std::shared_ptr<VLOpenURLHandlerDelegate>& delegate);
    [[nodiscard]] std::shared_ptr<VLOpenURLHandlerDelegate> delegate() const;

    // False without a delegate.
    [[nodiscard]] bool canOpenURL(const ns::URL& url) const;
    // Without a delegate the completion gets false at once.
    void openURL(const ns::URL& url, std::function<void(bool success)> completion = nullptr);

    [[nodiscard]] std::string className() const override { return "VLOpenURLHandler"; }

private:
    mutable std::mutex mutex_;
    std::weak_ptr<VLOpenURLHandlerDelegate> delegate_;
};
