#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLEventPageSeatsSortSheetViewController.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"

void VLEventPageSeatsSortSheetViewController::loadView() {
    // The interface file: the backdrop over the whole view, the sheet below the bottom edge until presented.
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, 667});
    auto backdrop = std::make_shared<ui::View>();
    backdrop->setAccessibilityIdentifier("SortSheetBackdrop");
    auto sheet = std::make_shared<ui::View>();
    sheet->setBackgroundColor(ui::Color::whiteColor());
    sheet->setAccessibilityIdentifier("SortSheet");
    auto title = std::make_shared<ui::Label>();
    auto cancel = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 0}, ui::TableViewStylePlain);
    table->setAccessibilityIdentifier("SortTableView");

    auto top = sheet->topAnchor().constraintEqualToAnchor(root->bottomAnchor(), 0);
    auto height = sheet->heightAnchor().constraintEqualToConstant(kSheetHeightWithoutOptions);
    auto tableHeight = table->heightAnchor().constraintEqualToConstant(0);
    ui::Layout()
        .add(root, {backdrop, sheet})
        .pin(backdrop, root)
        .pin(sheet, root, ui::LayoutEdgesHorizontal)
        .add(top)
        .add(height)
        .activate();
    ui::Layout()
        .add(sheet, {title, cancel, table})
        .pin(title, sheet, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 24, .leading = 20})
        .pin(cancel, sheet, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 20, .trailing = 16})
        .size(cancel, {32, 32})
        .below(table, title, 16)
        .pin(table, sheet, ui::LayoutEdgesHorizontal)
        .add(tableHeight)
        .activate();
    setView(root);
    backdropView_ = backdrop;
    actionSheetContainer_ = sheet;
    sortTitle_ = title;
    cancelButton_ = cancel;
    sortTableView_ = table;
    actionSheetContainerTopConstraint_ = top;
    actionSheetContainerHeightConstraint_ = height;
    sortTableViewHeightConstraint_ = tableHeight;
}

void VLEventPageSeatsSortSheetViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    if (auto table = sortTableView()) {
        table->setTranslatesAutoresizingMaskIntoConstraints(false);
        table->setBackgroundColor(ui::Color::whiteColor());
        table->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
        ui::setRoles(*table, this);
        table->setTableFooterView(std::make_shared<ui::View>());
        registerOptionCell(*table);
        table->setEstimatedRowHeight(kSortCellHeight);
    }
    if (auto title = sortTitle()) {
        title->setText(VLString::localized("velbrin_seats_filter_sort_by"));
        title->setFont(VLFont::velBrinFontOfSize(25));
        title->setTextColor(VLColor::velbrinSlateColor());
    }
    if (auto cancel = cancelButton()) {
        cancel->setImage(VLImage::closeButtonImageLightTheme(), ui::ControlStateNormal);
        ui::onTap(*cancel, this, [](VLEventPageSeatsSortSheetViewController& self) { self.cancelButtonDidClick(); });
        cancel->setAccessibilityIdentifier("QuantityFilterCloseButton");
    }
    if (auto backdrop = backdropView()) {
        backdrop->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.5));
        backdrop->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
            ui::weakly(this, [](VLEventPageSeatsSortSheetViewController& self) { self.cancelButtonDidClick(); })));
    }
    view()->setBackgroundColor(ui::Color::clearColor());
}

std::weak_ptr<VLSeatSortTableViewCellDelegate> VLEventPageSeatsSortSheetViewController::optionCellDelegate() {
    return std::dynamic_pointer_cast<VLSeatSortTableViewCellDelegate>(shared_from_this());
}

void VLEventPageSeatsSortSheetViewController::reloadUIWithDetailView() {
    if (auto table = sortTableView()) {
        table->reloadData();
    }
}

void VLEventPageSeatsSortSheetViewController::didChooseSortType(long sortType, bool changed) {
    // The order already in force leaves the sheet open and tells no one.
    if (!changed) {
        return;
    }
    if (auto d = delegate()) {
        d->sortWithEventSortType(sortType);
    }
}

void VLEventPageSeatsSortSheetViewController::cancelButtonDidClick() {
    hideBestValueExplanation();
    if (auto d = delegate()) {
        d->sortCancelButtonDidClick();
    }
}

void VLEventPageSeatsSortSheetViewController::sheetWillSlideIn() {
    // An explanation opened later scrolls inside the table.
    auto table = sortTableView();
    auto height = actionSheetContainerHeightConstraint();
    if (!table) {
        return;
    }
    table->reloadData();
    table->layoutIfNeeded();
    const double content = table->contentSize().height;
    if (height) {
        height->setConstant(height->constant() + content);
    }
    if (auto tableHeight = sortTableViewHeightConstraint()) {
        tableHeight->setConstant(content);
    }
}
