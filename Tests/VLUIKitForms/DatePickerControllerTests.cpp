#include "FormHost.h"

#include "VLUIKit/Controllers/DatePickerController/VLDatePickerController.h"

#include "Foundation/Core/CurrentLocale.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

// The screen that presents the picker: it keeps what the calendar chose and closes the picker.
class RefineScreen : public FormScreen, public VLDatePickerViewDelegate {
public:
    void datePicker(VLDatePickerView& picker, const std::shared_ptr<VLDateRange>& range) override {
        pickers.push_back(&picker);
        chosen.push_back(range);
        dismiss(true);
    }
    std::vector<VLDatePickerView*> pickers;
    std::vector<std::shared_ptr<VLDateRange>> chosen;
};

class DatePickerControllerTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("UTC");
        refine = std::make_shared<RefineScreen>();
        window->setRootViewController(refine);
        window->layoutWindowIfNeeded();
    }
    std::shared_ptr<RefineScreen> refine;
};

TEST_F(DatePickerControllerTest, TheCalendarIsTheViewMadeFromTheValuesSetBeforeLoading) {
    auto range = std::make_shared<VLDateRange>(ns::Date(1797552000), ns::Date(1797724799));
    auto controller = std::make_shared<VLDatePickerController>();
    controller->setStartingDateRange(range);
    range->setEndingDate(std::nullopt);
    EXPECT_TRUE(controller->startingDateRange()->endingDate()) << "a copy is kept";
    controller->setSingleSelection(true);
    controller->setTimeZone(ns::TimeZone::gmt());
    controller->setDelegate(refine);
    EXPECT_EQ(controller->preferredStatusBarStyle(), ui::StatusBarStyleDefault);

    auto calendar = std::dynamic_pointer_cast<VLDatePickerView>(controller->view());
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->singleSelection());
    EXPECT_EQ(calendar->startingDateRange()->startingDate(), ns::Date(1797552000));
    EXPECT_EQ(calendar->delegate(), refine);
    // Values set once the view has loaded do not reach the calendar.
    controller->setSingleSelection(false);
    controller->setStartingDateRange(nullptr);
    EXPECT_TRUE(calendar->singleSelection());
    EXPECT_NE(calendar->startingDateRange(), nullptr);
}

TEST_F(DatePickerControllerTest, ChoicesGoStraightToTheDelegateWhichClosesThePicker) {
    auto controller = std::make_shared<VLDatePickerController>();
    controller->setStartingDateRange(std::make_shared<VLDateRange>(ns::Date(1797552000), std::nullopt));
    controller->setDelegate(refine);
    refine->present(controller, false);
    settle();
    ASSERT_EQ(refine->presentedViewController(), controller);
    auto calendar = std::dynamic_pointer_cast<VLDatePickerView>(controller->view());
    calendar->pressedReset();
    settle();
    ASSERT_EQ(refine->chosen.size(), 1u);
    EXPECT_EQ(refine->chosen[0], nullptr) << "reset sends no range";
    EXPECT_EQ(refine->pickers[0], calendar.get()) << "the calendar, not the controller, is the sender";
    EXPECT_EQ(refine->presentedViewController(), nullptr);

    // Without a delegate the choice is lost and the picker stays.
    auto orphan = std::make_shared<VLDatePickerController>();
    refine->present(orphan, false);
    settle();
    std::dynamic_pointer_cast<VLDatePickerView>(orphan->view())->pressedCancel();
    settle();
    EXPECT_EQ(refine->presentedViewController(), orphan);
    EXPECT_EQ(refine->chosen.size(), 1u);
}

} // namespace
} // namespace forms_test
