#pragma once
// A small app built from the toolkit, and the reference a new screen copies: a tab bar of two navigation
// stacks; a list of 10,000 rows whose rows push a detail (a box, a card from its interface file, bar items,
// an alert); a form sheet; a grid in a flow layout. Tests and the benchmark drive it headless and render it.

#include "Rx/DisposeBag.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Core/Nib.h"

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
inline const ui::Color kCardColor = ui::Color::colorWithRGB(0xEEF2F8);

// Life-cycle calls of the app's screens, as "<Screen>.<call>".
std::vector<std::string>& lifeCycleLog();
void note(const std::string& screen, const std::string& call);

// Counts cells ever made, to show reuse.
class RowCell : public ui::TableViewCell {
public:
    RowCell();
    static long instances;
};

// A card from its interface file: the builder (registerInterfaceFiles) makes the labels and binds these outlets.
class DetailCard : public ui::View, public ui::NibLoadable<DetailCard> {
public:
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Label> detailLabel;
};
void registerInterfaceFiles();

class ListController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    ListController() { setTitle("Events"); }
    [[nodiscard]] std::string className() const override { return "ListController"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool) override { note("List", "viewWillAppear"); }
    void viewDidAppear(bool) override { note("List", "viewDidAppear"); }
    void viewWillDisappear(bool) override { note("List", "viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("List", "viewDidDisappear"); }
    void viewWillLayoutSubviews() override { note("List", "viewWillLayoutSubviews"); }
    void viewDidLayoutSubviews() override { note("List", "viewDidLayoutSubviews"); }

    long numberOfRowsInSection(ui::TableView&, long) override { return kRowCount; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    // Whether selecting a row opens its detail (off for the pixel check of a selected row).
    bool pushesDetail = true;

private:
    std::shared_ptr<ui::TableView> tableView_;
};

// Lays out for the width it gets: a compact width spans the card across the screen, a regular one keeps
// it at a readable width in the middle.
class DetailController : public ui::ViewController {
public:
    explicit DetailController(long row) : row_(row) { setTitle("Row " + std::to_string(row)); }
    [[nodiscard]] std::string className() const override { return "DetailController"; }
    void viewDidLoad() override;
    void viewWillAppear(bool) override { note("Detail", "viewWillAppear"); }
    void viewDidAppear(bool) override { note("Detail", "viewDidAppear"); }

    [[nodiscard]] const std::shared_ptr<ui::View>& box() const { return box_; }
    [[nodiscard]] const std::shared_ptr<DetailCard>& card() const { return card_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& boxTopConstraint() const { return boxTop_; }
    [[nodiscard]] long row() const { return row_; }
    // Set by the alert's actions.
    std::string alertChoice;

private:
    void showAlert();

    long row_;
    std::shared_ptr<ui::View> box_;
    std::shared_ptr<DetailCard> card_;
    ui::LayoutConstraintPtr boxTop_;
};

// A form in a sheet: Save is enabled once a name is typed.
class SheetController : public ui::ViewController {
public:
    SheetController() { setModalPresentationStyle(ui::ModalPresentationFormSheet); }
    [[nodiscard]] std::string className() const override { return "SheetController"; }
    void viewDidLoad() override;
    // The name saved with Save.
    std::string savedName;

private:
    std::shared_ptr<ui::TextField> nameField_;
    std::shared_ptr<ui::Button> save_;
    rx::DisposeBag bag_;
};

class GridController : public ui::ViewController,
                       public ui::CollectionViewDataSource,
                       public ui::CollectionViewDelegateFlowLayout {
public:
    GridController() { setTitle("Venues"); }
    [[nodiscard]] std::string className() const override { return "GridController"; }
    void viewDidLoad() override;
    long numberOfItemsInSection(ui::CollectionView&, long) override { return 30; }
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

    // Registers the interface files and checks every class loaded from one has its builder, then builds
    // the screens and shows the window (key and visible).
    static TestApp launch();
};

} // namespace testapp
