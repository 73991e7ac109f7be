#pragma once
// One card of a step-card flow: an ordered list of step screens (pushed by the host, not contained), its
// row's title and description, and whether all its input is given. Abstract: a subclass supplies the steps,
// the texts and the completeness.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLCardsViewController;

class VLCardChildViewController : public VLBaseViewController {
public:
    using Steps = std::vector<std::shared_ptr<ui::ViewController>>;

    [[nodiscard]] std::string className() const override { return "VLCardChildViewController"; }

    // A card that may not be chosen stays veiled.
    [[nodiscard]] virtual bool isEnabled() const { return true; }
    void setIsEnabled(bool) {}

    // Cards whose steps depend on this one's answers; held weakly, never the card itself.
    void addAssociatedChildCardController(const std::shared_ptr<VLCardChildViewController>& card);
    void removeAssociatedChildCardController(const std::shared_ptr<VLCardChildViewController>& card);
    [[nodiscard]] std::vector<std::shared_ptr<VLCardChildViewController>> associatedChildCardControllers() const;

    [[nodiscard]] std::shared_ptr<VLCardsViewController> parent() const { return parent_.lock(); }
    void setParent(const std::shared_ptr<VLCardsViewController>& parent) { parent_ = parent; }

    // The step screens, asked of childViewControllers once and cached until reloadChildren.
    [[nodiscard]] const Steps& children();
    void setChildren(std::optional<Steps> children) { children_ = std::move(children); }
    // The card's ordered step screens (abstract). Hides the platform's list of contained children: the
    // card contains none, the host pushes them.
    [[nodiscard]] virtual Steps childViewControllers();
    [[nodiscard]] virtual std::string controllerTitle();
    [[nodiscard]] virtual std::string controllerDescription();
    [[nodiscard]] virtual std::optional<std::string> controllerAccessibilityIdentifier() { return std::nullopt; }
    [[nodiscard]] virtual bool isComplete();
    // The first adopting step that is incomplete or being revisited (its revisit flag drops), else null.
    [[nodiscard]] std::shared_ptr<ui::ViewController> nextChildController();
    virtual void reloadChildren() { children_.reset(); }
    // Passed on to the adopting step screens; the card keeps no flag of its own.
    void setRevisit(bool revisit);
    [[nodiscard]] bool revisit() const { return false; }

private:
    std::vector<std::weak_ptr<VLCardChildViewController>> associated_;
    std::weak_ptr<VLCardsViewController> parent_;
    std::optional<Steps> children_;
};
