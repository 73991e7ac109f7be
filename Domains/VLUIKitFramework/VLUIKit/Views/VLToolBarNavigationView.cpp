#include "VLUIKit/Views/VLToolBarNavigationView.h"

#include "VLUIKit/Views/Form/Common/VLFormImages.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLView.h"

#include <algorithm>

void VLToolBarNavigationView::registerInterfaceFile() {
    ui::Nib::registerClass<VLToolBarNavigationView>([](VLToolBarNavigationView& view) {
        view.setFrame({0, 0, 320, ui::Toolbar::kHeight});
        auto toolbar = std::make_shared<ui::Toolbar>(view.bounds());
        toolbar->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
        toolbar->setBarStyle(ui::BarStyleDefault);
        toolbar->setBackgroundColor(VLColor::velbrinGray30Color());
        view.addSubview(toolbar);
        view.setToolbar(toolbar);
    });
}

std::shared_ptr<VLToolBarNavigationView> VLToolBarNavigationView::viewWithWidth(double width) {
    auto view = VLView::nibInstance<VLToolBarNavigationView>();
    if (view) {
        VLView::setWidth(*view, width);
    }
    return view;
}

void VLToolBarNavigationView::setupWithCancelButton(bool cancel, bool done) {
    setupToolBarWithCancelButton(cancel, done, false);
}

void VLToolBarNavigationView::setupWithNavigationButtons(bool navigation, bool done) {
    setupToolBarWithCancelButton(false, done, navigation);
}

std::function<void()> VLToolBarNavigationView::forwarding(void (VLToolBarNavigationViewDelegate::*message)()) {
    // Sent only to a delegate that is there; the bar holds itself weakly from its own buttons.
    std::weak_ptr<VLToolBarNavigationView> weak = selfAs<VLToolBarNavigationView>();
    return [weak, message] {
        if (auto self = weak.lock()) {
            if (auto d = self->delegate()) {
                ((*d).*message)();
            }
        }
    };
}

std::shared_ptr<ui::BarButtonItem>
VLToolBarNavigationView::textButton(const std::string& title, ui::BarButtonItemStyle style, std::string_view identifier,
                                    void (VLToolBarNavigationViewDelegate::*message)()) {
    auto item = std::make_shared<ui::BarButtonItem>(title, style);
    item->setAccessibilityIdentifier(identifier);
    item->setTintColor(VLColor::velbrinSlateColor());
    item->setTitleTextColor(ui::Color::blackColor());
    item->setAction(forwarding(message));
    return item;
}

std::shared_ptr<ui::BarButtonItem>
VLToolBarNavigationView::imageButton(std::string_view image, void (VLToolBarNavigationViewDelegate::*message)()) {
    auto item = std::make_shared<ui::BarButtonItem>(
        VLFormImages::imageNamed(image)->imageWithRenderingMode(ui::ImageRenderingModeAlwaysOriginal),
        ui::BarButtonItemStylePlain);
    item->setAction(forwarding(message));
    return item;
}

void VLToolBarNavigationView::setupToolBarWithCancelButton(bool cancel, bool done, bool navigationButtons) {
    auto bar = toolbar();
    if (!bar) {
        return;
    }
    bar->setBarStyle(ui::BarStyleDefault);
    bar->setBackgroundColor(VLColor::velbrinGray30Color());
    const auto space = ui::BarButtonItem::flexibleSpaceItem();
    std::vector<std::shared_ptr<ui::BarButtonItem>> items;
    if (cancel) {
        items.push_back(textButton(VLString::cancelButtonString(), ui::BarButtonItemStylePlain, "CancelButton",
                                   &VLToolBarNavigationViewDelegate::cancelAction));
        items.push_back(space);
    }
    if (navigationButtons) {
        previousNavigationButton_ =
            imageButton("toolbar_previous_on", &VLToolBarNavigationViewDelegate::previousElement);
        nextNavigationButton_ = imageButton("toolbar_next_on", &VLToolBarNavigationViewDelegate::nextElement);
        items.push_back(previousNavigationButton_);
        items.push_back(nextNavigationButton_);
        items.push_back(space);
    }
    if (done) {
        if (items.empty()) {
            items.push_back(space);
        }
        items.push_back(textButton(VLString::doneButtonString(), ui::BarButtonItemStyleDone, "DoneButton",
                                   &VLToolBarNavigationViewDelegate::doneAction));
    }
    bar->setItems(items);
}

void VLToolBarNavigationView::nextNavigationButtonEnabled(bool enabled) {
    if (!nextNavigationButton_) {
        return;
    }
    nextNavigationButton_->setEnabled(enabled);
    nextNavigationButton_->setImage(VLFormImages::imageNamed(enabled ? "toolbar_next_on" : "toolbar_next_off")
                                        ->imageWithRenderingMode(ui::ImageRenderingModeAlwaysOriginal));
    if (auto bar = toolbar()) {
        bar->refreshItems();
    }
}

void VLToolBarNavigationView::previousNavigationButtonEnabled(bool enabled) {
    if (!previousNavigationButton_) {
        return;
    }
    previousNavigationButton_->setEnabled(enabled);
    previousNavigationButton_->setImage(
        VLFormImages::imageNamed(enabled ? "toolbar_previous_on" : "toolbar_previous_off")
            ->imageWithRenderingMode(ui::ImageRenderingModeAlwaysOriginal));
    if (auto bar = toolbar()) {
        bar->refreshItems();
    }
}

std::shared_ptr<ui::Responder>
VLToolBarNavigationView::nextControlUsingViewControl(const std::shared_ptr<ui::Responder>& control,
                                                     bool goToNextElement,
                                                     const std::vector<std::shared_ptr<ui::Responder>>& controls) {
    const auto found = std::find(controls.begin(), controls.end(), control);
    if (!control || found == controls.end()) {
        return nullptr;
    }
    control->resignFirstResponder();
    const auto position = static_cast<long>(found - controls.begin());
    const long target = goToNextElement ? position + 1 : position - 1;
    const auto count = static_cast<long>(controls.size());
    if (target < 0 || target >= count) {
        return nullptr;
    }
    nextNavigationButtonEnabled(target != count - 1);
    previousNavigationButtonEnabled(target != 0);
    const auto& next = controls[static_cast<std::size_t>(target)];
    next->becomeFirstResponder();
    return next;
}

long VLToolBarNavigationView::cellIndexUsingViewCotroller(const std::shared_ptr<ui::Responder>& control,
                                                          const std::vector<std::shared_ptr<ui::Responder>>& controls) {
    const auto found = std::find(controls.begin(), controls.end(), control);
    if (found == controls.end()) {
        return 0;
    }
    return std::max(0L, static_cast<long>(found - controls.begin()) - 1);
}
