#pragma once
// Base of every boxed form field: the title that sits in the empty box like a placeholder and rises and
// shrinks when the field is edited or holds a value, the field's style, and the form it reports to.

#include "VLUIKit/Views/Form/Common/VLFormStyle.h"
#include "VLUIKit/Views/Form/Common/VLFormViewDelegate.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Left margin of the title and the text inside a form field.
inline constexpr double VLFormTextEntryViewLeftMargin = 15;

class VLFormAnimatedTitleView : public ui::View {
public:
    VLFormAnimatedTitleView() = default;
    [[nodiscard]] std::string className() const override { return "VLFormAnimatedTitleView"; }

    [[nodiscard]] static std::shared_ptr<VLFormAnimatedTitleView>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, std::weak_ptr<VLFormViewDelegate> delegate);

    // Replaces the style and places the title again.
    void setStyle(VLFormStyle style);
    // Applies the keys this class handles; subclasses call the base first, then read their own keys.
    virtual void setupStyle();
    void layoutSubviews() override;
    // Places the title so that it is drawn textEntryViewLeftMargin from the left edge (once per width).
    virtual void adjustLeftOffset();
    // Stores both without running the setters, then applies the style.
    void setStyleFormViewDelegate(VLFormStyle style, std::weak_ptr<VLFormViewDelegate> delegate);
    void moveTitleUp(bool up, bool animated);
    void setTitle(std::optional<std::string> title);

    [[nodiscard]] const VLFormStyle& styleAttributes() const { return styleAttributes_; }
    void setStyleAttributes(VLFormStyle style);
    [[nodiscard]] std::shared_ptr<VLFormViewDelegate> formViewDelegate() const { return formViewDelegate_.lock(); }
    virtual void setFormViewDelegate(std::weak_ptr<VLFormViewDelegate> delegate);
    // Built on first access.
    [[nodiscard]] std::shared_ptr<ui::Label> titleLabel();
    [[nodiscard]] ui::LayoutConstraintPtr titleLabelLeftConstraint() const { return titleLabelLeftConstraint_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr titleLabelTopConstraint() const { return titleLabelTopConstraint_.lock(); }
    [[nodiscard]] double textEntryViewLeftMargin() const { return textEntryViewLeftMargin_; }
    void setTextEntryViewLeftMargin(double margin) { textEntryViewLeftMargin_ = margin; }
    [[nodiscard]] const std::optional<ui::Font>& deselectedTitleFont() const { return deselectedTitleFont_; }
    [[nodiscard]] const std::optional<ui::Color>& deselectedTitleTextColor() const { return deselectedTitleTextColor_; }
    [[nodiscard]] const std::optional<ui::Font>& selectedTitleFont() const { return selectedTitleFont_; }
    [[nodiscard]] const std::optional<ui::Color>& selectedTitleTextColor() const { return selectedTitleTextColor_; }
    [[nodiscard]] double deselectedTitleLabelTop() const { return deselectedTitleLabelTop_; }
    [[nodiscard]] double viewWidth() const { return viewWidth_; }

    [[nodiscard]] static VLFormStyle defaultStyle();

protected:
    // The initialiser's steps, for the subclasses' initialisers: margin 15, title, style, delegate, style again.
    void initialiseWithTitle(std::optional<std::string> title, VLFormStyle style,
                             std::weak_ptr<VLFormViewDelegate> delegate);
    // View animation of 0.3 s, ease-out with layout of subviews, plus the layer's "shadowOpacity" animated
    // from `from` to `to` and left at `to`. The blocks get the field (they run only while it lives).
    template <class Self>
    void animateWithShadow(double from, double to, std::function<void(Self&)> animations,
                           std::function<void(Self&)> completion);
    void setViewWidth(double width) { viewWidth_ = width; }
    // Adds the field's text to the box as the band under the title: `leading` from the left edge to the right
    // edge, 25 high, its bottom 5 above the box's bottom. Returns the leading constraint.
    ui::LayoutConstraintPtr addTextBand(const std::shared_ptr<ui::View>& text, double leading);
    // A tap anywhere on the field (not cancelling touches in it) runs `handler`.
    void addTapGesture(std::function<void()> handler);

private:
    void animateShadowOpacity(double from, double to, const std::function<void()>& animations,
                              const std::function<void()>& completion);

    VLFormStyle styleAttributes_;
    std::weak_ptr<VLFormViewDelegate> formViewDelegate_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::weak_ptr<ui::LayoutConstraint> titleLabelLeftConstraint_;
    std::weak_ptr<ui::LayoutConstraint> titleLabelTopConstraint_;
    double textEntryViewLeftMargin_ = VLFormTextEntryViewLeftMargin;
    std::optional<ui::Font> deselectedTitleFont_;
    std::optional<ui::Color> deselectedTitleTextColor_;
    std::optional<ui::Font> selectedTitleFont_;
    std::optional<ui::Color> selectedTitleTextColor_;
    double deselectedTitleLabelTop_ = 0;
    double viewWidth_ = 0;
};

template <class Self>
void VLFormAnimatedTitleView::animateWithShadow(double from, double to, std::function<void(Self&)> animations,
                                                std::function<void(Self&)> completion) {
    std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(shared_from_this());
    animateShadowOpacity(
        from, to,
        [weak, animations] {
            if (auto self = weak.lock(); self && animations) {
                animations(*self);
            }
        },
        completion ? std::function<void()>([weak, completion] {
            if (auto self = weak.lock()) {
                completion(*self);
            }
        })
                   : std::function<void()>());
}
