#include "VLUIKit/Controllers/CardsViewController/VLCardsViewController.h"

#include "VLUIKit/Controllers/CardsViewController/VLCardChildTableViewCell.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/UI/VLView.h"

namespace {

bool hasLineBreak(const std::string& text) {
    return text.find('\n') != std::string::npos;
}

} // namespace

void VLCardsViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    setEdgesForExtendedLayout(ui::ExtendedEdgeNone);
    setupTableView();
    setupConstraints();
}

void VLCardsViewController::reload() {
    if (auto table = tableView()) {
        table->reloadData();
    }
}

void VLCardsViewController::setArrayOfCards(Cards cards) {
    arrayOfCards_ = std::move(cards);
    auto self = std::static_pointer_cast<VLCardsViewController>(shared_from_this());
    for (const auto& card : arrayOfCards_) {
        card->setParent(self);
    }
    reload();
}

long VLCardsViewController::currentActiveRowNumber() const {
    long row = 0;
    for (std::size_t i = 0; i < arrayOfCards_.size(); ++i) {
        if (arrayOfCards_[i]->isComplete()) {
            row = static_cast<long>(i) + 1;
        }
    }
    return row;
}

std::shared_ptr<ui::TableViewCell> VLCardsViewController::headerCell() {
    VL_ASSERT(false, "abstract method -[VLCardsViewController headerCell]");
    return std::make_shared<ui::TableViewCell>();
}

double VLCardsViewController::headerHeight() {
    VL_ASSERT(false, "abstract method -[VLCardsViewController headerHeight]");
    return 0;
}

void VLCardsViewController::setupTableView() {
    auto root = view();
    const ui::Rect b = root->bounds();
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, b.size.width, b.size.height}, ui::TableViewStylePlain);
    ui::setRoles(*table, this);
    table->setRowHeight(ui::TableViewAutomaticDimension);
    table->setTableFooterView(std::make_shared<ui::View>(ui::Rect::zero()));
    table->setBackgroundColor(ui::Color::clearColor());
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
    table->registerClass<VLCardChildTableViewCell>(VLView::cellIdentifier<VLCardChildTableViewCell>());
    table->setAccessibilityIdentifier("CardsTableView");
    root->addSubview(table);
    tableView_ = table;
}

void VLCardsViewController::setupConstraints() {
    auto table = tableView();
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addConstraints(constraintsForTableView());
}

std::vector<ui::LayoutConstraintPtr> VLCardsViewController::constraintsForTableView() {
    auto table = tableView();
    auto root = view();
    auto same = [&](ui::LayoutAttribute attribute) {
        return ui::LayoutConstraint::constraintWithItem(table.get(), attribute, ui::LayoutRelationEqual, root.get(),
                                                        attribute, 1, 0);
    };
    auto bottom = same(ui::LayoutAttributeBottom);
    cardTableViewBottomConstraint_ = bottom;
    auto right = same(ui::LayoutAttributeRight);
    right->setPriority(ui::LayoutPriorityDefaultHigh);
    auto left = same(ui::LayoutAttributeLeft);
    left->setPriority(ui::LayoutPriorityDefaultHigh);
    return {same(ui::LayoutAttributeTop), right, left, bottom, same(ui::LayoutAttributeCenterX)};
}

long VLCardsViewController::numberOfRowsInSection(ui::TableView&, long section) {
    return section == 0 ? 1 : static_cast<long>(arrayOfCards_.size());
}

std::shared_ptr<ui::TableViewCell> VLCardsViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        return headerCell();
    }
    auto cell = tableView.dequeueReusableCellAs<VLCardChildTableViewCell>(
        VLView::cellIdentifier<VLCardChildTableViewCell>(), indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    const auto& card = arrayOfCards_.at(static_cast<std::size_t>(indexPath.row));
    cell->setupWithController(*card, indexPath.row);
    cell->setIsEnabled(indexPath.row <= currentActiveRowNumber() && card->isEnabled());
    return cell;
}

std::optional<double> VLCardsViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        return headerHeight();
    }
    const auto& card = arrayOfCards_.at(static_cast<std::size_t>(indexPath.row));
    if (hasLineBreak(card->controllerTitle()) || hasLineBreak(card->controllerDescription())) {
        return kTallCardHeight;
    }
    return VLCardChildTableViewCell::cellHeight();
}
