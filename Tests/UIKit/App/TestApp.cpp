#include "TestApp.h"

#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutGuide.h"

namespace testapp {

std::vector<std::string>& lifeCycleLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {
void note(const std::string& screen, const std::string& call) {
    lifeCycleLog().push_back(screen + "." + call);
}
} // namespace

long RowCell::instances = 0;

RowCell::RowCell() : ui::TableViewCell(ui::TableViewCellStyleDefault, "Row") {
    ++instances;
    auto selected = std::make_shared<ui::View>();
    selected->setBackgroundColor(kSelectedRow);
    setSelectedBackgroundView(selected);
}

// MARK: List

ListController::ListController() {
    setTitle("Events");
}

void ListController::loadView() {
    note("List", "loadView");
    ViewController::loadView();
}

void ListController::viewDidLoad() {
    note("List", "viewDidLoad");
    view()->setBackgroundColor(kListBackground);
    tableView_ = std::make_shared<ui::TableView>(view()->bounds());
    tableView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    tableView_->setAccessibilityIdentifier("EventsTable");
    tableView_->setBackgroundColor(kListBackground);
    tableView_->setRowHeight(kRowHeight);
    tableView_->registerClass<RowCell>("Row");
    auto self = std::static_pointer_cast<ListController>(shared_from_this());
    tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    view()->addSubview(tableView_);
}

void ListController::viewWillAppear(bool) {
    note("List", "viewWillAppear");
}
void ListController::viewDidAppear(bool) {
    note("List", "viewDidAppear");
}
void ListController::viewWillDisappear(bool) {
    note("List", "viewWillDisappear");
}
void ListController::viewDidDisappear(bool) {
    note("List", "viewDidDisappear");
}
void ListController::viewWillLayoutSubviews() {
    note("List", "viewWillLayoutSubviews");
}
void ListController::viewDidLayoutSubviews() {
    note("List", "viewDidLayoutSubviews");
}

std::shared_ptr<ui::TableViewCell> ListController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell("Row", indexPath);
    cell->textLabel()->setText("Row " + std::to_string(indexPath.row));
    cell->setAccessibilityIdentifier("Row" + std::to_string(indexPath.row));
    return cell;
}

void ListController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (!pushesDetail) {
        return;
    }
    tableView.deselectRowAtIndexPath(indexPath, false);
    navigationController()->pushViewController(std::make_shared<DetailController>(indexPath.row), false);
}

// MARK: Detail

DetailController::DetailController(long row) : row_(row) {
    setTitle("Row " + std::to_string(row));
}

void DetailController::viewDidLoad() {
    note("Detail", "viewDidLoad");
    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    box_ = std::make_shared<ui::View>();
    box_->setBackgroundColor(kBoxColor);
    box_->setAccessibilityIdentifier("Box");
    box_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(box_);
    auto grow = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    grow->setTitle("Grow", ui::ControlStateNormal);
    grow->setAccessibilityIdentifier("GrowButton");
    grow->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(grow);
    auto guide = root->safeAreaLayoutGuide();
    boxTop_ = box_->topAnchor().constraintEqualToAnchor(guide->topAnchor(), 20);
    ui::LayoutConstraint::activateConstraints({
        boxTop_,
        box_->leadingAnchor().constraintEqualToAnchor(guide->leadingAnchor(), 16),
        box_->widthAnchor().constraintEqualToConstant(100),
        box_->heightAnchor().constraintEqualToConstant(50),
        grow->bottomAnchor().constraintEqualToAnchor(guide->bottomAnchor(), -20),
        grow->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
    });
    std::weak_ptr<DetailController> weak = std::static_pointer_cast<DetailController>(shared_from_this());
    grow->addTarget(weak, std::function<void()>([weak] {
                        if (auto self = weak.lock()) {
                            self->boxTop_->setConstant(self->boxTop_->constant() + 100);
                        }
                    }),
                    ui::ControlEventTouchUpInside);

    auto sheetItem =
        std::make_shared<ui::BarButtonItem>("Sheet", ui::BarButtonItemStylePlain, weak, [weak](ui::BarButtonItem&) {
            if (auto self = weak.lock()) {
                self->present(std::make_shared<SheetController>(), true);
            }
        });
    sheetItem->setAccessibilityIdentifier("SheetButton");
    auto alertItem =
        std::make_shared<ui::BarButtonItem>("Alert", ui::BarButtonItemStylePlain, weak, [weak](ui::BarButtonItem&) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            auto alert = ui::AlertController::alertControllerWithTitle("Buy tickets?", "Two seats in row F.",
                                                                       ui::AlertControllerStyleAlert);
            for (const char* title : {"Cancel", "Buy"}) {
                const auto style =
                    std::string(title) == "Cancel" ? ui::AlertActionStyleCancel : ui::AlertActionStyleDefault;
                alert->addAction(ui::AlertAction::actionWithTitle(title, style, [weak](ui::AlertAction& action) {
                    if (auto s = weak.lock()) {
                        s->alertChoice = action.title();
                    }
                }));
            }
            self->present(alert, true);
        });
    alertItem->setAccessibilityIdentifier("AlertButton");
    navigationItem()->setRightBarButtonItems({sheetItem, alertItem});
}

void DetailController::viewWillAppear(bool) {
    note("Detail", "viewWillAppear");
}
void DetailController::viewDidAppear(bool) {
    note("Detail", "viewDidAppear");
}

// MARK: Sheet

SheetController::SheetController() {
    setModalPresentationStyle(ui::ModalPresentationFormSheet);
}

void SheetController::viewDidLoad() {
    view()->setBackgroundColor(ui::Color::whiteColor());
    view()->setAccessibilityIdentifier("Sheet");
    auto close = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    close->setTitle("Close", ui::ControlStateNormal);
    close->setAccessibilityIdentifier("CloseSheet");
    close->setFrame({20, 20, 80, 44});
    std::weak_ptr<SheetController> weak = std::static_pointer_cast<SheetController>(shared_from_this());
    close->addTarget(weak, std::function<void()>([weak] {
                         if (auto self = weak.lock()) {
                             self->dismiss(true);
                         }
                     }),
                     ui::ControlEventTouchUpInside);
    view()->addSubview(close);
}

// MARK: Grid

GridController::GridController() {
    setTitle("Venues");
}

void GridController::viewDidLoad() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize({110, 110});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset({10, 10, 10, 10});
    collectionView_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    collectionView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    collectionView_->setAccessibilityIdentifier("VenueGrid");
    collectionView_->setBackgroundColor(ui::Color::whiteColor());
    collectionView_->registerClass<ui::CollectionViewCell>("Venue");
    auto self = std::static_pointer_cast<GridController>(shared_from_this());
    collectionView_->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(self));
    collectionView_->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegateFlowLayout>(self));
    view()->addSubview(collectionView_);
}

void GridController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
}

std::shared_ptr<ui::CollectionViewCell> GridController::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                               const ui::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCell("Venue", indexPath);
    cell->setBackgroundColor(ui::Color::colorWithHue(static_cast<double>(indexPath.item() % 10) / 10, 0.5, 0.9));
    cell->setAccessibilityIdentifier("Venue" + std::to_string(indexPath.item()));
    return cell;
}

// MARK: App

TestApp TestApp::launch() {
    TestApp app;
    app.list = std::make_shared<ListController>();
    app.listStack = std::make_shared<ui::NavigationController>(app.list);
    app.listStack->tabBarItem()->setTitle("Events");
    app.listStack->tabBarItem()->setAccessibilityIdentifier("EventsTab");
    app.grid = std::make_shared<GridController>();
    app.gridStack = std::make_shared<ui::NavigationController>(app.grid);
    app.gridStack->tabBarItem()->setTitle("Venues");
    app.gridStack->tabBarItem()->setAccessibilityIdentifier("VenuesTab");
    app.tabs = std::make_shared<ui::TabBarController>();
    app.tabs->setViewControllers({app.listStack, app.gridStack});
    app.window = std::make_shared<ui::Window>();
    app.window->setRootViewController(app.tabs);
    app.window->makeKeyAndVisible();
    return app;
}

} // namespace testapp
