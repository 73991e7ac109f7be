// Handlers that hold their screen weakly, and a screen handed to its views in every role it implements.

#include "Foundation/Core/Exception.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class Shop : public ViewController, public TableViewDataSource, public TableViewDelegate, public TextFieldDelegate {
public:
    long numberOfRowsInSection(TableView&, long) override { return 3; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView&, const IndexPath&) override {
        return std::make_shared<TableViewCell>();
    }
    int taps = 0;
    std::vector<std::string> senders;
};

class Grid : public ViewController, public CollectionViewDataSource {
public:
    long numberOfItemsInSection(CollectionView&, long) override { return 0; }
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView&, const IndexPath&) override {
        return nullptr;
    }
};

} // namespace

TEST(ScreenBindings, ControlAndBarItemHandlersHoldTheirScreenWeakly) {
    auto button = Button::buttonWithType(ButtonTypeSystem);
    button->setAccessibilityIdentifier("Buy");
    auto screen = std::make_shared<Shop>();
    onTap(*button, screen.get(), [](Shop& self) { ++self.taps; });
    on(*button, ControlEventTouchDown, screen.get(),
       [](Shop& self, Control& sender) { self.senders.push_back(sender.accessibilityIdentifier()); });
    auto item = barButtonItem("Sheet", "SheetButton", screen.get(), [](Shop& self) { self.taps += 10; });
    EXPECT_EQ(item->title(), "Sheet");
    EXPECT_EQ(item->accessibilityIdentifier(), "SheetButton");

    button->sendActionsForControlEvents(ControlEventTouchUpInside);
    button->sendActionsForControlEvents(ControlEventTouchDown);
    item->sendAction();
    EXPECT_EQ(screen->taps, 11);
    EXPECT_EQ(screen->senders, std::vector<std::string>{"Buy"});
    EXPECT_EQ(button->allTargets(), std::vector<std::shared_ptr<ns::Object>>{screen}) << "registered under the screen";

    // The button and item live on, the screen doesn't: nothing keeps it, nothing calls it.
    std::weak_ptr<Shop> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired());
    button->sendActionsForControlEvents(ControlEventTouchUpInside);
    item->sendAction();

    // A screen not yet held by a shared pointer (binding from its constructor) is a mistake, said at once.
    Shop unheld;
    EXPECT_THROW(onTap(*button, &unheld, [](Shop&) {}), ns::AssertionFailure);
}

TEST(ScreenBindings, RolesAreSetForWhatTheScreenImplements) {
    auto screen = std::make_shared<Shop>();
    auto table = std::make_shared<TableView>(Rect(0, 0, 100, 100));
    setRoles(*table, screen.get());
    EXPECT_EQ(table->dataSource().get(), static_cast<TableViewDataSource*>(screen.get()));
    EXPECT_EQ(table->delegate().get(), static_cast<TableViewDelegate*>(screen.get()));
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    auto field = std::make_shared<TextField>();
    setRoles(*field, screen.get());
    EXPECT_EQ(field->delegate().get(), static_cast<TextFieldDelegate*>(screen.get()));

    auto grid = std::make_shared<Grid>();
    auto collection =
        std::make_shared<CollectionView>(Rect(0, 0, 100, 100), std::make_shared<CollectionViewFlowLayout>());
    setRoles(*collection, grid.get());
    EXPECT_EQ(collection->dataSource().get(), static_cast<CollectionViewDataSource*>(grid.get()));
    EXPECT_EQ(collection->delegate(), nullptr) << "a data source only is not made the delegate";

    // Held weakly, as the views' roles are.
    screen.reset();
    EXPECT_EQ(table->dataSource(), nullptr);
}
