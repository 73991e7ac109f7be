#pragma once
// The two-button location and date bar: each button sits in its own cell with an accessory at its end (a
// filter icon, or a clear icon while dates are set), each button's container shrinks to its title, and a
// disabled button's cell gives its room to the other. Used by the Explore wrapper and sell-flow results.

#include "VLLocation/Controllers/VLLocationAndDateViewController/VLBaseLocationAndDateViewController.h"

#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

inline constexpr double VLLocationAndDateViewControllerButtonTitleBuffer = 10;
inline constexpr double VLLocationAndDateViewControllerAnimationDuration = 0.25;

class VLLocationAndDateViewController : public VLBaseLocationAndDateViewController {
public:
    // The height its interface file gives the bar.
    static constexpr double kDesignHeight = 50;

    [[nodiscard]] static std::shared_ptr<VLLocationAndDateViewController>
    initWithDelegate(const std::shared_ptr<VLLocationAndDateViewControllerDelegate>& delegate);
    [[nodiscard]] std::string className() const override { return "VLLocationAndDateViewController"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    void setupUI();
    void setupButton(ui::Button& button);
    void setupLocationButton() override;
    void setupDateButton() override;
    void setupConstraints();
    void setupLocationClearButton();
    void setupDateClearButton();
    void resetLocation();
    void resetDates();
    void disableLocationButtonWithPlaceholder(const std::optional<std::string>& placeholder) override;
    void enableLocationButton() override;
    void disableDateButtonWithPlaceholder(const std::optional<std::string>& placeholder) override;
    void enableDateButton() override;

    [[nodiscard]] std::shared_ptr<ui::Button> locationClearButton() const { return locationClearButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> dateClearButton() const { return dateClearButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> leftCell() const { return leftCell_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> rightCell() const { return rightCell_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> locationContainer() const { return locationContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> dateContainer() const { return dateContainer_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr locationContainerWidthConstraint() const {
        return locationContainerWidthConstraint_.lock();
    }
    [[nodiscard]] ui::LayoutConstraintPtr dateContainerWidthConstraint() const {
        return dateContainerWidthConstraint_.lock();
    }
    [[nodiscard]] ui::LayoutConstraintPtr rightCellWidthConstraint() const { return rightCellWidthConstraint_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr locationAndDateLeadingSpaceConstraint() const {
        return locationAndDateLeadingSpaceConstraint_.lock();
    }
    [[nodiscard]] ui::LayoutConstraintPtr locationAndDateTrailingSpaceConstraint() const {
        return locationAndDateTrailingSpaceConstraint_.lock();
    }

protected:
    void buildInterface() override;

private:
    [[nodiscard]] std::shared_ptr<ui::Image> filterIcon() const;
    void fitContainer(const std::string& text, const std::shared_ptr<ui::View>& cell,
                      const std::shared_ptr<ui::Button>& accessory, const ui::LayoutConstraintPtr& width);

    std::weak_ptr<ui::Button> locationClearButton_;
    std::weak_ptr<ui::Button> dateClearButton_;
    std::weak_ptr<ui::View> leftCell_;
    std::weak_ptr<ui::View> rightCell_;
    std::weak_ptr<ui::View> locationContainer_;
    std::weak_ptr<ui::View> dateContainer_;
    std::weak_ptr<ui::LayoutConstraint> locationContainerWidthConstraint_;
    std::weak_ptr<ui::LayoutConstraint> dateContainerWidthConstraint_;
    std::weak_ptr<ui::LayoutConstraint> rightCellWidthConstraint_;
    std::weak_ptr<ui::LayoutConstraint> locationAndDateLeadingSpaceConstraint_;
    std::weak_ptr<ui::LayoutConstraint> locationAndDateTrailingSpaceConstraint_;
};
