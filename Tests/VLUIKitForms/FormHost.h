#pragma once
// A form screen for the tests: fields placed in a column in a key window, a form delegate that records
// what the fields report, and helpers to let animations finish.

#include "VLUIKit/Views/Form/Common/VLFormViewDelegate.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/TextFieldDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace forms_test {

// Records every report of the form fields and text fields, in order ("select", "update", "done", "next" ...).
class RecordingForm : public VLFormViewDelegate, public ui::TextFieldDelegate, public ns::Object {
public:
    void didSelectFormControlView(VLFormAnimatedTitleView&) override { log.push_back("select"); }
    std::optional<std::string> dateFormatForFormControlView(VLFormAnimatedTitleView&) override { return dateFormat; }
    void didUpdateValueForView(VLFormAnimatedTitleView&) override { log.push_back("update"); }
    void didResignFirstResponderByTappingDoneButtonInView(VLFormAnimatedTitleView&) override { log.push_back("done"); }
    void didSelectNextControl() override { log.push_back("next"); }
    void didSelectPreviousControl() override { log.push_back("previous"); }

    bool textFieldShouldBeginEditing(ui::TextField&) override {
        log.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(ui::TextField&) override { log.push_back("didBegin"); }
    void textFieldDidEndEditing(ui::TextField&) override { log.push_back("didEnd"); }
    bool shouldChangeCharactersInRange(ui::TextField&, ns::Range range, std::string_view replacement) override {
        changes.push_back({range, std::string(replacement)});
        return allowChange;
    }
    bool textFieldShouldReturn(ui::TextField&) override {
        log.push_back("return");
        return true;
    }

    [[nodiscard]] long count(std::string_view entry) const {
        return static_cast<long>(std::count(log.begin(), log.end(), entry));
    }

    struct Change {
        ns::Range range;
        std::string replacement;
    };
    std::vector<std::string> log;
    std::vector<Change> changes;
    bool allowBegin = true;
    bool allowChange = true;
    std::optional<std::string> dateFormat;
};

// The form: its views in a column, 16 points apart, 20 from the sides; each 50 high unless it sizes itself.
class FormScreen : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "FormScreen"; }
    void viewDidLoad() override;
    // Adds a view in the next place of the column; fixed height 50 when asked.
    void place(const std::shared_ptr<ui::View>& view, double height = 50);

private:
    double nextTop_ = 20;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets posted work and animation completions run, and lays the window out.
    void settle();

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<FormScreen> screen;
    std::shared_ptr<RecordingForm> form = std::make_shared<RecordingForm>();
};

} // namespace forms_test
