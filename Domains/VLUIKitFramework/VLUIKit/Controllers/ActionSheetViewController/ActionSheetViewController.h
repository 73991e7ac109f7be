#pragma once
// A short list of tappable rows rising from the bottom edge over a dimmed background; choosing a row closes
// the sheet and runs that row's block. Made with its actions and presented animated from the current screen;
// its own transition manager places it in the bottom drawer. Older screens know it as
// VLActionSheetViewController.

#include "VLUIKit/Transitions/BottomSheetPresentation/ActionSheetTransitionManager.h"

#include "Foundation/IO/Bundle.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ActionSheetViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
public:
    enum class ImagePosition : long {
        leading = 0,  // before the title, in the cell's own image view
        trailing = 1, // at the far edge, as the cell's accessory view
    };

    class Action {
    public:
        using OnSelect = std::function<void(Action&)>;
        Action(std::string title, std::optional<std::string> imageName, std::shared_ptr<ns::Bundle> bundle,
               ImagePosition imagePosition, OnSelect onSelect)
            : title(std::move(title)), imagePosition(imagePosition), imageName(std::move(imageName)),
              bundle(std::move(bundle)), onSelect(std::move(onSelect)) {}
        Action(std::string title, std::optional<std::string> imageName, OnSelect onSelect)
            : Action(std::move(title), std::move(imageName), nullptr, ImagePosition::leading, std::move(onSelect)) {}

        std::string title;
        ImagePosition imagePosition;
        std::optional<std::string> imageName;
        // Nil: the main bundle.
        std::shared_ptr<ns::Bundle> bundle;
        OnSelect onSelect;
    };
    using ActionPtr = std::shared_ptr<Action>;

    // Defaults only: presents like any other screen, without the drawer.
    ActionSheetViewController();
    // The initialiser every caller uses: custom presentation through the sheet's transition manager.
    explicit ActionSheetViewController(std::vector<ActionPtr> actions);

    [[nodiscard]] std::string className() const override { return "VLActionSheetViewController"; }

    [[nodiscard]] ui::EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const ui::EdgeInsets& inset) { contentInset_ = inset; }
    [[nodiscard]] double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height) { rowHeight_ = height; }
    [[nodiscard]] const std::vector<ActionPtr>& actions() const { return actions_; }
    void setActions(std::vector<ActionPtr> actions) { actions_ = std::move(actions); }
    // Made on first read; the sheet holds it for its whole life.
    [[nodiscard]] std::shared_ptr<ActionSheetTransitionManager> transitionManager();
    void setTransitionManager(std::shared_ptr<ActionSheetTransitionManager> manager);
    [[nodiscard]] std::shared_ptr<ActionSheetTransitioningDelegate> dismissalDelegate();
    void setDismissalDelegate(std::weak_ptr<ActionSheetTransitioningDelegate> delegate);
    // Appends a row; the height fixed when the view loaded stays.
    void add(ActionPtr action);

    [[nodiscard]] std::shared_ptr<ui::TableView> tableView();

    void loadView() override;
    void viewDidLoad() override;
    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    ui::EdgeInsets contentInset_{10, 0, 10, 0};
    double rowHeight_ = 50;
    std::vector<ActionPtr> actions_;
    std::shared_ptr<ActionSheetTransitionManager> transitionManager_;
    std::shared_ptr<ui::TableView> tableView_;
};
