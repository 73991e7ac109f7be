#pragma once
// The app's own modal alert: a title, a plain or linked message, one or two buttons with their blocks and
// an optional confirm checkbox that gates the action button. One alert view shows at a time; alerts asked
// for meanwhile wait in a first-in, first-out queue and follow in the same view as each is answered.
//
// The show requests may come from any thread: an empty request is dropped on the caller's thread and the
// rest runs on the main queue in request order. Everything else is main-thread only.

#include "VLUIKit/Views/Model/VLAlert.h"
#include "VLUIKit/Views/VLCheckbox.h"
#include "VLUIKit/Views/VLGradientView.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/ScrollViewDelegate.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Controls/TextViewDelegate.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class VLAlertView : public ui::View,
                    public ui::NibLoadable<VLAlertView>,
                    public ui::TextViewDelegate,
                    public ui::ScrollViewDelegate,
                    public VLCheckboxDelegate {
public:
    using Block = std::function<void()>;

    // Fixed values of the motion and the scrolling rule.
    static constexpr double kScrollingContentHeight = 290;
    static constexpr double kFittedCardWidth = 280;
    static constexpr double kReleasedHeightLimit = 200;
    static constexpr double kGradientFadeDistance = 30;
    static constexpr double kBackdropAlpha = 0.7;
    // Values of the interface file.
    static constexpr double kCardWidth = 300;
    static constexpr double kMessageHeightLimit = 290;
    static constexpr double kMessageInset = 20;

    [[nodiscard]] std::string className() const override { return "VLAlertView"; }

    // MARK: Class-level state (main thread)
    static void setDefaultContainerView(const std::shared_ptr<ui::View>& view);
    [[nodiscard]] static std::shared_ptr<ui::View> defaultContainerView();
    static void setQueuedAlerts(std::deque<std::shared_ptr<VLAlert>> alerts);
    [[nodiscard]] static std::deque<std::shared_ptr<VLAlert>>& queuedAlerts();
    [[nodiscard]] static std::shared_ptr<VLAlertView> currentAlertView();
    static void setCurrentAlertView(const std::shared_ptr<VLAlertView>& view);
    // Closes the alert view on screen, if any; no block runs and the queue stays.
    static void dismissCurrentAlertViewAnimated(bool animated);
    // Forgets the container, the queue and the view on screen.
    static void resetForTesting();

    // MARK: Showing (any thread)
    static void showAlertWithTitle(const std::string& title, const ui::AttributedString& attributedMessage,
                                   const std::string& cancelButtonTitle, const std::string& actionButtonTitle,
                                   const std::shared_ptr<ui::View>& onView, Block actionBlock, Block cancelBlock);
    // The one entry that queues an alert.
    static void showAlertWithTitle(const std::string& title, const ui::AttributedString& attributedMessage,
                                   bool needConfirm, const std::string& cancelButtonTitle,
                                   const std::string& actionButtonTitle, const std::shared_ptr<ui::View>& onView,
                                   Block actionBlock, Block cancelBlock);
    static void showAlertWithTitle(const std::string& title, const std::string& message,
                                   const std::string& cancelButtonTitle, const std::string& actionButtonTitle,
                                   const std::shared_ptr<ui::View>& onView, Block actionBlock, Block cancelBlock);
    // The message in the brand font at 15 with line spacing 2, left-aligned beside the checkbox when
    // `needConfirm`, centred otherwise.
    static void showAlertWithTitle(const std::string& title, const std::string& message, bool needConfirm,
                                   const std::string& cancelButtonTitle, const std::string& actionButtonTitle,
                                   const std::shared_ptr<ui::View>& onView, Block actionBlock, Block cancelBlock);
    static void showGenericErrorAlert();
    static void showSimpleAlert(const std::string& message);
    static void showSimpleAlert(const std::string& message, const std::shared_ptr<ui::View>& onView);

    // MARK: Instance operations
    void loadNextItem();
    void setupWithAlert(const std::shared_ptr<VLAlert>& alert);
    void setupTextView();
    void setupCheckBox();
    void configureTitleLabel();
    static void updateButtonShadow(ui::Button& button, bool shadow);
    std::optional<bool> shouldInteractWithURL(ui::TextView& textView, const std::string& url,
                                              ns::Range characterRange) override;
    void checkboxDidToggleWithState(VLCheckbox& checkbox, bool state) override;
    void secondaryButtonClicked();
    void primaryButtonClicked();

    // Layout and motion.
    void layoutSubviews() override;
    void setupGradients();
    void animate();
    static void animateView(ui::View& view, double alpha, double duration, double delay, double space,
                            ui::View::Completion completion = nullptr);
    static void animateWidthView(ui::View& view, double duration, double delay);
    void adjustSizingToEnableScroll();
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void dismissAlertViewAnimated(bool animated);

    [[nodiscard]] const std::shared_ptr<VLAlert>& currentAlert() const { return currentAlert_; }
    [[nodiscard]] const std::shared_ptr<VLCheckbox>& checkbox() const { return checkbox_; }

    // Outlets, bound by the interface file.
    std::weak_ptr<ui::View> backgroundView;
    std::weak_ptr<ui::View> alertView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::TextView> textView;
    std::weak_ptr<VLGradientView> topGradientLayer;
    std::weak_ptr<VLGradientView> bottomGradientLayer;
    std::weak_ptr<ui::Button> secondaryButton;
    std::weak_ptr<ui::Button> primaryButton;
    std::weak_ptr<ui::LayoutConstraint> titleTopConstraint;
    std::weak_ptr<ui::LayoutConstraint> titleHeightConstraint;
    std::weak_ptr<ui::LayoutConstraint> textViewLeadingConstraint;
    std::weak_ptr<ui::LayoutConstraint> textViewBottomConstraint;
    std::weak_ptr<ui::LayoutConstraint> textViewHeightConstraint;
    // The message's own height when it does not scroll (below the limit's priority).
    std::weak_ptr<ui::LayoutConstraint> textViewFitHeightConstraint;
    std::weak_ptr<ui::LayoutConstraint> primaryButtonTopConstraint;
    std::weak_ptr<ui::LayoutConstraint> alertViewWidthConstraint;

    // The interface file's builder (registered by VLUIKit::registerLibraryHooks).
    static void registerInterfaceFile();

private:
    // The outlet views, locked together; all set on a view built from the interface file.
    struct Parts {
        std::shared_ptr<ui::View> backdrop;
        std::shared_ptr<ui::View> card;
        std::shared_ptr<ui::Label> title;
        std::shared_ptr<ui::TextView> message;
        std::shared_ptr<ui::Button> primary;
        std::shared_ptr<ui::Button> secondary;
        std::shared_ptr<VLGradientView> top;
        std::shared_ptr<VLGradientView> bottom;
        explicit operator bool() const {
            return backdrop && card && title && message && primary && secondary && top && bottom;
        }
    };
    [[nodiscard]] Parts parts() const;

    // A new alert view over the container (none: left unattached), made the current one.
    static std::shared_ptr<VLAlertView> attach(const std::shared_ptr<ui::View>& container);
    void answer(bool action);
    void resetForNextAlert(const VLAlert& alert);
    [[nodiscard]] double messageWidth() const;

    std::shared_ptr<VLAlert> currentAlert_;
    std::shared_ptr<VLCheckbox> checkbox_;
    bool closing_ = false;
    bool answered_ = false;
    // The height limit is switched off for short messages and on again for the next long one, so the view
    // keeps it while it is inactive.
    ui::LayoutConstraintPtr heightLimit_;
};
