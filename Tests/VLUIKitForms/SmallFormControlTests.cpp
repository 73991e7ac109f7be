#include "FormHost.h"

#include "VLUIKit/Categories/VLPhoneUtilities+VLUIKit.h"
#include "VLUIKit/Views/Form/Common/VLDisabledActionsTextField.h"
#include "VLUIKit/Views/VLAlertView.h"
#include "VLUIKit/Views/VLCheckbox.h"

#include "VLUtilities/Core/VLOpenURLHandler.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

// The application's side of opening URLs: says whether "tel" opens and records what was opened.
struct Dialler : VLOpenURLHandlerDelegate {
    bool canCall = true;
    std::vector<std::string> opened;
    bool canOpenURL(const ns::URL& url) override { return canCall && url.scheme() == "tel"; }
    void openURL(const ns::URL& url, std::function<void(bool)> completion) override {
        opened.push_back(url.absoluteString());
        if (completion) {
            completion(true);
        }
    }
};

class PhoneCallTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        VLAlertView::resetForTesting();
        VLAlertView::setDefaultContainerView(window);
        VLOpenURLHandler::sharedInstance()->setDelegate(dialler);
        ASSERT_TRUE(ui::testing::runUntil([] { return VLAlertView::defaultContainerView() != nullptr; }));
    }
    void TearDown() override {
        VLAlertView::resetForTesting();
        FormTest::TearDown();
    }
    static std::shared_ptr<VLAlert> waitForAlert() {
        ui::testing::runUntil([] {
            auto view = VLAlertView::currentAlertView();
            return view && view->currentAlert();
        });
        auto view = VLAlertView::currentAlertView();
        return view ? view->currentAlert() : nullptr;
    }

    std::shared_ptr<Dialler> dialler = std::make_shared<Dialler>();
};

TEST_F(PhoneCallTest, AsksBeforeDiallingTheDigitsOfTheNumberAsShown) {
    EXPECT_TRUE(VLPhoneUtilitiesVLUIKit::isCallingSupported());
    VLPhoneUtilitiesVLUIKit::callNumber("+1 (202) 555-0123");
    auto alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->titleString, "");
    ASSERT_TRUE(alert->messageString);
    EXPECT_EQ(alert->messageString->string(), "+1 (202) 555-0123");
    EXPECT_EQ(alert->cancelString, VLString::cancelButtonString());
    EXPECT_EQ(alert->actionString, "Call");
    EXPECT_TRUE(dialler->opened.empty()) << "nothing is dialled before the user agrees";
    alert->actionCompletionBlock();
    EXPECT_EQ(dialler->opened, std::vector<std::string>{"tel://+12025550123"});
}

TEST_F(PhoneCallTest, CancellingDoesNothingAndNoTextOfTheNumberReachesTheURL) {
    VLPhoneUtilitiesVLUIKit::callNumber("555-0100; rm -rf / ?x=1#frag");
    auto alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->cancelCompletionBlock);
    alert->actionCompletionBlock();
    EXPECT_EQ(dialler->opened, std::vector<std::string>{"tel://55501001"});
}

TEST_F(PhoneCallTest, ADeviceThatCannotCallSaysSoAndNeverAsks) {
    dialler->canCall = false;
    EXPECT_FALSE(VLPhoneUtilitiesVLUIKit::isCallingSupported());
    VLPhoneUtilitiesVLUIKit::callNumber("2025550123");
    auto alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->messageString);
    EXPECT_EQ(alert->messageString->string(), "This device can't make phone calls.");
    EXPECT_EQ(alert->actionString, "");
    EXPECT_TRUE(dialler->opened.empty());
}

TEST(DisabledActionsTextFieldTest, RefusesTheListedActionsAndAnswersTheRestAsUsual) {
    EXPECT_EQ(VLDisabledActionsTextField::editAndSelectionActions(),
              (std::vector<std::string>{"cut:", "copy:", "paste:", "delete:", "select:", "selectAll:"}));
    auto field = std::make_shared<VLDisabledActionsTextField>();
    auto plain = std::make_shared<ui::TextField>();
    for (const auto& f : {std::static_pointer_cast<ui::TextField>(field), plain}) {
        f->setText("Row 12");
        f->setSelectedRange({0, 3});
    }
    field->setDisabledActions({"paste:", "select:"});
    EXPECT_FALSE(field->canPerformAction("paste:", nullptr));
    EXPECT_FALSE(field->canPerformAction("select:", nullptr));
    for (const auto* action : {"cut:", "copy:", "selectAll:", "delete:", "share:"}) {
        EXPECT_EQ(field->canPerformAction(action, nullptr), plain->canPerformAction(action, nullptr)) << action;
    }
}

struct CheckboxListener : VLCheckboxDelegate {
    std::vector<bool> states;
    void checkboxDidToggleWithState(VLCheckbox&, bool state) override { states.push_back(state); }
};

TEST_F(PhoneCallTest, CheckboxTogglesOnTapsAndTellsItsDelegateButNotForChangesFromCode) {
    auto listener = std::make_shared<CheckboxListener>();
    auto checkbox = std::make_shared<VLCheckbox>();
    checkbox->setDelegate(listener);
    screen->place(checkbox, 24);
    EXPECT_FALSE(checkbox->isOn());
    EXPECT_EQ(checkbox->imageForState(ui::ControlStateNormal), checkbox->deactivatedImage());
    ASSERT_TRUE(ui::testing::tap(checkbox));
    EXPECT_TRUE(checkbox->isOn());
    EXPECT_EQ(checkbox->imageForState(ui::ControlStateNormal), checkbox->activatedImage());
    ASSERT_TRUE(ui::testing::tap(checkbox));
    EXPECT_EQ(listener->states, (std::vector<bool>{true, false}));

    checkbox->setOn(true);
    EXPECT_EQ(listener->states.size(), 2u);
    // A new image only shows at the next change of state.
    auto art = ui::Image::imageWithColor(ui::Color::greenColor(), {24, 24});
    checkbox->setActivatedImage(art);
    EXPECT_NE(checkbox->imageForState(ui::ControlStateNormal), art);
    checkbox->setOn(true);
    EXPECT_EQ(checkbox->imageForState(ui::ControlStateNormal), art);
}

} // namespace
} // namespace forms_test
