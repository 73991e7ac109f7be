#pragma once
// The older sign-in screen and the sign-in entry point that hands it out. Sign-in itself (credentials, the
// account service) is not built yet: the screen says so, can be closed, and in the sandbox configuration
// offers the sandbox's test account so that pages behind sign-in can be reached.

#include "Source/Screens/VLPendingScreen.h"

#include "Foundation/IO/URL.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
}

enum VLLoginType : long {
    VLLoginTypeMyTickets = 0,
    VLLoginTypeSell = 1,
    VLLoginTypeProfile = 2,
    VLLoginTypeBuy = 3,
};

// What a sign-in screen tells whoever started it; every operation is optional.
class VLLoginViewControllerDelegate {
public:
    virtual ~VLLoginViewControllerDelegate() = default;
    virtual void didCompleteLogin() {}
    virtual void didCancelLogin() {}
    virtual void didRequestBrowseEvents() {}
    virtual void didTapTopLink(ui::ViewController& /*loginScreen*/) {}
    virtual void didTapUrl(const ns::URL& /*url*/) {}
};

class VLLoginViewController : public VLPendingScreen {
public:
    explicit VLLoginViewController(VLLoginType type = VLLoginTypeProfile);
    [[nodiscard]] std::string className() const override { return "VLLoginViewController"; }

    [[nodiscard]] VLLoginType loginType() const { return type_; }
    [[nodiscard]] std::shared_ptr<VLLoginViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLLoginViewControllerDelegate>& delegate) { delegate_ = delegate; }
    [[nodiscard]] bool closeButtonEnabled() const { return closeButtonEnabled_; }
    void setCloseButtonEnabled(bool enabled);
    [[nodiscard]] bool displayGuestCheckoutFooter() const { return displayGuestCheckoutFooter_; }
    void setDisplayGuestCheckoutFooter(bool display) { displayGuestCheckoutFooter_ = display; }
    [[nodiscard]] const std::string& trackingFlow() const { return trackingFlow_; }
    void setTrackingFlow(std::string flow) { trackingFlow_ = std::move(flow); }

    void viewDidLoad() override;

    // Signs the sandbox's test account in (sandbox configuration only) and tells the delegate.
    void useSandboxAccount();
    // Closes the screen and tells the delegate the sign-in was cancelled.
    void cancel();

private:
    void dismissSelf();
    VLLoginType type_;
    std::weak_ptr<VLLoginViewControllerDelegate> delegate_;
    bool closeButtonEnabled_ = false;
    bool displayGuestCheckoutFooter_ = false;
    std::string trackingFlow_;
};

// The sign-in entry point: the redesigned screen is not built, so it always hands out the older one.
class LoginRedesignManager {
public:
    using Source = std::function<std::shared_ptr<VLLoginViewControllerDelegate>()>;
    [[nodiscard]] static std::shared_ptr<VLLoginViewController>
    startWithType(VLLoginType type, const std::optional<std::string>& username, const Source& source);
};
