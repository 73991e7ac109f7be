// The UI kit's form fields, pickers and small views, in the states worth seeing.

#include "Gallery.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"
#include "VLUIKit/Views/Form/Picker/VLPhoneCountryCodePickerView.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormDatePickerTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormDoubleTextEntryTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormPhoneTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormTextEntryTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormValidationTextEntryTableViewCell.h"
#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"
#include "VLUIKit/Views/VLBubbleView.h"
#include "VLUIKit/Views/VLCheckbox.h"
#include "VLUIKit/Views/VLCurvedProgressView.h"
#include "VLUIKit/Views/VLDateTimeView.h"
#include "VLUIKit/Views/VLSectionHeaderView.h"
#include "VLUIKit/Views/VLThickSlider.h"
#include "VLUIKit/Views/VLToolBarNavigationView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "Foundation/Core/CurrentLocale.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Testing/UITesting.h"

#include <functional>

namespace {

// A screen whose views stand in a column under a heading; `build` fills it, `stage` (the registrar's)
// brings the fields into their states once the window shows.
class FormGalleryScreen : public ui::ViewController, public VLFormViewDelegate {
public:
    using Build = std::function<void(FormGalleryScreen&)>;
    FormGalleryScreen(std::string heading, Build build) : heading_(std::move(heading)), build_(std::move(build)) {}
    [[nodiscard]] std::string className() const override { return "FormGalleryScreen"; }

    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        auto title = std::make_shared<ui::Label>();
        title->setText(heading_);
        title->setFont(VLFont::boldVelBrinFontOfSize(24));
        title->setTextColor(VLColor::velbrinSlateColor());
        place(title, 30, 20);
        build_(*this);
    }

    // Puts the view below the last one, `inset` from each side.
    void place(const std::shared_ptr<ui::View>& item, double height, double inset = 0, double gap = 8) {
        auto root = view();
        root->addSubview(item);
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        ui::LayoutConstraint::activateConstraints({
            item->topAnchor().constraintEqualToAnchor(root->safeAreaLayoutGuide()->topAnchor(), top_ + gap),
            item->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), inset),
            item->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -inset),
            item->heightAnchor().constraintEqualToConstant(height),
        });
        top_ += gap + height;
    }
    std::optional<std::string> dateFormatForFormControlView(VLFormAnimatedTitleView&) override {
        return VLFormDatePickerTableViewCell::dateFormat();
    }

    std::vector<std::shared_ptr<ui::View>> views;

private:
    std::string heading_;
    Build build_;
    double top_ = 0;
};

template <class T> std::shared_ptr<T> viewAt(const std::shared_ptr<ui::ViewController>& screen, std::size_t index) {
    return std::dynamic_pointer_cast<T>(std::static_pointer_cast<FormGalleryScreen>(screen)->views.at(index));
}

std::shared_ptr<ui::ViewController> textFieldsScreen() {
    VLUIKit::registerLibraryHooks();
    return std::make_shared<FormGalleryScreen>("Seller details", [](FormGalleryScreen& screen) {
        const auto style = VLFormTextEntryView::defaultStyle();
        auto row = [&](std::optional<std::string> title, std::optional<std::string> sub) {
            auto cell = VLFormTextEntryTableViewCell::initWithTitle(std::move(title), style, {},
                                                                    ui::KeyboardTypeDefault, 6, 6, std::move(sub));
            screen.views.push_back(cell);
            return cell;
        };
        screen.place(row("First name", std::nullopt), 62);                // 0: empty
        screen.place(row("Last name", std::nullopt), 62);                 // 1: filled
        screen.place(row("Email", std::nullopt), 62);                     // 2: editing
        screen.place(row("Address line 2", std::string("Optional")), 80); // 3: empty, with sub text
        auto password = row("Password", std::nullopt);                    // 4: secret with the switch
        screen.place(password, 62);
        auto code = VLView::nibInstance<VLFormValidationTextEntryTableViewCell>(); // 5: an error shown
        code->textEntryView()->setTitleLabelText("Access code");
        code->setErrorText("Enter the 6-character access code from your e-mail");
        code->setValidator([](const std::string& text) { return text.size() == 6; });
        screen.views.push_back(code);
        screen.place(code, 110, 0, 0);
        auto phone = VLFormPhoneTableViewCell::initWithPhoneCode("+44", "Phone number", style, {},
                                                                 ui::KeyboardTypePhonePad, 6, 6); // 6
        screen.views.push_back(phone);
        screen.place(phone, 62);
        auto pair = VLFormDoubleTextEntryTableViewCell::initWithFirstTitle("City", "Postcode", style, {},
                                                                           ui::KeyboardTypeDefault, 6, 6); // 7
        screen.views.push_back(pair);
        screen.place(pair, 62);
    });
}

gallery::Registrar textFields{
    {"vluikit-forms-text-fields", "VLUIKit", textFieldsScreen,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& screen) {
         viewAt<VLFormTextEntryTableViewCell>(screen, 1)->textEntryView()->setText("Okafor");
         auto password = viewAt<VLFormTextEntryTableViewCell>(screen, 4)->textEntryView();
         password->textField()->setSecureTextEntry(true);
         password->setShowSecureSwitch(true);
         password->setText("tickets4all");
         auto phone = viewAt<VLFormPhoneTableViewCell>(screen, 6);
         phone->textEntryView()->setText("7911 123456");
         auto pair = viewAt<VLFormDoubleTextEntryTableViewCell>(screen, 7);
         pair->firstTextEntryView()->setText("Leeds");
         auto code = viewAt<VLFormValidationTextEntryTableViewCell>(screen, 5);
         code->becomeFirstResponder();
         ui::testing::typeText("AB1");
         code->textEntryView()->resignFirstResponder();
         // Last, the e-mail field editing, with an address that its rule does not accept yet.
         auto email = viewAt<VLFormTextEntryTableViewCell>(screen, 2)->textEntryView();
         email->setValidRule([](const std::string& text) { return text.find('@') != std::string::npos; });
         email->becomeFirstResponder();
         ui::testing::typeText("ann.okafor");
         email->setState(VLFormTextEntryStateEditing, false);
     }}};

std::shared_ptr<ui::ViewController> pickersScreen() {
    VLUIKit::registerLibraryHooks();
    return std::make_shared<FormGalleryScreen>("Attendee", [](FormGalleryScreen& screen) {
        const auto self = std::static_pointer_cast<FormGalleryScreen>(screen.shared_from_this());
        auto gender = VLFormPickerView::initWithTitle("Gender", VLFormPickerView::defaultStyle(),
                                                      {"Female", "Male", "Non-binary", "Prefer not to say"}, self,
                                                      false, true); // 0: idle, no value
        screen.views.push_back(gender);
        screen.place(gender, 50, 20, 12);
        auto country = VLFormPickerView::initWithTitle("Country of birth", VLFormPickerView::defaultStyle(),
                                                       {"Canada", "France", "Ireland", "Japan", "Mexico", "Spain"},
                                                       self, false, true); // 1: a value
        screen.views.push_back(country);
        screen.place(country, 50, 20, 12);
        auto locked = VLFormPickerView::initWithTitle("State", VLFormPickerView::defaultStyle(), {"Ontario"}, self,
                                                      false, false); // 2: locked
        screen.views.push_back(locked);
        screen.place(locked, 50, 20, 12);
        auto birth = VLFormDatePickerTableViewCell::initWithTitle("Date of birth", VLFormDatePickerView::defaultStyle(),
                                                                  ns::Date(315550800), ns::Date::now(), 6, 6); // 3
        screen.views.push_back(birth);
        screen.place(birth, 62, 0, 6);
        auto code = VLPhoneCountryCodePickerView::initWithTitle("Code", VLPhoneCountryCodePickerView::defaultStyle(),
                                                                {"+1", "+33", "+44", "+81"}, self, false, false); // 4
        screen.views.push_back(code);
        screen.place(code, 50, 20, 12);
        auto open = VLFormPickerView::initWithTitle(
            "Seat section", VLFormPickerView::defaultStyle(),
            {"Floor A", "Floor B", "Lower 104", "Lower 105", "Upper 210", "Upper 211", "Upper 212"}, self, true,
            false); // 5: open, its wheel below
        screen.views.push_back(open);
        screen.place(open, 50, 20, 12);
    });
}

gallery::Registrar pickers{
    {"vluikit-forms-pickers", "VLUIKit", pickersScreen,
     [](const std::shared_ptr<ui::Window>& window, const std::shared_ptr<ui::ViewController>& screen) {
         viewAt<VLFormPickerView>(screen, 1)->selectOptionWithText("Ireland");
         viewAt<VLFormPickerView>(screen, 2)->selectOptionWithText("Ontario");
         viewAt<VLFormPickerView>(screen, 2)->setUserInteractionEnabled(false);
         viewAt<VLFormDatePickerTableViewCell>(screen, 3)->datePickerView()->selectDate(
             ns::Date(315550800 + 86400 * 200));
         viewAt<VLPhoneCountryCodePickerView>(screen, 4)->selectOptionWithText("+44");
         auto open = viewAt<VLFormPickerView>(screen, 5);
         open->becomeFirstResponder();
         open->pickerView()->userSelectRow(3, 0);
         // The keyboard stand-in draws nothing: show the field's toolbar and wheel where the keyboard rises.
         auto toolbar = open->toolbarView();
         auto wheel = open->pickerView();
         const double height = window->bounds().size.height;
         wheel->setFrame({0, height - 250, window->bounds().size.width, 216});
         toolbar->setFrame({0, height - 294, window->bounds().size.width, 44});
         window->addSubview(wheel);
         window->addSubview(toolbar);
     }}};

std::shared_ptr<ui::ViewController> viewsScreen() {
    VLUIKit::registerLibraryHooks();
    return std::make_shared<FormGalleryScreen>("Your listing", [](FormGalleryScreen& screen) {
        auto header = VLSectionHeaderView::sectionHeaderViewWithLeftTitle("Upcoming events near Leeds", "24 results");
        screen.views.push_back(header); // 0
        screen.place(header, 30, 0, 12);
        auto gauge = std::make_shared<VLCurvedProgressView>();
        screen.views.push_back(gauge); // 1
        screen.place(gauge, 130, 80, 40);
        auto times = std::make_shared<ui::View>();
        screen.views.push_back(times); // 2
        screen.place(times, 60, 20, 20);
        auto bubble = std::make_shared<VLBubbleView>();
        bubble->setBackgroundColor(ui::Color::clearColor());
        screen.views.push_back(bubble); // 3
        screen.place(bubble, 56, 40, 24);
        auto slider = std::make_shared<VLThickSlider>();
        slider->setThickNess(8);
        slider->setMinimumTrackTintColor(VLColor::velbrinTealColor());
        slider->setMaximumTrackTintColor(VLColor::velbrinTealColor());
        slider->setValue(0.62);
        screen.views.push_back(slider); // 4
        screen.place(slider, 8, 40, 14);
        auto checkbox = std::make_shared<VLCheckbox>();
        screen.views.push_back(checkbox); // 5
        screen.place(checkbox, 24, 20, 24);
        auto toolbar = VLToolBarNavigationView::viewWithWidth(390);
        toolbar->setupWithNavigationButtons(true, true);
        screen.views.push_back(toolbar); // 6
        screen.place(toolbar, 44, 0, 24);
    });
}

gallery::Registrar views{
    {"vluikit-forms-views", "VLUIKit", viewsScreen,
     [](const std::shared_ptr<ui::Window>& window, const std::shared_ptr<ui::ViewController>& screen) {
         window->layoutWindowIfNeeded();
         auto gauge = viewAt<VLCurvedProgressView>(screen, 1);
         gauge->setupWithProgressColor(VLColor::velbrinPinkColor(), VLColor::velbrinGray50Color(), 15, 0);
         gauge->setProgress(0.6);
         gauge->progressLabel()->setTextColor(VLColor::velbrinSlateColor());
         // Two date-time views side by side: the date on top, and the time on top with the date hidden.
         auto times = viewAt<ui::View>(screen, 2);
         const double half = times->bounds().size.width / 2;
         auto onDate = std::make_shared<VLDateTimeView>(ui::Rect{0, 0, half, 60});
         onDate->setDate(ns::Date(1797564600), false, false);
         auto timeFirst = std::make_shared<VLDateTimeView>(ui::Rect{half, 0, half, 60});
         timeFirst->setShowTimeOnTop(true);
         timeFirst->setDate(ns::Date(1797564600), true, false);
         times->addSubview(onDate);
         times->addSubview(timeFirst);
         auto bubble = viewAt<VLBubbleView>(screen, 3);
         bubble->setTrianglePosition(40);
         bubble->setNeedsDisplay();
         auto message = std::make_shared<ui::Label>(ui::Rect{12, 8, bubble->bounds().size.width - 24, 28});
         message->setText("Priced to sell: similar seats go for $85");
         message->setFont(VLFont::mediumVelBrinFontOfSize(13));
         message->setTextColor(VLColor::velbrinSlateColor());
         bubble->addSubview(message);
         auto slider = viewAt<VLThickSlider>(screen, 4);
         slider->addMarkerWithPercentage(0.25, ui::Color::whiteColor(), 2);
         slider->addMarkerWithPercentage(0.75, ui::Color::whiteColor(), 2);
         viewAt<VLCheckbox>(screen, 5)->setOn(true);
         auto toolbar = viewAt<VLToolBarNavigationView>(screen, 6);
         toolbar->previousNavigationButtonEnabled(false);
     }}};

} // namespace
