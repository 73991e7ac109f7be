#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Image.h"
#include "VLUtilities/UI/VLColor.h"

namespace {

// The image from the action's bundle (the main bundle's images when none); nullptr when it has none.
std::shared_ptr<ui::Image> actionImage(const ActionSheetViewController::Action& action) {
    if (!action.imageName) {
        return nullptr;
    }
    if (!action.bundle) {
        return ui::Image::imageNamed(*action.imageName);
    }
    for (const char* type : {"png", "jpg"}) {
        for (const std::string suffix : {"@3x", "@2x", ""}) {
            if (auto path = action.bundle->pathForResource(*action.imageName + suffix, type)) {
                return ui::Image::imageWithContentsOfFile(*path);
            }
        }
    }
    return nullptr;
}

} // namespace

ActionSheetViewController::ActionSheetViewController() = default;

ActionSheetViewController::ActionSheetViewController(std::vector<ActionPtr> actions) : ActionSheetViewController() {
    actions_ = std::move(actions);
    setModalPresentationStyle(ui::ModalPresentationCustom);
    setTransitionManager(std::make_shared<ActionSheetTransitionManager>());
}

std::shared_ptr<ActionSheetTransitionManager> ActionSheetViewController::transitionManager() {
    if (!transitionManager_) {
        transitionManager_ = std::make_shared<ActionSheetTransitionManager>();
    }
    return transitionManager_;
}

void ActionSheetViewController::setTransitionManager(std::shared_ptr<ActionSheetTransitionManager> manager) {
    transitionManager_ = std::move(manager);
    // The controller keeps its transitioning delegate weakly; the sheet's strong hold keeps it alive.
    setTransitioningDelegate(transitionManager_);
}

std::shared_ptr<ActionSheetTransitioningDelegate> ActionSheetViewController::dismissalDelegate() {
    return transitionManager()->delegate();
}

void ActionSheetViewController::setDismissalDelegate(std::weak_ptr<ActionSheetTransitioningDelegate> delegate) {
    transitionManager()->setDelegate(std::move(delegate));
}

void ActionSheetViewController::add(ActionPtr action) {
    actions_.push_back(std::move(action));
    tableView()->setNeedsLayout();
}

std::shared_ptr<ui::TableView> ActionSheetViewController::tableView() {
    loadViewIfNeeded();
    return tableView_;
}

void ActionSheetViewController::loadView() {
    // The table is the sheet's whole view.
    tableView_ = std::make_shared<ui::TableView>(ui::Rect::zero(), ui::TableViewStylePlain);
    setView(tableView_);
}

void ActionSheetViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ui::setRoles(*tableView_, this);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
    tableView_->setContentInset(contentInset_);
    tableView_->setScrollEnabled(false);
    tableView_->setDelaysContentTouches(false);
    tableView_->setEstimatedRowHeight(rowHeight_);
    tableView_->setRowHeight(rowHeight_);
    setPreferredContentSize({ui::ViewNoIntrinsicMetric, static_cast<double>(actions_.size()) * rowHeight_ +
                                                            contentInset_.top + contentInset_.bottom});
    tableView_->setAccessibilityIdentifier("ActionSheetOptions");
}

long ActionSheetViewController::numberOfRowsInSection(ui::TableView&, long) {
    return static_cast<long>(actions_.size());
}

std::shared_ptr<ui::TableViewCell> ActionSheetViewController::cellForRowAtIndexPath(ui::TableView&,
                                                                                    const ui::IndexPath& indexPath) {
    // A handful of rows: a new cell each time, no reuse.
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyleDefault, "");
    const auto& action = *actions_.at(static_cast<std::size_t>(indexPath.row));
    if (action.imageName) {
        auto image = actionImage(action);
        if (action.imagePosition == ImagePosition::leading) {
            cell->imageView()->setImage(image);
        } else {
            cell->setAccessoryView(std::make_shared<ui::ImageView>(image));
        }
    }
    auto label = cell->textLabel();
    label->setFont(ui::Font::systemFontOfSize(15, ui::FontWeightSemibold));
    label->setTextColor(VLColor::velBrinSlateColor());
    label->setText(action.title);
    cell->setAccessibilityIdentifier("ActionSheetOption" + std::to_string(indexPath.row));
    return cell;
}

void ActionSheetViewController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto action = actions_.at(static_cast<std::size_t>(indexPath.row));
    tableView.deselectRowAtIndexPath(indexPath, true);
    dismiss(true);
    // Runs as the sheet starts to leave, without waiting for it.
    if (action->onSelect) {
        action->onSelect(*action);
    }
}
