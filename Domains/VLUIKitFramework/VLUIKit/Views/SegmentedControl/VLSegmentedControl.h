#pragma once
// A row of title buttons with a coloured underline under the selected one: either a horizontally scrolling
// row at the titles' natural widths or equal-width buttons filling the control. A tap on an unselected
// button selects it, slides the underline under it and tells the delegate.

#include "Foundation/Core/Range.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/StackView.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <vector>

enum VLSegmentType : long {
    VLSegmentTypeScrollable = 0, // natural widths, 35 points apart, in a horizontal scroll view
    VLSegmentTypeEqualWidth = 1, // equal widths filling the control
};

class VLSegmentedControlDelegate {
public:
    virtual ~VLSegmentedControlDelegate() = default;
    virtual void didSelectSegmentAtIndex(unsigned long index) = 0;
};

class VLSegmentedControl : public ui::View {
public:
    VLSegmentedControl();
    explicit VLSegmentedControl(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLSegmentedControl"; }

    // Builds the control once.
    void setupWithTitles(const std::vector<std::string>& titles, VLSegmentType segmentType);
    // Selects without telling the delegate; an index out of range is ignored.
    void selectIndex(unsigned long index);
    [[nodiscard]] bool isIndexSelected(unsigned long index) const { return index == selectedIndex_; }
    // Lowers fontSize to the largest size at which every title fits its button.
    void syncButtonFonts();
    void setupButton(ui::Button& button, const std::string& title, double fontSize);
    void didSelectSegment(ui::Button& button);

    [[nodiscard]] VLSegmentType segmentType() const { return segmentType_; }
    [[nodiscard]] double fontSize() const { return fontSize_; }
    // Also replaces both fonts by the brand's regular and bold fonts of that size.
    void setFontSize(double size);
    [[nodiscard]] const ui::Font& normalFont() const { return normalFont_; }
    void setNormalFont(const ui::Font& font) { normalFont_ = font; }
    [[nodiscard]] const ui::Font& selectedFont() const { return selectedFont_; }
    void setSelectedFont(const ui::Font& font) { selectedFont_ = font; }
    [[nodiscard]] const ui::Color& normalTitleColor() const { return normalTitleColor_; }
    void setNormalTitleColor(const ui::Color& color) { normalTitleColor_ = color; }
    [[nodiscard]] const ui::Color& selectedTitleColor() const { return selectedTitleColor_; }
    void setSelectedTitleColor(const ui::Color& color) { selectedTitleColor_ = color; }
    [[nodiscard]] const ui::Color& selectedUnderlineColor() const { return selectedUnderlineColor_; }
    void setSelectedUnderlineColor(const ui::Color& color) { selectedUnderlineColor_ = color; }
    [[nodiscard]] double underlineHeight() const { return underlineHeight_; }
    void setUnderlineHeight(double height) { underlineHeight_ = height; }
    [[nodiscard]] double sideBuffer() const { return sideBuffer_; }
    void setSideBuffer(double buffer) { sideBuffer_ = buffer; }
    // ns::NSNotFound until something is selected.
    [[nodiscard]] unsigned long selectedIndex() const { return selectedIndex_; }
    [[nodiscard]] std::shared_ptr<VLSegmentedControlDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSegmentedControlDelegate> delegate) { delegate_ = std::move(delegate); }

    [[nodiscard]] const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
    [[nodiscard]] const std::shared_ptr<ui::StackView>& buttonContainer() const { return buttonContainer_; }
    [[nodiscard]] const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& underline() const { return underline_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& underlineWidthConstraint() const { return underlineWidthConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& underlineLeadingConstraint() const {
        return underlineLeadingConstraint_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& underlineHeightConstraint() const {
        return underlineHeightConstraint_;
    }

    void layoutSubviews() override;

private:
    void setDefaults();
    void setupUI();
    void layoutButtons();

    VLSegmentType segmentType_ = VLSegmentTypeScrollable;
    double fontSize_ = 14.0;
    ui::Font normalFont_;
    ui::Font selectedFont_;
    ui::Color normalTitleColor_;
    ui::Color selectedTitleColor_;
    ui::Color selectedUnderlineColor_;
    double underlineHeight_ = 4.0;
    double sideBuffer_ = 20.0;
    unsigned long selectedIndex_ = ns::NSNotFound;
    std::weak_ptr<VLSegmentedControlDelegate> delegate_;
    std::vector<std::shared_ptr<ui::Button>> buttons_;
    std::shared_ptr<ui::StackView> buttonContainer_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> underline_;
    ui::LayoutConstraintPtr underlineWidthConstraint_;
    ui::LayoutConstraintPtr underlineLeadingConstraint_;
    ui::LayoutConstraintPtr underlineHeightConstraint_;
};
