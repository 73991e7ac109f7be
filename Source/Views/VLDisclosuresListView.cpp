#include "Source/Views/VLDisclosuresListView.h"

#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

std::vector<std::string> sortedIds(const std::vector<std::shared_ptr<VLTicketTrait>>& traits) {
    std::vector<std::string> ids;
    for (const auto& trait : traits) {
        ids.push_back(trait ? trait->traitId().value_or("") : "");
    }
    std::ranges::sort(ids);
    return ids;
}

} // namespace

std::vector<VLDisclosureGroup> VLDisclosuresListView::groupedDisclosures() const {
    using Test = std::function<bool(const VLTicketTrait&)>;
    // Each trait goes to the first group whose test it passes; what passes none is another disclosure.
    const std::array<std::pair<const char*, Test>, 7> kinds{{
        {"aisle_seat", [](const VLTicketTrait& t) { return t.isAisle(); }},
        {"parking", [](const VLTicketTrait& t) { return t.isParkingPass(); }},
        {"obstructed_view", [](const VLTicketTrait& t) { return t.isObstructedView(); }},
        {"wheelchair", [](const VLTicketTrait& t) { return t.isWheelChair(); }},
        {"listing_restrictions", [](const VLTicketTrait& t) { return t.isListingRestriction(); }},
        {"other_disclosures", [](const VLTicketTrait&) { return false; }},
        {"connected_seller", [](const VLTicketTrait& t) { return t.isConnected(); }},
    }};
    std::vector<VLDisclosureGroup> groups(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        groups[i].iconName = kinds[i].first;
    }
    for (const auto& trait : disclosures_) {
        if (!trait) {
            continue;
        }
        std::size_t group = 5;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i].second(*trait)) {
                group = i;
                break;
            }
        }
        groups[group].traits.push_back(trait);
    }
    std::erase_if(groups, [](const VLDisclosureGroup& g) { return g.traits.empty(); });
    return groups;
}

void VLDisclosuresListView::setDisclosures(const std::vector<std::shared_ptr<VLTicketTrait>>& disclosures) {
    auto ids = sortedIds(disclosures);
    if (rows_ && ids == shownIds_) {
        return;
    }
    disclosures_ = disclosures;
    shownIds_ = std::move(ids);
    rebuildRows();
}

void VLDisclosuresListView::rebuildRows() {
    if (!rows_) {
        rows_ = ui::vstack({}, {.spacing = 10});
        addSubview(rows_);
        VLView::pinEdgesToSuperView(*rows_);
    }
    for (const auto& row : std::vector(rows_->arrangedSubviews())) {
        rows_->removeArrangedSubview(row);
        row->removeFromSuperview();
    }
    for (const auto& group : groupedDisclosures()) {
        std::string names;
        for (const auto& trait : group.traits) {
            const auto name = trait->name().value_or("");
            if (!name.empty()) {
                names += (names.empty() ? "" : "\n") + name;
            }
        }
        auto icon = std::make_shared<ui::ImageView>(ui::Image::imageNamed(group.iconName));
        auto text = std::make_shared<ui::Label>();
        text->setText(names);
        text->setNumberOfLines(0);
        text->setFont(VLFont::velBrinFontOfSize(14));
        text->setTextColor(VLColor::velbrinSlateColor());
        auto row = std::make_shared<ui::View>();
        row->setAccessibilityIdentifier("DisclosureGroup_" + group.iconName);
        ui::Layout()
            .add(row, {icon, text})
            .pin(icon, row, ui::LayoutEdgeLeading | ui::LayoutEdgeTop, {.top = 1, .leading = 15})
            .size(icon, {16, 16})
            .after(text, icon, 10)
            .pin(text, row, ui::LayoutEdgesVertical | ui::LayoutEdgeTrailing, {.trailing = 15})
            .activate();
        rows_->addArrangedSubview(row);
    }
}
