#pragma once
// A small app built from the toolkit: a tab bar of two navigation stacks; a list of 10,000 rows whose
// rows push a detail screen laid out with constraints; a form sheet; an alert; a grid in a flow layout.
// The toolkit's tests and benchmark drive it headless, render it and show it in a window.

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <string>
#include <vector>

namespace testapp {

inline constexpr long kRowCount = 10000;
inline constexpr double kRowHeight = 44;
// Colours the pixel checks look for.
inline const ui::Color kListBackground = ui::Color::colorWithRGB(0xF4F1EA);
inline const ui::Color kSelectedRow = ui::Color::colorWithRGB(0x1E64C8);
inline const ui::Color kBoxColor = ui::Color::colorWithRGB(0xE0402C);

// Life-cycle calls of the app's screens, as "<Screen>.<call>".
std::vector<std::string>& lifeCycleLog();

// Counts cells ever made, to show reuse.
class RowCell : public ui::TableViewCell {
public:
    RowCell();
    static long instances;
};

class ListController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    ListController();
    [[nodiscard]] std::string className() const override { return "ListController"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;

    long numberOfRowsInSection(ui::TableView& tableView, long section) override { return kRowCount; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    // Whether selecting a row opens its detail (off for the pixel check of a selected row).
    bool pushesDetail = true;

private:
    std::shared_ptr<ui::TableView> tableView_;
};

class DetailController : public ui::ViewController {
public:
    explicit DetailController(long row);
    [[nodiscard]] std::string className() const override { return "DetailController"; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    [[nodiscard]] const std::shared_ptr<ui::View>& box() const { return box_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& boxTopConstraint() const { return boxTop_; }
    [[nodiscard]] long row() const { return row_; }
    // Set by the alert's actions.
    std::string alertChoice;

private:
    long row_;
    std::shared_ptr<ui::View> box_;
    ui::LayoutConstraintPtr boxTop_;
};

class SheetController : public ui::ViewController {
public:
    SheetController();
    [[nodiscard]] std::string className() const override { return "SheetController"; }
    void viewDidLoad() override;
};

class GridController : public ui::ViewController,
                       public ui::CollectionViewDataSource,
                       public ui::CollectionViewDelegateFlowLayout {
public:
    GridController();
    [[nodiscard]] std::string className() const override { return "GridController"; }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    long numberOfItemsInSection(ui::CollectionView& collectionView, long section) override { return 30; }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    [[nodiscard]] const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }

private:
    std::shared_ptr<ui::CollectionView> collectionView_;
};

// The app's window and its screens.
struct TestApp {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::TabBarController> tabs;
    std::shared_ptr<ui::NavigationController> listStack;
    std::shared_ptr<ui::NavigationController> gridStack;
    std::shared_ptr<ListController> list;
    std::shared_ptr<GridController> grid;

    // Builds the screens and shows the window (key and visible).
    static TestApp launch();
};

} // namespace testapp
