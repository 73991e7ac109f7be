#include "VLUIKit/Views/Form/Common/VLFormAnimatedTitleView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/Layer.h"

namespace {
constexpr double kTitleHeight = 25;
constexpr double kTitleRise = 10;
constexpr double kAnimationDuration = 0.3;
} // namespace

std::shared_ptr<VLFormAnimatedTitleView>
VLFormAnimatedTitleView::initWithTitle(std::optional<std::string> title, VLFormStyle style,
                                       std::weak_ptr<VLFormViewDelegate> delegate) {
    auto view = std::make_shared<VLFormAnimatedTitleView>();
    view->initialiseWithTitle(std::move(title), std::move(style), std::move(delegate));
    return view;
}

void VLFormAnimatedTitleView::initialiseWithTitle(std::optional<std::string> title, VLFormStyle style,
                                                  std::weak_ptr<VLFormViewDelegate> delegate) {
    textEntryViewLeftMargin_ = VLFormTextEntryViewLeftMargin;
    setTitle(std::move(title));
    setStyleAttributes(std::move(style));
    setFormViewDelegate(std::move(delegate));
    setupStyle();
}

void VLFormAnimatedTitleView::setStyle(VLFormStyle style) {
    setStyleAttributes(std::move(style));
    setupStyle();
    adjustLeftOffset();
}

void VLFormAnimatedTitleView::setupStyle() {
    for (const auto& [key, value] : styleAttributes_) {
        switch (key) {
        case VLFormStyleAttributeDeselectedTitleFont:
            if (auto font = VLFormStyles::font(value)) {
                deselectedTitleFont_ = font;
                titleLabel()->setFont(*font);
            }
            break;
        case VLFormStyleAttributeDeselectedTitleTextColor:
            if (auto color = VLFormStyles::color(value)) {
                titleLabel()->setTextColor(*color);
                deselectedTitleTextColor_ = color;
            }
            break;
        case VLFormStyleAttributeSelectedTitleFont:
            if (auto font = VLFormStyles::font(value)) {
                selectedTitleFont_ = font;
            }
            break;
        case VLFormStyleAttributeSelectedTitleTextColor:
            if (auto color = VLFormStyles::color(value)) {
                selectedTitleTextColor_ = color;
            }
            break;
        default:
            break;
        }
    }
}

void VLFormAnimatedTitleView::layoutSubviews() {
    View::layoutSubviews();
    adjustLeftOffset();
}

void VLFormAnimatedTitleView::adjustLeftOffset() {
    const double width = frame().size.width;
    if (width == viewWidth_) {
        return;
    }
    viewWidth_ = width;
    // The title's anchor is its top-left corner while layout places its centre: half the width back.
    if (auto left = titleLabelLeftConstraint()) {
        left->setConstant(-width / 2 + textEntryViewLeftMargin_);
    }
    layoutIfNeeded();
}

void VLFormAnimatedTitleView::setStyleFormViewDelegate(VLFormStyle style, std::weak_ptr<VLFormViewDelegate> delegate) {
    styleAttributes_ = std::move(style);
    formViewDelegate_ = std::move(delegate);
    setupStyle();
}

void VLFormAnimatedTitleView::moveTitleUp(bool up, bool animated) {
    auto label = titleLabel();
    if (auto top = titleLabelTopConstraint()) {
        top->setConstant(up ? deselectedTitleLabelTop_ - kTitleRise : deselectedTitleLabelTop_);
    }
    // Without both title fonts there is no scale to reach: the title only moves.
    double scale = 1;
    if (selectedTitleFont_ && deselectedTitleFont_ && deselectedTitleFont_->pointSize() > 0) {
        scale = selectedTitleFont_->pointSize() / deselectedTitleFont_->pointSize();
    }
    const ui::AffineTransform transform =
        up ? ui::AffineTransform::makeScale(scale, scale) : ui::AffineTransform::identity();
    if (!animated) {
        label->setTransform(transform);
        adjustLeftOffset();
        layoutIfNeeded();
        return;
    }
    std::weak_ptr<VLFormAnimatedTitleView> weak =
        std::dynamic_pointer_cast<VLFormAnimatedTitleView>(shared_from_this());
    ui::View::animate(kAnimationDuration, 0,
                      ui::ViewAnimationOptionCurveEaseOut | ui::ViewAnimationOptionLayoutSubviews,
                      [weak, transform, up] {
                          auto self = weak.lock();
                          if (!self) {
                              return;
                          }
                          auto title = self->titleLabel();
                          title->setTransform(transform);
                          // Rising takes the resting colour and falling the raised one, as the design does.
                          const auto& color = up ? self->deselectedTitleTextColor_ : self->selectedTitleTextColor_;
                          if (color) {
                              title->setTextColor(*color);
                          }
                          self->adjustLeftOffset();
                          self->layoutIfNeeded();
                      });
}

void VLFormAnimatedTitleView::setTitle(std::optional<std::string> title) {
    titleLabel()->setText(title.value_or(""));
}

void VLFormAnimatedTitleView::setStyleAttributes(VLFormStyle style) {
    styleAttributes_ = std::move(style);
    setupStyle();
}

void VLFormAnimatedTitleView::setFormViewDelegate(std::weak_ptr<VLFormViewDelegate> delegate) {
    formViewDelegate_ = std::move(delegate);
}

std::shared_ptr<ui::Label> VLFormAnimatedTitleView::titleLabel() {
    if (titleLabel_) {
        return titleLabel_;
    }
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    titleLabel_ = label;
    addSubview(label);
    auto top = label->topAnchor().constraintEqualToAnchor(topAnchor(), 0);
    auto left = label->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 0);
    titleLabelTopConstraint_ = top;
    deselectedTitleLabelTop_ = top->constant();
    titleLabelLeftConstraint_ = left;
    ui::LayoutConstraint::activateConstraints({top, left, label->widthAnchor().constraintEqualToAnchor(widthAnchor()),
                                               label->heightAnchor().constraintEqualToConstant(kTitleHeight)});
    label->layer()->setAnchorPoint({0, 0});
    return label;
}

VLFormStyle VLFormAnimatedTitleView::defaultStyle() {
    return {
        {VLFormStyleAttributeDeselectedTitleFont, VLFont::mediumVelBrinFontOfSize(15)},
        {VLFormStyleAttributeDeselectedTitleTextColor, VLColor::velbrinGray50Color()},
        {VLFormStyleAttributeSelectedTitleFont, VLFont::mediumVelBrinFontOfSize(11)},
        {VLFormStyleAttributeSelectedTitleTextColor, VLColor::velbrinGray50Color()},
    };
}

void VLFormAnimatedTitleView::animateShadowOpacity(double from, double to, const std::function<void()>& animations,
                                                   const std::function<void()>& completion) {
    ui::View::animate(kAnimationDuration, 0,
                      ui::ViewAnimationOptionCurveEaseOut | ui::ViewAnimationOptionLayoutSubviews, animations,
                      completion ? ui::View::Completion([completion](bool) { completion(); }) : nullptr);
    auto shadow = ui::BasicAnimation::animationWithKeyPath("shadowOpacity");
    shadow->fromValue = from;
    shadow->toValue = to;
    shadow->duration = kAnimationDuration;
    layer()->addAnimation(shadow, "shadowOpacity");
    layer()->setShadowOpacity(to);
}

void VLFormAnimatedTitleView::addTapGesture(std::function<void()> handler) {
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->setCancelsTouchesInView(false);
    tap->addTarget([handler = std::move(handler)](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() == ui::GestureRecognizerStateEnded) {
            handler();
        }
    });
    addGestureRecognizer(tap);
}

ui::LayoutConstraintPtr VLFormAnimatedTitleView::addTextBand(const std::shared_ptr<ui::View>& text, double leading) {
    text->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(text);
    auto left = text->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), leading);
    ui::LayoutConstraint::activateConstraints({left, text->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
                                               text->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -5),
                                               text->heightAnchor().constraintEqualToConstant(25)});
    return left;
}
