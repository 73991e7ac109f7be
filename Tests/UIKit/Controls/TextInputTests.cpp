#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Keyboard.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/DatePicker.h"
#include "UIKit/Controls/PickerView.h"
#include "UIKit/Controls/SearchBar.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Controls/Toolbar.h"
#include "UIKit/Core/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {

// Records the delegate's questions and refuses changes that would type a digit.
class FieldWatcher : public ns::Object, public TextFieldDelegate {
public:
    std::vector<std::string> log;
    bool allowBegin = true;
    bool allowEnd = true;
    bool textFieldShouldBeginEditing(TextField&) override {
        log.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(TextField&) override { log.push_back("didBegin"); }
    bool textFieldShouldEndEditing(TextField&) override {
        log.push_back("shouldEnd");
        return allowEnd;
    }
    void textFieldDidEndEditing(TextField&) override { log.push_back("didEnd"); }
    bool shouldChangeCharactersInRange(TextField&, ns::Range range, std::string_view replacement) override {
        log.push_back("change " + std::to_string(range.location) + "," + std::to_string(range.length) + " '" +
                      std::string(replacement) + "'");
        return replacement.find_first_of("0123456789") == std::string_view::npos;
    }
    bool textFieldShouldReturn(TextField&) override {
        log.push_back("shouldReturn");
        return true;
    }
};

using Log = std::vector<std::string>;

} // namespace

TEST(TextFieldTest, ChangesAreOfferedAsUtf16RangesAndVetoed) {
    auto field = std::make_shared<TextField>();
    auto watcher = std::make_shared<FieldWatcher>();
    field->setDelegate(watcher);
    int changed = 0;
    field->addTarget(
        {}, [&] { ++changed; }, ControlEventEditingChanged);
    field->setText("a\xF0\x9F\x98\x80"
                   "b"); // a, an emoji of two UTF-16 units, b

    field->insertText("x"); // not editing: typing goes nowhere
    EXPECT_TRUE(watcher->log.empty());
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->selectedRange().location, 4u);

    field->deleteBackward(); // b
    field->deleteBackward(); // the whole emoji
    field->insertText("7");  // refused
    field->setSelectedRange({0, 0});
    field->insertText("Z");
    EXPECT_EQ(field->text(), "Za");
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(watcher->log,
              (Log{"shouldBegin", "didBegin", "change 3,1 ''", "change 1,2 ''", "change 1,0 '7'", "change 0,0 'Z'"}));
    EXPECT_EQ(field->selectedRange().location, 1u);

    // Setting text from code asks nobody.
    watcher->log.clear();
    field->setText("12");
    EXPECT_TRUE(watcher->log.empty());
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->displayedText(), "\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_FALSE(field->canPerformAction("copy:", nullptr));
    EXPECT_TRUE(field->resignFirstResponder());
}

TEST(TextFieldTest, FocusMovesBetweenFieldsWithTheDelegatesConsent) {
    auto a = std::make_shared<TextField>();
    auto b = std::make_shared<TextField>();
    auto wa = std::make_shared<FieldWatcher>();
    auto wb = std::make_shared<FieldWatcher>();
    a->setDelegate(wa);
    b->setDelegate(wb);
    std::vector<std::string> events;
    a->addTarget(
        {}, [&] { events.push_back("a begin"); }, ControlEventEditingDidBegin);
    a->addTarget(
        {}, [&] { events.push_back("a end"); }, ControlEventEditingDidEnd);
    a->addTarget(
        {}, [&] { events.push_back("a exit"); }, ControlEventEditingDidEndOnExit);

    wb->allowBegin = false;
    EXPECT_FALSE(b->becomeFirstResponder());
    EXPECT_FALSE(b->isEditing());

    ASSERT_TRUE(a->becomeFirstResponder());
    wa->allowEnd = false;
    wb->allowBegin = true;
    EXPECT_FALSE(b->becomeFirstResponder()); // a refuses to give the focus up
    EXPECT_TRUE(a->isFirstResponder());
    wa->allowEnd = true;
    ASSERT_TRUE(b->becomeFirstResponder());
    EXPECT_FALSE(a->isEditing());
    EXPECT_TRUE(b->isEditing());

    ASSERT_TRUE(a->becomeFirstResponder());
    a->insertText("\n"); // the return key ends editing when something listens for it
    EXPECT_FALSE(a->isFirstResponder());
    EXPECT_EQ(events, (Log{"a begin", "a end", "a begin", "a exit", "a end"}));
    EXPECT_EQ(wa->log.back(), "didEnd");
}

TEST(TextInputTest, SearchBarTextViewPickerAndToolbarReportUserActions) {
    struct Watcher : ns::Object, SearchBarDelegate {
        Log log;
        void textDidChange(SearchBar&, const std::string& text) override { log.push_back("text " + text); }
        void searchBarSearchButtonClicked(SearchBar&) override { log.push_back("search"); }
        void searchBarCancelButtonClicked(SearchBar&) override { log.push_back("cancel"); }
    };
    auto bar = std::make_shared<SearchBar>();
    auto watcher = std::make_shared<Watcher>();
    bar->setDelegate(watcher);
    bar->setShowsCancelButton(true);
    ASSERT_TRUE(bar->becomeFirstResponder());
    bar->searchTextField()->insertText("ok");
    bar->searchTextField()->insertText("\n");
    bar->cancelButton()->sendActionsForControlEvents(ControlEventTouchUpInside);
    EXPECT_EQ(watcher->log, (Log{"text ok", "search", "cancel"}));
    EXPECT_TRUE(bar->resignFirstResponder());

    // Links in a text view open unless the delegate says no.
    struct Links : ns::Object, TextViewDelegate {
        std::optional<bool> answer;
        std::optional<bool> shouldInteractWithURL(TextView&, const std::string&, ns::Range) override { return answer; }
    };
    auto links = std::make_shared<Links>();
    auto textView = std::make_shared<TextView>();
    textView->setDelegate(links);
    textView->setAttributedText(
        AttributedString::fromHTML("Read the <a href=\"https://example.test/terms\">terms</a>"));
    EXPECT_EQ(textView->tapCharacterAtIndex(10), "https://example.test/terms");
    EXPECT_EQ(textView->tapCharacterAtIndex(0), std::nullopt);
    links->answer = false;
    EXPECT_EQ(textView->tapCharacterAtIndex(10), std::nullopt);

    struct Rows : ns::Object, PickerViewDataSource, PickerViewDelegate {
        Log log;
        long numberOfComponentsInPickerView(PickerView&) override { return 2; }
        long numberOfRowsInComponent(PickerView&, long c) override { return c == 0 ? 3 : 10; }
        std::optional<std::string> titleForRow(PickerView&, long row, long) override { return std::to_string(row + 1); }
        void didSelectRow(PickerView&, long row, long c) override {
            log.push_back(std::to_string(c) + ":" + std::to_string(row));
        }
    };
    auto rows = std::make_shared<Rows>();
    auto picker = std::make_shared<PickerView>();
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    picker->selectRow(7, 0);
    EXPECT_EQ(picker->selectedRowInComponent(0), 2); // clamped, and nobody told
    picker->userSelectRow(4, 1);
    EXPECT_EQ(rows->log, Log{"1:4"});
    EXPECT_EQ(picker->titleForRow(4, 1), "5");

    auto datePicker = std::make_shared<DatePicker>();
    datePicker->setMinimumDate(ns::Date(1000));
    datePicker->setMaximumDate(ns::Date(2000));
    int dateChanges = 0;
    datePicker->addTarget(
        {}, [&] { ++dateChanges; }, ControlEventValueChanged);
    datePicker->setDate(ns::Date(5000));
    EXPECT_EQ(datePicker->date().timeIntervalSince1970(), 2000);
    datePicker->userSetDate(ns::Date(1500));
    datePicker->userSetDate(ns::Date(1500));
    EXPECT_EQ(dateChanges, 1);

    int done = 0;
    auto doneItem = std::make_shared<BarButtonItem>(BarButtonSystemItemDone, std::weak_ptr<ns::Object>{},
                                                    [&](BarButtonItem&) { ++done; });
    auto toolbar = std::make_shared<Toolbar>(Rect{0, 0, 390, 44});
    toolbar->setItems({BarButtonItem::flexibleSpaceItem(), doneItem});
    toolbar->layoutIfNeeded();
    auto button = std::dynamic_pointer_cast<Control>(toolbar->viewForItem(*doneItem));
    ASSERT_NE(button, nullptr);
    EXPECT_DOUBLE_EQ(button->frame().maxX(), 390 - 16); // pushed to the trailing edge by the flexible space
    button->sendActionsForControlEvents(ControlEventTouchUpInside);
    EXPECT_EQ(done, 1);
}

TEST(KeyboardTest, FocusRaisesAndLowersTheKeyboardWithItsFrames) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    ns::RunLoop::main().removeAllForTesting(); // the keyboard moves of earlier tests
    Keyboard::resetForTesting();
    Log log;
    auto token = ns::NotificationCenter::defaultCenter()->addObserverForName(
        std::nullopt, nullptr, nullptr, [&](const ns::Notification& n) {
            if (n.name().rfind("UIKeyboard", 0) != 0) {
                return;
            }
            const Rect end = Keyboard::frameInUserInfo(n.userInfo(), UIKeyboardFrameEndUserInfoKey);
            log.push_back(n.name().substr(10) + " " + std::to_string(static_cast<int>(end.origin.y)) + "+" +
                          std::to_string(static_cast<int>(end.size.height)));
        });
    auto first = std::make_shared<TextField>();
    auto second = std::make_shared<TextField>();
    second->setInputAccessoryView(std::make_shared<Toolbar>(Rect(0, 0, 390, 44)));
    auto step = [&](const std::function<void()>& action) {
        log.clear();
        action();
        log.push_back("|");
        clock->advance(Keyboard::kAnimationDuration);
        return log;
    };

    EXPECT_EQ(step([&] { ASSERT_TRUE(first->becomeFirstResponder()); }),
              (Log{"WillChangeFrameNotification 508+336", "WillShowNotification 508+336", "|",
                   "DidChangeFrameNotification 508+336", "DidShowNotification 508+336"}));
    EXPECT_TRUE(Keyboard::isVisible());
    // The focus moves on without the keyboard going down; the accessory bar makes it taller.
    EXPECT_EQ(step([&] { ASSERT_TRUE(second->becomeFirstResponder()); }),
              (Log{"WillChangeFrameNotification 464+380", "WillShowNotification 464+380", "|",
                   "DidChangeFrameNotification 464+380", "DidShowNotification 464+380"}));
    EXPECT_EQ(step([&] { ASSERT_TRUE(second->becomeFirstResponder()); }), (Log{"|"}));
    EXPECT_EQ(step([&] { ASSERT_TRUE(second->resignFirstResponder()); }),
              (Log{"WillChangeFrameNotification 844+380", "WillHideNotification 844+380", "|",
                   "DidChangeFrameNotification 844+380", "DidHideNotification 844+380"}));
    EXPECT_FALSE(Keyboard::isVisible());
    EXPECT_EQ(Keyboard::frame().origin.y, 844);
    EXPECT_EQ(step([&] { (void)second->resignFirstResponder(); }), (Log{"|"}));
    ns::RunLoop::main().removeAllForTesting();
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST(SearchBarTest, AppearanceGivesDefaultsThatEachBarMayOverride) {
    auto icon = Image::imageWithColor(Color::redColor());
    SearchBar::appearance()->setImage(icon, SearchBarIconSearch, ControlStateNormal);
    SearchBar::appearance()->setBarTintColor(Color::blueColor());
    auto plain = std::make_shared<SearchBar>();
    auto own = std::make_shared<SearchBar>();
    auto ownIcon = Image::imageWithColor(Color::greenColor());
    own->setImage(ownIcon, SearchBarIconSearch, ControlStateNormal);
    own->setBarTintColor(Color::whiteColor());
    EXPECT_EQ(plain->imageForSearchBarIcon(SearchBarIconSearch, ControlStateHighlighted), icon);
    EXPECT_EQ(plain->barTintColor(), Color::blueColor());
    EXPECT_EQ(own->imageForSearchBarIcon(SearchBarIconSearch, ControlStateNormal), ownIcon);
    EXPECT_EQ(own->barTintColor(), Color::whiteColor());
    EXPECT_EQ(plain->imageForSearchBarIcon(SearchBarIconClear, ControlStateNormal), nullptr);
    SearchBar::resetAppearanceForTesting();
    EXPECT_EQ(plain->imageForSearchBarIcon(SearchBarIconSearch, ControlStateNormal), nullptr);
}
