#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoTeamCell.h"

#include "VLNetwork/UIImageView+Extension.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLPerformer.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Net/URLRequest.h"

namespace {

constexpr double kRowHeight = 80;
constexpr std::size_t kMaxRows = 3;

std::shared_ptr<ui::Image> steelPlaceholder() {
    return ui::Image::imageWithColor(VLColor::velbrinSteelColor(), {60, 60});
}

} // namespace

// ---- Teams/artists cell ----------------------------------------------------------------------------

VLEventInfoTeamCell::VLEventInfoTeamCell() : ui::TableViewCell(ui::TableViewCellStyleDefault, "VLEventInfoTeamCell") {}

// The interface file: the title on top, the inner table below it with its height constraint.
std::shared_ptr<VLEventInfoTeamCell> VLEventInfoTeamCell::nibInstance() {
    auto cell = std::make_shared<VLEventInfoTeamCell>();
    // The interface file's size, so that the cell measures itself before a table has placed it.
    cell->setFrame({0, 0, 375, 400});
    auto content = cell->contentView();
    auto title = std::make_shared<ui::Label>();
    auto table = std::make_shared<ui::TableView>(ui::Rect::zero(), ui::TableViewStylePlain);
    auto height = table->heightAnchor().constraintEqualToConstant(0);
    ui::Layout()
        .add(content, {title, table})
        .pin(title, content, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {.top = 20, .leading = 20, .trailing = 20})
        .below(table, title, 10)
        .pin(table, content, ui::LayoutEdgesHorizontal)
        .add(height)
        .activate();
    cell->cellTitleLabel_ = title;
    cell->performerTableView_ = table;
    cell->performerTableViewHeightConstraint_ = height;
    cell->awakeFromNib();
    return cell;
}

void VLEventInfoTeamCell::awakeFromNib() {
    setAccessibilityIdentifier("VLEventInfoTeamCell");
    cellTitleLabel()->setAccessibilityIdentifier("TeamCellTitleLabel");
    setupUI();
}

void VLEventInfoTeamCell::setupUI() {
    auto title = cellTitleLabel();
    title->setFont(VLFont::boldVelbrinFontOfSize(20));
    title->setTextColor(VLColor::velbrinSlateColor());
    auto table = performerTableView();
    table->setScrollEnabled(false);
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
}

std::size_t VLEventInfoTeamCell::performerCount() const {
    return event_ && event_->performers() ? event_->performers()->size() : 0;
}

void VLEventInfoTeamCell::loadUIWithEvent(const std::shared_ptr<VLEvent>& event) {
    event_ = event;
    const ns::Value count(static_cast<long long>(performerCount()));
    const char* key =
        event_ && event_->type() == 1 ? "velbrin_event_info_team_title" : "velbrin_event_info_artist_title";
    cellTitleLabel()->setText(ns::localizedFormat(VLString::localized(key), count));
    if (auto height = performerTableViewHeightConstraint()) {
        height->setConstant(performerTableViewHeight());
    }
    if (performerCount() > kMaxRows) {
        setupSeeAllButton();
    }
    auto table = performerTableView();
    table->setEstimatedRowHeight(kRowHeight);
    table->reloadData();
}

double VLEventInfoTeamCell::performerTableViewHeight() const {
    const std::size_t count = performerCount();
    return count < kMaxRows ? kRowHeight * static_cast<double>(count) : kRowHeight * kMaxRows;
}

double VLEventInfoTeamCell::cellHeight() {
    layoutIfNeeded();
    const double bottomSpace = performerCount() < kMaxRows ? 20 : 65;
    return performerTableView()->frame().origin.y + performerTableViewHeight() + bottomSpace;
}

void VLEventInfoTeamCell::setupSeeAllButton() {
    if (seeAllButton_) {
        return;
    }
    seeAllButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    seeAllButton_->setTitle(VLString::seeAllString(), ui::ControlStateNormal);
    seeAllButton_->setTitleColor(VLColor::velbrinGray50Color(), ui::ControlStateNormal);
    seeAllButton_->titleLabel()->setFont(VLFont::mediumVelbrinFontOfSize(15));
    seeAllButton_->setAccessibilityIdentifier("SeeAllButton");
    ui::onTap(*seeAllButton_, this, [](VLEventInfoTeamCell& self) { self.seeAllPerformersAction(); });
    auto content = contentView();
    auto table = performerTableView();
    ui::Layout()
        .add(content, {seeAllButton_})
        .pin(seeAllButton_, content, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom,
             {.leading = 15, .bottom = 20, .trailing = 15})
        .add(table->bottomAnchor().constraintEqualToAnchor(seeAllButton_->topAnchor()))
        .activate();
}

void VLEventInfoTeamCell::seeAllPerformersAction() {
    if (auto d = delegate()) {
        d->showAllPerformerPage();
    }
}

// ---- Performer row ---------------------------------------------------------------------------------

VLEventInfoTeamCellInnerCell::VLEventInfoTeamCellInnerCell()
    : ui::TableViewCell(ui::TableViewCellStyleDefault, reuseIdentifierString) {}

std::shared_ptr<VLEventInfoTeamCellInnerCell> VLEventInfoTeamCellInnerCell::nibInstance() {
    auto cell = std::make_shared<VLEventInfoTeamCellInnerCell>();
    cell->setFrame({0, 0, 375, 80});
    auto content = cell->contentView();
    auto image = std::make_shared<ui::ImageView>();
    auto name = std::make_shared<ui::Label>();
    auto favorite = std::make_shared<VLFavoriteButton>();
    ui::Layout()
        .add(content, {image, name, favorite})
        .pin(image, content, ui::LayoutEdgeLeading, {.leading = 20})
        .centerY(image, content)
        .size(image, {60, 60})
        .after(name, image, 15)
        .centerY(name, content)
        .pin(favorite, content, ui::LayoutEdgeTrailing, {.trailing = 20})
        .centerY(favorite, content)
        .size(favorite, {40, 40})
        .add(name->trailingAnchor().constraintEqualToAnchor(favorite->leadingAnchor(), -10))
        .activate();
    cell->teamImageView_ = image;
    cell->teamNameLabel_ = name;
    cell->favoriteButton_ = favorite;
    cell->awakeFromNib();
    return cell;
}

void VLEventInfoTeamCellInnerCell::awakeFromNib() {
    setupUI();
}

void VLEventInfoTeamCellInnerCell::setupUI() {
    favoriteButton()->setButtonStyle(2);
    auto name = teamNameLabel();
    name->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    name->setTextColor(VLColor::velbrinSlateColor());
    name->setAccessibilityIdentifier("TeamNameLabel");
    auto image = teamImageView();
    image->setContentMode(ui::ViewContentModeScaleAspectFill);
    image->setClipsToBounds(true);
    image->layer()->setCornerRadius(5);
    image->setAccessibilityIdentifier("TeamImageView");
    setSelectionStyle(ui::TableViewCellSelectionStyleNone);
}

void VLEventInfoTeamCellInnerCell::setupUIWithTeam(const std::shared_ptr<VLPerformer>& team,
                                                   const std::optional<std::string>& eventName) {
    if (!team) {
        return;
    }
    const auto logo = team->partnerSquareLogoUrl();
    if (team->shouldUsePartnerSportsLayout() && logo) {
        std::weak_ptr<ns::Object> weak = weakSelf();
        UIImageViewExtension::setImageFromURL(
            teamImageView(), logo, steelPlaceholder(), ui::Rect(),
            [weak, team](const ns::URLRequest&, const ns::HTTPURLResponsePtr&,
                         const std::shared_ptr<ui::Image>& image) {
                if (auto self = std::dynamic_pointer_cast<VLEventInfoTeamCellInnerCell>(weak.lock())) {
                    auto view = self->teamImageView();
                    view->setBackgroundColor(team->partnerColor().value_or(ui::Color::clearColor()));
                    view->setContentMode(ui::ViewContentModeScaleAspectFit);
                    view->setImage(image);
                }
            },
            [weak, team](const ns::URLRequest& request, const ns::HTTPURLResponsePtr&, const ns::ErrorPtr& error) {
                if (auto self = std::dynamic_pointer_cast<VLEventInfoTeamCellInnerCell>(weak.lock())) {
                    VL_LOG_ERROR("Error getting partner logo: %@ - %@", request.url().absoluteString(),
                                 error ? error->localizedDescription() : std::string());
                    self->setImageForTeam(team);
                }
            });
    } else {
        setImageForTeam(team);
    }
    teamNameLabel()->setText(team->name().value_or(""));
    auto favorite = favoriteButton();
    favorite->setEntity(team);
    favorite->setPageTypeForTracking("event info");
    favorite->setPageNameForTracking(ns::format("event info: %@", eventName.value_or("")));
    favorite->setApplicationInteractionTypeForTracking("performer favorite");
}

void VLEventInfoTeamCellInnerCell::setImageForTeam(const std::shared_ptr<VLPerformer>& team) {
    if (!team || !team->images() || team->images()->empty()) {
        return;
    }
    auto view = teamImageView();
    view->setBackgroundColor(ui::Color::clearColor());
    view->setContentMode(ui::ViewContentModeScaleAspectFill);
    team->setImageWithROIForImageView(view, steelPlaceholder());
}
