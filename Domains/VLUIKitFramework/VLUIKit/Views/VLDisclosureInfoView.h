#pragma once
// A bordered information box with a yellow edge, a title, a message and an optional button (attendee and
// address disclosures).

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

class VLDisclosureInfoViewDelegate {
public:
    virtual ~VLDisclosureInfoViewDelegate() = default;
    // Optional.
    virtual void didTapOnDisclosureButton() {}
};

class VLDisclosureInfoView : public ui::View, public ui::NibLoadable<VLDisclosureInfoView> {
public:
    [[nodiscard]] std::string className() const override { return "VLDisclosureInfoView"; }
    static void registerInterfaceFile();

    void setupUIWithTitle(const std::string& title, const std::string& message, const std::string& buttonTitle);
    void setupUIWithTitle(const std::string& title, const std::string& message);
    void setupUIWithMessage(const std::string& message);
    [[nodiscard]] long type() const { return type_; }
    // 0: no button; any other value: a 30-point button 10 points under the message.
    void setType(long type);
    void addAttendeeInfoAction();

    [[nodiscard]] const std::shared_ptr<ui::View>& edgeView() const { return edgeView_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& attendeeTitleLabel() const { return attendeeTitleLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& attendeeMessageLabel() const { return attendeeMessageLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& addAttendeeButton() const { return addAttendeeButton_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& addAttendeeButtonHeightConstraint() const {
        return addAttendeeButtonHeightConstraint_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& attendeeMessageAndButtonPadding() const {
        return attendeeMessageAndButtonPadding_;
    }
    [[nodiscard]] std::shared_ptr<VLDisclosureInfoViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLDisclosureInfoViewDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::shared_ptr<ui::View> edgeView_;
    std::shared_ptr<ui::Label> attendeeTitleLabel_;
    std::shared_ptr<ui::Label> attendeeMessageLabel_;
    std::shared_ptr<ui::Button> addAttendeeButton_;
    ui::LayoutConstraintPtr addAttendeeButtonHeightConstraint_;
    ui::LayoutConstraintPtr attendeeMessageAndButtonPadding_;
    long type_ = 0;
    bool actionBound_ = false;
    std::weak_ptr<VLDisclosureInfoViewDelegate> delegate_;
};
