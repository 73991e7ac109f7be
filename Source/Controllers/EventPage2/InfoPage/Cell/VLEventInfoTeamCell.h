#pragma once
// The event info page's teams/artists cell: a title with the number of performers, an inner table of at most
// three performer rows and, past three, a See all button; and one row of that inner table.

#include "Source/Controllers/EventPage2/InfoPage/VLFavoriteButton.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <optional>
#include <string>

class VLEvent;
class VLPerformer;

class VLEventInfoTeamCellDelegate {
public:
    virtual ~VLEventInfoTeamCellDelegate() = default;
    virtual void showAllPerformerPage() = 0;
};

class VLEventInfoTeamCell : public ui::TableViewCell {
public:
    VLEventInfoTeamCell();
    [[nodiscard]] static std::shared_ptr<VLEventInfoTeamCell> nibInstance();
    [[nodiscard]] std::string className() const override { return "VLEventInfoTeamCell"; }

    void awakeFromNib();
    void setupUI();
    void loadUIWithEvent(const std::shared_ptr<VLEvent>& event);
    // 80 points a performer below three, else 240.
    [[nodiscard]] double performerTableViewHeight() const;
    [[nodiscard]] double cellHeight();
    void setupSeeAllButton();
    void seeAllPerformersAction();

    [[nodiscard]] std::shared_ptr<ui::Label> cellTitleLabel() const { return cellTitleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::TableView> performerTableView() const { return performerTableView_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr performerTableViewHeightConstraint() const {
        return performerTableViewHeightConstraint_;
    }
    [[nodiscard]] const std::shared_ptr<ui::Button>& seeAllButton() const { return seeAllButton_; }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    [[nodiscard]] std::shared_ptr<VLEventInfoTeamCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLEventInfoTeamCellDelegate> d) { delegate_ = std::move(d); }

private:
    [[nodiscard]] std::size_t performerCount() const;

    std::weak_ptr<ui::Label> cellTitleLabel_;
    std::weak_ptr<ui::TableView> performerTableView_;
    ui::LayoutConstraintPtr performerTableViewHeightConstraint_;
    std::shared_ptr<ui::Button> seeAllButton_;
    std::shared_ptr<VLEvent> event_;
    std::weak_ptr<VLEventInfoTeamCellDelegate> delegate_;
};

class VLEventInfoTeamCellInnerCell : public ui::TableViewCell {
public:
    inline static const std::string reuseIdentifierString = "VLEventInfoTeamCellInnerCell";
    VLEventInfoTeamCellInnerCell();
    [[nodiscard]] static std::shared_ptr<VLEventInfoTeamCellInnerCell> nibInstance();
    [[nodiscard]] std::string className() const override { return "VLEventInfoTeamCellInnerCell"; }

    void awakeFromNib();
    void setupUI();
    void setupUIWithTeam(const std::shared_ptr<VLPerformer>& team, const std::optional<std::string>& eventName);
    void setImageForTeam(const std::shared_ptr<VLPerformer>& team);

    [[nodiscard]] std::shared_ptr<ui::ImageView> teamImageView() const { return teamImageView_.lock(); }
    [[nodiscard]] std::shared_ptr<VLFavoriteButton> favoriteButton() const { return favoriteButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> teamNameLabel() const { return teamNameLabel_.lock(); }

private:
    std::weak_ptr<ui::ImageView> teamImageView_;
    std::weak_ptr<VLFavoriteButton> favoriteButton_;
    std::weak_ptr<ui::Label> teamNameLabel_;
};
