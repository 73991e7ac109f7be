#pragma once
// The row of one card: step number, title, description and a state icon (a pencil while open, the success
// mark once complete), under a white veil while the card may not be chosen. Its views are made at the first
// set-up and only updated on reuse.

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class VLCardChildViewController;

class VLCardChildTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    [[nodiscard]] std::string className() const override { return "VLCardChildTableViewCell"; }

    static constexpr double kCellHeight = 119;
    [[nodiscard]] static double cellHeight() { return kCellHeight; }

    [[nodiscard]] bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled);
    [[nodiscard]] bool isComplete() const { return isComplete_; }
    void setIsComplete(bool complete);

    // `row` is zero-based; the step shown is row + 1.
    void setupWithController(VLCardChildViewController& card, long row);
    void setupSeparators();
    void setupStateImage();
    void setupDisableView();
    void setupStep(long row);
    void setupTitleLabel(const std::string& text);
    void setupDescriptionLabel(const std::string& text);

    [[nodiscard]] std::shared_ptr<ui::View> disableView() const { return disableView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> stepLabel() const { return stepLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> titleLabel() const { return titleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> descriptionLabel() const { return descriptionLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> topSeparator() const { return topSeparator_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> bottomSeparator() const { return bottomSeparator_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> stateImageView() const { return stateImageView_.lock(); }

private:
    std::shared_ptr<ui::Label> makeLabel(const ui::Font& font, const ui::Color& color);

    std::weak_ptr<ui::View> disableView_;
    std::weak_ptr<ui::Label> stepLabel_;
    std::weak_ptr<ui::Label> titleLabel_;
    std::weak_ptr<ui::Label> descriptionLabel_;
    std::weak_ptr<ui::View> topSeparator_;
    std::weak_ptr<ui::View> bottomSeparator_;
    std::weak_ptr<ui::ImageView> stateImageView_;
    bool isEnabled_ = false;
    bool isComplete_ = false;
};
