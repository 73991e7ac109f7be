#include "FormHost.h"

#include "VLUIKit/Views/Form/Picker/VLFormDatePickerView.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormDatePickerTableViewCell.h"

#include "VLUtilities/UI/VLColor.h"

#include "Foundation/Core/CurrentLocale.h"
#include "UIKit/Controllers/Keyboard.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

// 1 January 1980, 00:00 in New York.
constexpr double k1980 = 315550800;
// 18 December 2026, noon in New York.
constexpr double kToday = 1797613200;

struct DateListener : VLFormDatePickerTableViewCellDelegate {
    std::vector<double> dates;
    void didSelectDate(const ns::Date& date, VLFormDatePickerTableViewCell&) override {
        dates.push_back(date.timeIntervalSince1970());
    }
};

class FormDateFieldTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
    }
    std::shared_ptr<VLFormDatePickerTableViewCell> placedCell() {
        auto cell = VLFormDatePickerTableViewCell::initWithTitle("Date of birth", VLFormDatePickerView::defaultStyle(),
                                                                 ns::Date(k1980), ns::Date(kToday), 10, 10);
        cell->setDelegate(listener);
        screen->place(cell, 70);
        return cell;
    }
    static bool tapDone(const std::shared_ptr<VLFormDatePickerView>& field) {
        auto done = ui::testing::findView(field->toolbarView(), "DoneButton", true);
        if (!done) {
            return false;
        }
        static_cast<ui::Control&>(*done).sendActionsForControlEvents(ui::ControlEventTouchUpInside);
        return true;
    }

    std::shared_ptr<DateListener> listener = std::make_shared<DateListener>();
};

TEST_F(FormDateFieldTest, DoneWithoutTurningFillsInTheFirstDateOfTheWheel) {
    auto cell = placedCell();
    auto field = cell->datePickerView();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->textField()->isHidden());
    EXPECT_EQ(VLFormDatePickerTableViewCell::dateFormat(), "MMMM d, yyyy");

    ASSERT_TRUE(ui::testing::tap(field));
    settle();
    EXPECT_TRUE(ui::Keyboard::isVisible());
    EXPECT_EQ(field->textField()->inputView(), field->datePicker());
    EXPECT_EQ(field->datePicker()->datePickerMode(), ui::DatePickerModeDate);
    EXPECT_EQ(field->selectedDate().timeIntervalSince1970(), k1980);
    EXPECT_EQ(field->layer()->shadowOpacity(), 0.5);
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinWhiteColor());
    EXPECT_EQ(ui::testing::findView(field->toolbarView(), "CancelButton", true), nullptr);

    ASSERT_TRUE(tapDone(field));
    settle();
    EXPECT_EQ(field->text(), "January 1, 1980");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(listener->dates, std::vector<double>{k1980});
    EXPECT_EQ(field->layer()->shadowOpacity(), 0);
    EXPECT_EQ(field->textField()->textColor(), VLColor::velbrinSlateColor());
    EXPECT_FALSE(field->titleLabel()->transform().isIdentity());
}

TEST_F(FormDateFieldTest, EveryTurnOfTheWheelShowsAndReportsAtOnceWithinTheMaximum) {
    auto cell = placedCell();
    auto field = cell->datePickerView();
    ASSERT_TRUE(ui::testing::tap(field));
    field->datePicker()->userSetDate(ns::Date(k1980 + 86400 * 40));
    EXPECT_EQ(field->text(), "February 10, 1980");
    field->datePicker()->userSetDate(ns::Date(kToday + 86400 * 400));
    EXPECT_EQ(field->selectedDate().timeIntervalSince1970(), kToday) << "the wheel stops at the maximum";
    EXPECT_EQ(field->text(), "December 18, 2026");
    EXPECT_EQ(listener->dates.size(), 2u);
}

TEST_F(FormDateFieldTest, SelectDateShowsTheDateAtOnceAndReportsIt) {
    auto cell = placedCell();
    auto field = cell->datePickerView();
    field->selectDate(std::nullopt);
    EXPECT_TRUE(listener->dates.empty());
    field->selectDate(ns::Date(k1980 + 86400 * 366));
    EXPECT_FALSE(field->textField()->isHidden());
    EXPECT_EQ(field->text(), "January 1, 1981");
    EXPECT_EQ(field->layer()->shadowOpacity(), 0);
    EXPECT_EQ(listener->dates.size(), 1u);
}

TEST_F(FormDateFieldTest, NothingCanBeTypedPastedOrSelected) {
    auto cell = placedCell();
    auto field = cell->datePickerView();
    ASSERT_TRUE(ui::testing::tap(field));
    EXPECT_TRUE(ui::testing::typeText("1999"));
    EXPECT_FALSE(ui::testing::paste("January 2, 1999"));
    EXPECT_EQ(field->text(), "");
    for (const auto* action : {"cut:", "copy:", "paste:", "delete:", "select:", "selectAll:"}) {
        EXPECT_FALSE(field->textField()->canPerformAction(action, nullptr)) << action;
    }
}

TEST_F(FormDateFieldTest, EndingEmptyPutsTheTitleBackDownAndWithoutAFormatTheTextStaysEmpty) {
    // A field on its own, whose form gives no date format.
    auto field = VLFormDatePickerView::initWithTitle("Date", VLFormDatePickerView::defaultStyle(), ns::Date(k1980),
                                                     std::nullopt, form);
    screen->place(field);
    ASSERT_TRUE(ui::testing::tap(field));
    field->resignFirstResponder();
    settle();
    EXPECT_TRUE(field->titleLabel()->transform().isIdentity());
    EXPECT_EQ(field->textField()->textColor(), VLColor::velBrinGray50Color());
    ASSERT_TRUE(ui::testing::tap(field));
    ASSERT_TRUE(tapDone(field));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(form->log, (std::vector<std::string>{"select", "select", "update", "done"}));
    form->dateFormat = "yyyy-MM-dd";
    field->selectDate(ns::Date(k1980));
    EXPECT_EQ(field->text(), "1980-01-01");
}

} // namespace
} // namespace forms_test
