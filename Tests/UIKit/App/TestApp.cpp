#include "TestApp.h"

#include "Rx/UI/ControlBindings.h"
#include "Rx/UI/Subscribe.h"
#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "UIKit/Core/Layout.h"

namespace testapp {

std::vector<std::string>& lifeCycleLog() {
    static std::vector<std::string> log;
    return log;
}

void note(const std::string& screen, const std::string& call) {
    lifeCycleLog().push_back(screen + "." + call);
}

namespace {
std::shared_ptr<ui::Button> button(const std::string& title, std::string_view identifier) {
    auto button = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    button->setTitle(title, ui::ControlStateNormal);
    button->setAccessibilityIdentifier(identifier);
    return button;
}
} // namespace

long RowCell::instances = 0;

RowCell::RowCell() : ui::TableViewCell(ui::TableViewCellStyleDefault, "Row") {
    ++instances;
    auto selected = std::make_shared<ui::View>();
    selected->setBackgroundColor(kSelectedRow);
    setSelectedBackgroundView(selected);
}

void registerInterfaceFiles() {
    ui::Nib::registerClass<DetailCard>([](DetailCard& card) {
        card.setBackgroundColor(kCardColor);
        card.setAccessibilityIdentifier("Card");
        card.titleLabel = std::make_shared<ui::Label>();
        card.detailLabel = std::make_shared<ui::Label>();
        auto stack = ui::vstack({card.titleLabel, card.detailLabel}, {.spacing = 4});
        ui::Layout().add(card, {stack}).pinToSuperview(stack, ui::LayoutEdgesAll, {12, 12, 12, 12}).activate();
    });
}

// MARK: List

void ListController::loadView() {
    note("List", "loadView");
    ViewController::loadView();
}

void ListController::viewDidLoad() {
    note("List", "viewDidLoad");
    view()->setBackgroundColor(kListBackground);
    tableView_ = std::make_shared<ui::TableView>();
    tableView_->setAccessibilityIdentifier("EventsTable");
    tableView_->setBackgroundColor(kListBackground);
    tableView_->setRowHeight(kRowHeight);
    tableView_->registerClass<RowCell>("Row");
    ui::setRoles(*tableView_, this);
    ui::Layout().add(view(), {tableView_}).pinToSuperview(tableView_).activate();
}

std::shared_ptr<ui::TableViewCell> ListController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell("Row", indexPath);
    cell->textLabel()->setText("Row " + std::to_string(indexPath.row));
    cell->setAccessibilityIdentifier("Row" + std::to_string(indexPath.row));
    return cell;
}

void ListController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (pushesDetail) {
        tableView.deselectRowAtIndexPath(indexPath, false);
        navigationController()->pushViewController(std::make_shared<DetailController>(indexPath.row), false);
    }
}

// MARK: Detail

void DetailController::viewDidLoad() {
    note("Detail", "viewDidLoad");
    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    box_ = std::make_shared<ui::View>();
    box_->setBackgroundColor(kBoxColor);
    box_->setAccessibilityIdentifier("Box");
    card_ = ui::Nib::load<DetailCard>();
    card_->titleLabel->setText(title());
    card_->detailLabel->setText("Section 104, row F");
    auto grow = button("Grow", "GrowButton");
    ui::onTap(*grow, this, [](DetailController& self) { self.boxTop_->setConstant(self.boxTop_->constant() + 100); });

    auto safe = root->safeAreaLayoutGuide();
    ui::Layout layout;
    layout.add(root, {box_, card_, grow})
        .pin(box_, safe, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 20, .leading = 16})
        .size(box_, {100, 50})
        .below(card_, box_, 16)
        .pin(grow, safe, ui::LayoutEdgeBottom, {.bottom = 20})
        .centerX(grow, root);
    if (traitCollection()->horizontalSizeClass == ui::UserInterfaceSizeClassRegular) {
        layout.width(card_, 480).centerX(card_, root);
    } else {
        layout.pin(card_, safe, ui::LayoutEdgesHorizontal, {.leading = 16, .trailing = 16});
    }
    layout.activate();
    boxTop_ = layout.constraint(box_, ui::LayoutAttributeTop);

    navigationItem()->setRightBarButtonItems({
        ui::barButtonItem("Sheet", "SheetButton", this,
                          [](DetailController& self) { self.present(std::make_shared<SheetController>(), true); }),
        ui::barButtonItem("Alert", "AlertButton", this, [](DetailController& self) { self.showAlert(); }),
    });
}

void DetailController::showAlert() {
    auto alert = ui::AlertController::alertControllerWithTitle("Buy tickets?", "Two seats in row F.",
                                                               ui::AlertControllerStyleAlert);
    auto choose = ui::weakly(this, [](DetailController& self, ui::AlertAction& a) { self.alertChoice = a.title(); });
    alert->addAction(ui::AlertAction::actionWithTitle("Cancel", ui::AlertActionStyleCancel, choose));
    alert->addAction(ui::AlertAction::actionWithTitle("Buy", ui::AlertActionStyleDefault, choose));
    present(alert, true);
}

// MARK: Sheet

void SheetController::viewDidLoad() {
    view()->setBackgroundColor(ui::Color::whiteColor());
    view()->setAccessibilityIdentifier("Sheet");
    auto heading = std::make_shared<ui::Label>();
    heading->setText("Who is going?");
    nameField_ = std::make_shared<ui::TextField>();
    nameField_->setPlaceholder("Name on the tickets");
    nameField_->setAccessibilityIdentifier("NameField");
    nameField_->setBackgroundColor(kCardColor);
    save_ = button("Save", "SaveSheet");
    auto close = button("Close", "CloseSheet");
    auto buttons = ui::hstack({close, save_}, {.spacing = 24, .distribution = ui::StackViewDistributionFillEqually});
    auto form = ui::vstack({heading, nameField_, buttons}, {.spacing = 16});
    ui::Layout()
        .add(view(), {form})
        .pinToSafeArea(form, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 20, 0, 20})
        .height(nameField_, 44)
        .activate();

    ui::onTap(*close, this, [](SheetController& self) { self.dismiss(true); });
    ui::onTap(*save_, this, [](SheetController& self) {
        self.savedName = self.nameField_->text();
        self.dismiss(true);
    });
    rx::subscribe(
        rx::text(nameField_), this,
        [](SheetController& self, const std::string& name) { self.save_->setEnabled(!name.empty()); }, bag_);
}

// MARK: Grid

void GridController::viewDidLoad() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize({110, 110});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset({10, 10, 10, 10});
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView_->setAccessibilityIdentifier("VenueGrid");
    collectionView_->setBackgroundColor(ui::Color::whiteColor());
    collectionView_->registerClass<ui::CollectionViewCell>("Venue");
    ui::setRoles(*collectionView_, this);
    ui::Layout().add(view(), {collectionView_}).pinToSuperview(collectionView_).activate();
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
    registerInterfaceFiles();
    ui::Nib::checkBuilders();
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
