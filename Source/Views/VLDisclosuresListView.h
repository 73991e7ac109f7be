#pragma once
// A listing's features and disclosures grouped by kind, one row per group that has any (icon and the
// traits' names), in a fixed order: aisle, parking, obstructed view, wheelchair, listing restrictions,
// other disclosures, connected seller. Rows are rebuilt only when the set of trait ids changes.

#include "UIKit/Core/StackView.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <vector>

class VLTicketTrait;

struct VLDisclosureGroup {
    std::string iconName;
    std::vector<std::shared_ptr<VLTicketTrait>> traits;
};

class VLDisclosuresListView : public ui::View {
public:
    [[nodiscard]] std::string className() const override { return "VLDisclosuresListView"; }

    void setDisclosures(const std::vector<std::shared_ptr<VLTicketTrait>>& disclosures);
    [[nodiscard]] const std::vector<std::shared_ptr<VLTicketTrait>>& disclosures() const { return disclosures_; }
    // The groups that have traits, in display order; empty when there is nothing to show.
    [[nodiscard]] std::vector<VLDisclosureGroup> groupedDisclosures() const;

private:
    void rebuildRows();

    std::vector<std::shared_ptr<VLTicketTrait>> disclosures_;
    std::vector<std::string> shownIds_;
    std::shared_ptr<ui::StackView> rows_;
};
