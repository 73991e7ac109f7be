#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Transaction.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLLabel.h"

namespace {

constexpr unsigned long kEaseOut = ui::ViewAnimationOptionCurveEaseOut;

// Moves a layer without an implicit animation.
template <class F> void withoutActions(F change) {
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    change();
    ui::Transaction::commit();
}

} // namespace

void VLAlertView::layoutSubviews() {
    View::layoutSubviews();
    // A message always shows from its start after a layout pass.
    auto self = std::static_pointer_cast<VLAlertView>(ui::self(this));
    ns::DispatchQueue::main()->after(0.1, [self] {
        if (auto message = self->textView.lock()) {
            message->setContentOffset({0, 0});
        }
    });
}

void VLAlertView::setupGradients() {
    const std::vector<ui::Color> colors{ui::Color::whiteColor(), VLColor::whiteClearColor()};
    if (auto top = topGradientLayer.lock()) {
        top->setupWithColors(colors, {{0.5, 0.2}, {0.5, 0.8}});
    }
    if (auto bottom = bottomGradientLayer.lock()) {
        bottom->setupWithColors(colors, {{0.5, 0.8}, {0.5, 0.2}});
    }
}

VLAlertView::Parts VLAlertView::parts() const {
    return {backgroundView.lock(), alertView.lock(),       titleLabel.lock(),       textView.lock(),
            primaryButton.lock(),  secondaryButton.lock(), topGradientLayer.lock(), bottomGradientLayer.lock()};
}

void VLAlertView::animateView(ui::View& view, double alpha, double duration, double delay, double space,
                              ui::View::Completion completion) {
    auto layer = view.layer();
    const ui::Point p = layer->position();
    withoutActions([&] { layer->setPosition({p.x, p.y + space}); });
    ui::View::animate(
        duration, delay, kEaseOut,
        [&view, layer, p, alpha] {
            layer->setPosition(p);
            view.setAlpha(alpha);
        },
        std::move(completion));
}

void VLAlertView::animateWidthView(ui::View& view, double duration, double delay) {
    auto layer = view.layer();
    const ui::Rect b = layer->bounds();
    withoutActions([&] {
        layer->setBounds({b.origin.x + b.size.width / 2, b.origin.y, b.size.width / 4, b.size.height});
    });
    ui::View::animate(duration, delay, kEaseOut, [layer, b] { layer->setBounds(b); });
}

void VLAlertView::animate() {
    const Parts v = parts();
    if (!v) {
        return;
    }
    const auto& backdrop = v.backdrop;
    const auto& card = v.card;
    const auto& title = v.title;
    const auto& message = v.message;
    const auto& primary = v.primary;
    const auto& secondary = v.secondary;
    const auto& top = v.top;
    const auto& bottom = v.bottom;
    const double secondaryAlpha = secondary->alpha();
    for (auto* view : {static_cast<ui::View*>(secondary.get()), static_cast<ui::View*>(primary.get()),
                       static_cast<ui::View*>(message.get()), static_cast<ui::View*>(title.get())}) {
        view->setAlpha(0);
    }
    top->setHidden(true);
    bottom->setHidden(true);
    card->setAlpha(0);
    backdrop->setAlpha(0);

    ui::View::animate(0.3, 0, kEaseOut, [backdrop, card] {
        backdrop->setAlpha(kBackdropAlpha);
        card->setAlpha(1);
    });
    animateWidthView(*card, 0.3, 0);
    animateView(*card, 1, 0.3, 0, 30);
    animateView(*title, 1, 0.385, 0.2, 9.5);
    std::weak_ptr<VLAlertView> weak = std::static_pointer_cast<VLAlertView>(ui::self(this));
    animateView(*message, 1, 0.3, 0.275, 12, [weak](bool) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        auto limit = self->textViewHeightConstraint.lock();
        auto topFade = self->topGradientLayer.lock();
        auto bottomFade = self->bottomGradientLayer.lock();
        if (limit && limit->isActive() && topFade && bottomFade) {
            topFade->setAlpha(0);
            bottomFade->setAlpha(0);
            topFade->setHidden(false);
            bottomFade->setHidden(false);
            ui::View::animateWithDuration(0.1, [bottomFade] { bottomFade->setAlpha(1); });
        }
    });
    animateView(*primary, 1, 0.275, 0.375, 10);
    animateView(*secondary, secondaryAlpha, 0.275, 0.375, 10);
}

double VLAlertView::messageWidth() const {
    const auto width = alertViewWidthConstraint.lock();
    const auto indent = textViewLeadingConstraint.lock();
    const double card = width ? width->constant() : kCardWidth;
    const double leading = indent ? indent->constant() : 0;
    return card - leading - kMessageInset;
}

void VLAlertView::adjustSizingToEnableScroll() {
    const Parts v = parts();
    auto limit = textViewHeightConstraint.lock();
    auto fit = textViewFitHeightConstraint.lock();
    auto width = alertViewWidthConstraint.lock();
    if (!v || !limit || !fit || !width) {
        return;
    }
    const auto& message = v.message;
    const auto& top = v.top;
    const auto& bottom = v.bottom;
    const double contentHeight = message->sizeThatFits({messageWidth(), 0}).height;
    if (contentHeight >= kScrollingContentHeight) {
        message->setScrollEnabled(true);
        fit->setConstant(contentHeight);
        layoutIfNeeded();
        VLLabel::stretchFontToFit(*message);
        top->setAlpha(1);
        bottom->setAlpha(1);
    } else {
        width->setConstant(kFittedCardWidth);
        limit->setActive(false);
        limit->setConstant(kReleasedHeightLimit);
        message->setScrollEnabled(false);
        // The message is as tall as its text at the narrower width.
        fit->setConstant(message->sizeThatFits({messageWidth(), 0}).height);
        top->setAlpha(0);
        bottom->setAlpha(0);
    }
}

void VLAlertView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    auto top = topGradientLayer.lock();
    auto bottom = bottomGradientLayer.lock();
    if (!top || !bottom) {
        return;
    }
    const double offset = scrollView.contentOffset().y;
    const double remaining = scrollView.contentSize().height - (offset + scrollView.frame().size.height);
    const double d = kGradientFadeDistance;
    bottom->setAlpha(remaining < d ? 1 - (d - remaining) / d : 1);
    top->setAlpha(offset < d ? 1 - (d - offset) / d : 1);
}

void VLAlertView::dismissAlertViewAnimated(bool animated) {
    auto self = std::static_pointer_cast<VLAlertView>(ui::self(this));
    // A second answer must not reach the blocks while the view leaves.
    closing_ = true;
    setUserInteractionEnabled(false);
    auto leave = [self](bool) {
        auto container = self->superview();
        self->removeFromSuperview();
        if (currentAlertView() != self) {
            return;
        }
        setCurrentAlertView(nullptr);
        // Alerts asked for while the answered alert was closing follow at once in a new view over the same
        // container, rather than waiting for a further request. A close from outside leaves them queued.
        if (self->answered_ && !queuedAlerts().empty()) {
            attach(container)->loadNextItem();
        }
    };
    auto card = alertView.lock();
    auto backdrop = backgroundView.lock();
    if (!animated || !card || !backdrop) {
        leave(true);
        return;
    }
    const double drop = frame().size.height / 4;
    auto layer = card->layer();
    const ui::Point p = layer->position();
    ui::View::animate(0.15, 0, kEaseOut, [this, card] {
        card->setAlpha(0);
        for (auto view : std::initializer_list<std::shared_ptr<ui::View>>{
                 titleLabel.lock(), textView.lock(), primaryButton.lock(), secondaryButton.lock()}) {
            if (view) {
                view->setAlpha(0);
            }
        }
    });
    ui::View::animate(0.25, 0, kEaseOut, [layer, p, drop] { layer->setPosition({p.x, p.y + drop}); });
    ui::View::animate(
        0.1, 0.2, kEaseOut, [backdrop] { backdrop->setAlpha(0); }, leave);
}
