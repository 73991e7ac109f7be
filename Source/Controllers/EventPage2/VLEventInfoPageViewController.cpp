#include "Source/Controllers/EventPage2/VLEventInfoPageViewController.h"

#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenue.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"

VLEventInfoPageViewController::VLEventInfoPageViewController(std::shared_ptr<VLEvent> event, bool fromDeepLink,
                                                             std::weak_ptr<VLEventInfoPageDelegate> delegate,
                                                             std::shared_ptr<VLNavigationRouter> router)
    : event_(std::move(event)), fromDeepLink_(fromDeepLink), delegate_(std::move(delegate)),
      router_(std::move(router)) {
    setTitle("Event info");
}

void VLEventInfoPageViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    const auto label = [](const std::string& id, const std::string& text, ui::Font font) {
        auto l = std::make_shared<ui::Label>();
        l->setAccessibilityIdentifier(id);
        l->setText(text);
        l->setFont(font);
        l->setNumberOfLines(0);
        l->setTextColor(VLColor::velbrinSlateColor());
        return l;
    };
    auto title = label("EventInfoTitle", event_ ? event_->title().value_or("") : "", VLFont::boldVelbrinFontOfSize(20));
    auto date = label("EventInfoDate", event_ ? VLEventUIKit::dateAndTimeString(*event_) : "",
                      VLFont::velBrinFontOfSize(15));
    auto venue = label("EventInfoVenue", event_ && event_->venue() ? event_->venue()->name().value_or("") : "",
                       VLFont::velBrinFontOfSize(15));
    const auto button = [](const std::string& id, const std::string& text) {
        auto b = ui::Button::buttonWithType(ui::ButtonTypeSystem);
        b->setAccessibilityIdentifier(id);
        b->setTitle(text, ui::ControlStateNormal);
        return b;
    };
    auto sell = button("EventInfoSellButton", "Sell tickets");
    auto alert = button("EventInfoPriceAlertButton", "Set a price alert");
    ui::onTap(*sell, this, [](VLEventInfoPageViewController& self) {
        if (auto d = self.delegate_.lock()) {
            d->showSellPage();
        }
    });
    ui::onTap(*alert, this, [](VLEventInfoPageViewController& self) {
        if (auto d = self.delegate_.lock()) {
            d->showPriceAlert();
        }
    });
    auto stack = ui::vstack({title, date, venue, sell, alert}, {.spacing = 12, .alignment = ui::StackViewAlignmentLeading});
    ui::Layout()
        .add(view(), {stack})
        .pin(stack, view()->safeAreaLayoutGuide(), ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
             {.top = 24, .leading = 16, .trailing = 16})
        .activate();
}
