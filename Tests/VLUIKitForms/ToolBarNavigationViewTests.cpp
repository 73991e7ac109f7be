#include "FormHost.h"

#include "VLUIKit/Views/Form/Common/VLFormImages.h"
#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"
#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"
#include "VLUIKit/Views/VLToolBarNavigationView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

struct ToolbarListener : VLToolBarNavigationViewDelegate {
    std::vector<std::string> log;
    void nextElement() override { log.push_back("next"); }
    void previousElement() override { log.push_back("previous"); }
    void doneAction() override { log.push_back("done"); }
    void cancelAction() override { log.push_back("cancel"); }
};

class ToolBarNavigationViewTest : public FormTest {
protected:
    std::shared_ptr<VLToolBarNavigationView> bar() {
        auto toolbar = VLToolBarNavigationView::viewWithWidth(390);
        EXPECT_NE(toolbar, nullptr);
        toolbar->setDelegate(listener);
        return toolbar;
    }
    static std::vector<std::string> itemKinds(const std::shared_ptr<VLToolBarNavigationView>& toolbar) {
        std::vector<std::string> kinds;
        for (const auto& item : toolbar->toolbar()->items()) {
            if (item->isSpace()) {
                kinds.emplace_back("space");
            } else if (item == toolbar->previousNavigationButton()) {
                kinds.emplace_back("previous");
            } else if (item == toolbar->nextNavigationButton()) {
                kinds.emplace_back("next");
            } else {
                kinds.push_back(item->accessibilityIdentifier());
            }
        }
        return kinds;
    }
    // A form of three text fields and a picker, in this order.
    std::vector<std::shared_ptr<ui::Responder>> placedControls() {
        std::vector<std::shared_ptr<ui::Responder>> controls;
        for (const auto* title : {"First name", "Last name", "Email"}) {
            auto field = VLFormTextEntryView::initWithTitle(title, VLFormTextEntryView::defaultStyle(), form,
                                                            ui::KeyboardTypeDefault, form);
            screen->place(field);
            controls.push_back(field);
        }
        auto picker = VLFormPickerView::initWithTitle("Country", VLFormPickerView::defaultStyle(), {"Canada", "France"},
                                                      form, false, false);
        screen->place(picker);
        controls.push_back(picker);
        return controls;
    }

    std::shared_ptr<ToolbarListener> listener = std::make_shared<ToolbarListener>();
};

TEST_F(ToolBarNavigationViewTest, ItemRowsFollowTheGroupsAsked) {
    auto toolbar = bar();
    EXPECT_EQ(toolbar->frame().size.width, 390);
    EXPECT_EQ(toolbar->toolbar()->backgroundColor(), VLColor::velbrinGray30Color());
    struct Case {
        bool cancel, done, navigation;
        std::vector<std::string> kinds;
    };
    const std::vector<Case> cases{
        {true, true, false, {"CancelButton", "space", "DoneButton"}},
        {false, true, true, {"previous", "next", "space", "DoneButton"}},
        {false, true, false, {"space", "DoneButton"}},
        {true, false, false, {"CancelButton", "space"}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        toolbar->setupToolBarWithCancelButton(c.cancel, c.done, c.navigation);
        EXPECT_EQ(itemKinds(toolbar), c.kinds);
    }
    toolbar->setupWithCancelButton(true, true);
    const auto& items = toolbar->toolbar()->items();
    EXPECT_EQ(items.front()->title(), VLString::cancelButtonString());
    EXPECT_EQ(items.front()->style(), ui::BarButtonItemStylePlain);
    EXPECT_EQ(items.back()->title(), VLString::doneButtonString());
    EXPECT_EQ(items.back()->style(), ui::BarButtonItemStyleDone);
    EXPECT_EQ(items.back()->tintColor(), VLColor::velbrinSlateColor());
    EXPECT_EQ(items.back()->titleTextColor(), ui::Color::blackColor());
}

TEST_F(ToolBarNavigationViewTest, TapsReachTheDelegateAndAreSafeWithoutOne) {
    auto toolbar = bar();
    toolbar->setupToolBarWithCancelButton(true, true, true);
    screen->place(toolbar, 44);
    for (const auto* identifier : {"CancelButton", "DoneButton"}) {
        ASSERT_TRUE(ui::testing::tap(ui::testing::findView(toolbar, identifier)));
    }
    toolbar->previousNavigationButton()->sendAction();
    toolbar->nextNavigationButton()->sendAction();
    EXPECT_EQ(listener->log, (std::vector<std::string>{"cancel", "done", "previous", "next"}));
    // A delegate that answers nothing, and none at all.
    toolbar->setDelegate(std::make_shared<VLToolBarNavigationViewDelegate>());
    EXPECT_TRUE(ui::testing::tap(ui::testing::findView(toolbar, "DoneButton")));
    toolbar->setDelegate({});
    EXPECT_TRUE(ui::testing::tap(ui::testing::findView(toolbar, "CancelButton")));
}

TEST_F(ToolBarNavigationViewTest, MovesTheFocusAlongTheFormAndKeepsTheButtonsInStep) {
    auto controls = placedControls();
    auto toolbar = bar();
    toolbar->setupWithNavigationButtons(true, true);
    ASSERT_TRUE(controls[0]->becomeFirstResponder());
    ASSERT_TRUE(ui::testing::typeText("Ann"));

    EXPECT_EQ(toolbar->nextControlUsingViewControl(controls[0], true, controls), controls[1]);
    EXPECT_TRUE(controls[1]->isFirstResponder());
    EXPECT_EQ(std::static_pointer_cast<VLFormTextEntryView>(controls[0])->state(), VLFormTextEntryStateFilled);
    EXPECT_TRUE(toolbar->previousNavigationButton()->isEnabled());
    EXPECT_TRUE(toolbar->nextNavigationButton()->isEnabled());

    // From the second-to-last to the last: next goes off, with its off image.
    toolbar->nextControlUsingViewControl(controls[1], true, controls);
    EXPECT_EQ(toolbar->nextControlUsingViewControl(controls[2], true, controls), controls[3]);
    EXPECT_TRUE(controls[3]->isFirstResponder()) << "the picker opens its wheel";
    EXPECT_FALSE(toolbar->nextNavigationButton()->isEnabled());
    EXPECT_EQ(toolbar->nextNavigationButton()->image()->bitmap(),
              VLFormImages::imageNamed("toolbar_next_off")->bitmap());
    EXPECT_TRUE(toolbar->previousNavigationButton()->isEnabled());

    // Past the end: nothing takes the focus and the buttons stay.
    EXPECT_EQ(toolbar->nextControlUsingViewControl(controls[3], true, controls), nullptr);
    for (const auto& control : controls) {
        EXPECT_FALSE(control->isFirstResponder());
    }
    EXPECT_FALSE(toolbar->nextNavigationButton()->isEnabled());

    // Back from the second: previous goes off.
    controls[1]->becomeFirstResponder();
    EXPECT_EQ(toolbar->nextControlUsingViewControl(controls[1], false, controls), controls[0]);
    EXPECT_FALSE(toolbar->previousNavigationButton()->isEnabled());
    EXPECT_TRUE(toolbar->nextNavigationButton()->isEnabled());

    // A control outside the list changes nothing, not even the focus.
    auto stranger = VLFormTextEntryView::of(ui::KeyboardTypeDefault);
    EXPECT_EQ(toolbar->nextControlUsingViewControl(stranger, true, controls), nullptr);
    EXPECT_TRUE(controls[0]->isFirstResponder());
}

TEST_F(ToolBarNavigationViewTest, CellIndexIsThePositionMinusOneFromTheSecondOn) {
    auto controls = placedControls();
    auto stranger = VLFormTextEntryView::of(ui::KeyboardTypeDefault);
    EXPECT_EQ(VLToolBarNavigationView::cellIndexUsingViewCotroller(controls[0], controls), 0);
    EXPECT_EQ(VLToolBarNavigationView::cellIndexUsingViewCotroller(controls[1], controls), 0);
    EXPECT_EQ(VLToolBarNavigationView::cellIndexUsingViewCotroller(controls[3], controls), 2);
    EXPECT_EQ(VLToolBarNavigationView::cellIndexUsingViewCotroller(stranger, controls), 0);
}

} // namespace
} // namespace forms_test
