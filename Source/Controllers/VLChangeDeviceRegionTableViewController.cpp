#include "Source/Controllers/VLChangeDeviceRegionTableViewController.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>

namespace {
std::string deviceRegion() {
    return ns::Locale::currentLocale().countryCode().value_or("");
}
} // namespace

const std::vector<std::string>& VLChangeDeviceRegionTableViewController::countryCodes() {
    if (countryCodes_.empty()) {
        countryCodes_ = ns::Locale::ISOCountryCodes();
        std::sort(countryCodes_.begin(), countryCodes_.end(), [](const std::string& a, const std::string& b) {
            return ns::text::localizedCompare(a, b) == ns::NSOrderedAscending;
        });
    }
    return countryCodes_;
}

void VLChangeDeviceRegionTableViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    tableView_ = std::make_shared<ui::TableView>();
    tableView_->registerClass<ui::TableViewCell>(VLView::cellIdentifier<ui::TableViewCell>());
    ui::setRoles(*tableView_, this);
    ui::Layout().add(view(), {tableView_}).pinToSuperview(tableView_).activate();
}

long VLChangeDeviceRegionTableViewController::numberOfRowsInSection(ui::TableView&, long section) {
    return section == 0 ? 1 : static_cast<long>(countryCodes().size());
}

std::shared_ptr<ui::TableViewCell>
VLChangeDeviceRegionTableViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(VLView::cellIdentifier<ui::TableViewCell>(), indexPath);
    std::string code;
    if (indexPath.section == 0) {
        code = deviceRegion();
        cell->textLabel()->setText(ns::format("Device region (%@)", code));
    } else {
        code = countryCodes()[static_cast<std::size_t>(indexPath.row)];
        cell->textLabel()->setText(code);
    }
    cell->setAccessoryType(code == VLLocale::currentCountryCode() ? ui::TableViewCellAccessoryCheckmark
                                                                  : ui::TableViewCellAccessoryNone);
    return cell;
}

void VLChangeDeviceRegionTableViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.section == 1) {
        VLLocale::testWithDeviceRegion(countryCodes()[static_cast<std::size_t>(indexPath.row)]);
    } else {
        VLLocale::testWithDeviceRegion(std::nullopt);
    }
    if (auto navigation = navigationController()) {
        navigation->popViewControllerAnimated(true);
    }
}

namespace VLLogReader {

std::string logReaderTitle(std::string_view text) {
    const auto space = text.find("%20");
    if (space == std::string_view::npos) {
        return std::string(text);
    }
    const auto dot = text.find('.', space);
    if (dot == std::string_view::npos) {
        return std::string(text);
    }
    return std::string(text.substr(space + 3, dot - (space + 3)));
}

} // namespace VLLogReader
