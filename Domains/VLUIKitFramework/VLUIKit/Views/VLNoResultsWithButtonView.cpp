#include "VLUIKit/Views/VLNoResultsWithButtonView.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

void VLNoResultsWithButtonView::registerInterfaceFile() {
    ui::Nib::registerClass<VLNoResultsWithButtonView>([](VLNoResultsWithButtonView& view) {
        view.setFrame({0, 0, 320, 200});
        view.setBackgroundColor(ui::Color::whiteColor());
        view.container_ = std::make_shared<ui::View>();
        view.button_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        view.button_->setAccessibilityIdentifier("NoResultsButton");
        view.button_->titleLabel()->setFont(VLFont::semiboldVelbrinFontOfSize(15));
        ui::onTap(*view.button_, &view, [](VLNoResultsWithButtonView& self) { self.didSelectButton(); });
        ui::Layout()
            .add(view, {view.container_, view.button_})
            .pin(view.container_, view, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
            .height(view.container_, 120)
            .below(view.button_, view.container_, 12)
            .pin(view.button_, view, ui::LayoutEdgesHorizontal, {.leading = 40, .trailing = 40})
            .height(view.button_, 44)
            .activate();
        // The message view takes the container's size before the first layout pass.
        view.container_->setFrame({0, 0, 320, 120});
    });
}

void VLNoResultsWithButtonView::awakeFromNib() {
    auto message = VLView::nibInstance<VLNoResultsView>();
    VL_ASSERT(message != nullptr, "VLNoResultsView has no interface file (VLUIKit::registerLibraryHooks)");
    message->setFrame({{0, 0}, container_->frame().size});
    message->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    message->hideBottomSeparator();
    container_->addSubview(message);
    messageView_ = message;
    button_->setBackgroundColor(VLColor::velbrinPinkColor());
    button_->setTitleColor(VLColor::velBrinWhiteTextColor(), ui::ControlStateNormal);
    button_->layer()->setCornerRadius(3.0);
}

void VLNoResultsWithButtonView::addTitleView(const std::shared_ptr<ui::View>& titleView) {
    if (auto view = messageView()) {
        view->addTitleView(titleView);
    }
}

void VLNoResultsWithButtonView::setMessage(const std::string& message) {
    if (auto view = messageView()) {
        view->setMessage(message);
    }
}

void VLNoResultsWithButtonView::setMessage(const std::optional<std::string>& message,
                                           const std::optional<std::string>& subMessage) {
    if (auto view = messageView()) {
        view->setMessage(message, subMessage);
    }
}

void VLNoResultsWithButtonView::hideTopSeparator() {
    if (auto view = messageView()) {
        view->hideTopSeparator();
    }
}

void VLNoResultsWithButtonView::showTopSeparator() {
    if (auto view = messageView()) {
        view->showTopSeparator();
    }
}

void VLNoResultsWithButtonView::hideBottomSeparator() {
    if (auto view = messageView()) {
        view->hideBottomSeparator();
    }
}

void VLNoResultsWithButtonView::showBottomSeparator() {
    if (auto view = messageView()) {
        view->showBottomSeparator();
    }
}

void VLNoResultsWithButtonView::setButtonTitle(const std::string& title) {
    button_->setTitle(title, ui::ControlStateNormal);
}

void VLNoResultsWithButtonView::didSelectButton() {
    if (auto d = delegate()) {
        d->didSelectNoResultsButton();
    }
}
