#include "StepCardsFlow.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace stepcards {

void TicketStep::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    navigationItem()->setTitle(title_);
    view()->setBackgroundColor(ui::Color::whiteColor());
    auto next = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    next->setTitle("Continue", ui::ControlStateNormal);
    next->setAccessibilityIdentifier("StepContinueButton");
    ui::onTap(*next, this, [](TicketStep& self) {
        self.setIsComplete(true);
        auto navigation = self.navigationController();
        const auto& stack = navigation->viewControllers();
        if (auto host = std::dynamic_pointer_cast<SellFlowHost>(stack.front())) {
            host->stepFinished();
        }
    });
    ui::Layout()
        .add(view(), {next})
        .centerX(next, view())
        .pinToSafeArea(next, ui::LayoutEdgeTop, {40, 0, 0, 0})
        .activate();
}

VLCardChildViewController::Steps SampleCard::childViewControllers() {
    ++stepListsMade;
    Steps steps;
    for (const auto& title : steps_) {
        steps.push_back(std::make_shared<TicketStep>(title));
    }
    return steps;
}

bool SampleCard::isComplete() {
    for (const auto& step : children()) {
        if (auto adopting = std::dynamic_pointer_cast<VLCardGrandchildInterface>(step);
            adopting && !adopting->isComplete()) {
            return false;
        }
    }
    return true;
}

SellFlowHost::SellFlowHost() {
    header_ = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyleSubtitle, "");
    header_->textLabel()->setText("Taylor Ray: The Long Road Tour");
    header_->textLabel()->setFont(VLFont::boldVelBrinFontOfSize(17));
    header_->detailTextLabel()->setText("Sat, Mar 14 · Harbour Arena · Selling 2 tickets");
    header_->detailTextLabel()->setTextColor(VLColor::velbrinGray70Color());
    header_->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
}

void SellFlowHost::viewDidLoad() {
    VLCardsViewController::viewDidLoad();
    navigationItem()->setTitle("Sell tickets");
    view()->setBackgroundColor(VLColor::velbrinGhostColor());
    auto delivery = std::make_shared<SampleCard>("Ticket delivery", "How the buyer receives the tickets",
                                                 "DeliveryCard", std::vector<std::string>{"Delivery method"});
    auto details = std::make_shared<SampleCard>("Listing details", "Section, row and seats\nSplits and notes",
                                                "ListingDetailsCard", std::vector<std::string>{"Seats", "Splits"});
    auto pricing = std::make_shared<SampleCard>("Pricing", "Your price per ticket and the payout", "PricingCard",
                                                std::vector<std::string>{"Price"});
    delivery->addAssociatedChildCardController(details);
    setArrayOfCards({delivery, details, pricing});
}

void SellFlowHost::viewWillAppear(bool animated) {
    VLCardsViewController::viewWillAppear(animated);
    reload();
}

void SellFlowHost::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (indexPath.section != 1) {
        return;
    }
    auto cell = std::dynamic_pointer_cast<VLCardChildTableViewCell>(tableView.cellForRowAtIndexPath(indexPath));
    if (!cell || !cell->isEnabled()) {
        return;
    }
    current_ = arrayOfCards().at(static_cast<std::size_t>(indexPath.row));
    if (current_->isComplete()) {
        current_->setRevisit(true);
    }
    auto next = current_->nextChildController();
    if (next && navigationController()->topViewController() != next) {
        pushController(next, true);
    }
}

void SellFlowHost::stepFinished() {
    if (!current_) {
        return;
    }
    if (auto next = current_->nextChildController()) {
        pushController(next, true);
        return;
    }
    for (const auto& associated : current_->associatedChildCardControllers()) {
        if (associated->isEnabled()) {
            associated->reloadChildren();
        }
    }
    navigationController()->popToViewController(ui::self(this), true);
}

std::shared_ptr<ui::ViewController> makeFlow(std::shared_ptr<SellFlowHost>& host) {
    host = std::make_shared<SellFlowHost>();
    return std::make_shared<VLNavigationController>(host);
}

} // namespace stepcards
