#include "Source/Views/VLSeatQuantitiesFilterCell.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layout.h"

void VLSeatQuantitiesFilterCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatQuantitiesFilterCell>([](VLSeatQuantitiesFilterCell& cell) {
        cell.setFrame({0, 0, 375, 110});
        auto content = cell.contentView();
        auto separator = std::make_shared<ui::View>();
        separator->setBackgroundColor(VLColor::velbrinSteelColor());
        auto caption = std::make_shared<ui::Label>();
        auto container = std::make_shared<ui::View>();
        container->setAccessibilityIdentifier("QuantityFilterContainer");
        ui::Layout()
            .add(content, {separator, caption, container})
            .pin(separator, content, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop, {.leading = 20, .trailing = 20})
            .height(separator, 1)
            .pin(caption, content, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop,
                 {.top = 24, .leading = 20, .trailing = 20})
            .below(container, caption, 16)
            .pin(container, content, ui::LayoutEdgesHorizontal)
            .height(container, VLQuantityHeight)
            .activate();
        cell.topSeperator_ = separator;
        cell.quantityLabel_ = caption;
        cell.containerView_ = container;
    });
}

void VLSeatQuantitiesFilterCell::awakeFromNib() {
    if (auto caption = quantityLabel()) {
        caption->setText(VLString::localized("velbrin_event_page_number_of_tickets"));
        caption->setFont(VLFont::boldVelbrinFontOfSize(20));
        caption->setTextColor(VLColor::velbrinSlateColor());
        caption->setAccessibilityIdentifier("QuantityFilterLabel");
    }
    quantitiesFilterView_ = VLView::nibInstance<VLQuantitiesFilterView>();
    if (auto container = containerView(); container && quantitiesFilterView_) {
        VLView::setHeight(*quantitiesFilterView_, VLQuantityHeight);
        container->addSubview(quantitiesFilterView_);
        VLView::pinEdgesToSuperView(*quantitiesFilterView_);
    }
}

void VLSeatQuantitiesFilterCell::setQuantitiesAvailable(std::vector<long long> quantities, long long selectedQuantity) {
    if (quantitiesFilterView_) {
        quantitiesFilterView_->loadUIWithQuanitiesAvailable(quantities, selectedQuantity);
    }
    quantitiesAvailable_ = std::move(quantities);
    selectedQuantity_ = selectedQuantity;
    if (quantitiesFilterView_) {
        quantitiesFilterView_->setDelegate(std::dynamic_pointer_cast<VLQuantitiesFilterViewDelegate>(
            std::static_pointer_cast<ns::Object>(shared_from_this())));
    }
}

void VLSeatQuantitiesFilterCell::filterTicketWithQuantity(long long quantity) {
    selectedQuantity_ = quantity;
    if (auto d = delegate()) {
        d->updateFilterQuantity(quantity);
    }
}
