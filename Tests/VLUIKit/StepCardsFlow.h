#pragma once
// A step-card flow written as the sell flow uses the container: a header row, three cards (delivery, listing
// details with two steps, pricing) whose step screens finish with a Continue button, and the host's rules for
// a tap on a card row. Shared by the tests and the gallery.

#include "VLUIKit/Controllers/CardsViewController/VLCardGrandchildInterface.h"
#include "VLUIKit/Controllers/CardsViewController/VLCardsViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace stepcards {

class SellFlowHost;

class TicketStep : public VLBaseViewController, public VLCardGrandchildInterface {
public:
    explicit TicketStep(std::string title) : title_(std::move(title)) {}
    [[nodiscard]] std::string className() const override { return "TicketStep"; }
    void viewDidLoad() override;
    [[nodiscard]] bool isComplete() const override { return complete_; }
    void setIsComplete(bool complete) override { complete_ = complete; }
    [[nodiscard]] bool revisit() const override { return revisit_; }
    void setRevisit(bool revisit) override { revisit_ = revisit; }
    [[nodiscard]] const std::string& stepTitle() const { return title_; }

private:
    std::string title_;
    bool complete_ = false;
    bool revisit_ = false;
};

class SampleCard : public VLCardChildViewController {
public:
    SampleCard(std::string title, std::string description, std::string identifier, std::vector<std::string> steps)
        : title_(std::move(title)), description_(std::move(description)), identifier_(std::move(identifier)),
          steps_(std::move(steps)) {}
    [[nodiscard]] std::string className() const override { return "SampleCard"; }
    Steps childViewControllers() override;
    std::string controllerTitle() override { return title_; }
    std::string controllerDescription() override { return description_; }
    std::optional<std::string> controllerAccessibilityIdentifier() override { return identifier_; }
    bool isComplete() override;
    [[nodiscard]] bool isEnabled() const override { return enabled; }

    bool enabled = true;
    int stepListsMade = 0;

private:
    std::string title_;
    std::string description_;
    std::string identifier_;
    std::vector<std::string> steps_;
};

class SellFlowHost : public VLCardsViewController {
public:
    SellFlowHost();
    [[nodiscard]] std::string className() const override { return "SellFlowHost"; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::shared_ptr<ui::TableViewCell> headerCell() override { return header_; }
    double headerHeight() override { return 88; }
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // A step screen was finished: the card's next step, else back to the card list.
    void stepFinished();

    [[nodiscard]] std::shared_ptr<SampleCard> card(std::size_t index) const {
        return std::static_pointer_cast<SampleCard>(arrayOfCards().at(index));
    }

private:
    std::shared_ptr<ui::TableViewCell> header_;
    std::shared_ptr<VLCardChildViewController> current_;
};

// The flow inside a navigation controller, ready to show.
[[nodiscard]] std::shared_ptr<ui::ViewController> makeFlow(std::shared_ptr<SellFlowHost>& host);

} // namespace stepcards
