#include "UIKit/Controls/SearchBar.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"

#include <algorithm>

namespace ui {

// Relays the field's delegate questions to the bar's delegate.
class SearchBar::FieldDelegate : public TextFieldDelegate {
public:
    explicit FieldDelegate(SearchBar& bar) : bar_(bar) {}

    bool textFieldShouldBeginEditing(TextField&) override {
        auto d = bar_.delegate();
        return !d || d->searchBarShouldBeginEditing(bar_);
    }
    void textFieldDidBeginEditing(TextField&) override {
        if (auto d = bar_.delegate()) {
            d->searchBarTextDidBeginEditing(bar_);
        }
    }
    bool textFieldShouldEndEditing(TextField&) override {
        auto d = bar_.delegate();
        return !d || d->searchBarShouldEndEditing(bar_);
    }
    void textFieldDidEndEditing(TextField&) override {
        if (auto d = bar_.delegate()) {
            d->searchBarTextDidEndEditing(bar_);
        }
    }
    bool shouldChangeCharactersInRange(TextField&, ns::Range range, std::string_view replacement) override {
        auto d = bar_.delegate();
        return !d || d->shouldChangeTextInRange(bar_, range, replacement);
    }
    bool textFieldShouldReturn(TextField&) override {
        if (auto d = bar_.delegate()) {
            d->searchBarSearchButtonClicked(bar_);
        }
        return true;
    }

private:
    SearchBar& bar_;
};

SearchBar::SearchBar() : SearchBar(Rect::zero()) {}

SearchBar::SearchBar(const Rect& frame) : View(frame) {
    setUp();
}

SearchBar::~SearchBar() = default;

void SearchBar::setUp() {
    field_ = std::make_shared<TextField>();
    field_->setBorderStyle(TextBorderStyleRoundedRect);
    field_->setReturnKeyType(ReturnKeySearch);
    field_->setClearButtonMode(TextFieldViewModeWhileEditing);
    fieldDelegate_ = std::make_shared<FieldDelegate>(*this);
    field_->setDelegate(fieldDelegate_);
    field_->addTarget(
        {},
        [this](Control&) {
            if (auto d = delegate()) {
                d->textDidChange(*this, field_->text());
            }
        },
        ControlEventEditingChanged);
    addSubview(field_);

    cancelButton_ = Button::buttonWithType(ButtonTypeSystem);
    cancelButton_->setTitle("Cancel", ControlStateNormal);
    cancelButton_->setHidden(true);
    cancelButton_->addTarget(
        {}, [this](Control&) { cancelButtonTapped(); }, ControlEventTouchUpInside);
    addSubview(cancelButton_);
}

const std::string& SearchBar::text() const {
    return field_->text();
}

void SearchBar::setText(std::string_view text) {
    field_->setText(text);
}

const std::optional<std::string>& SearchBar::placeholder() const {
    return field_->placeholder();
}

void SearchBar::setPlaceholder(std::optional<std::string> placeholder) {
    field_->setPlaceholder(std::move(placeholder));
}

void SearchBar::setShowsCancelButton(bool shows, bool) {
    showsCancelButton_ = shows;
    cancelButton_->setHidden(!shows);
    setNeedsLayout();
}

void SearchBar::setImage(std::shared_ptr<Image> image, SearchBarIcon icon, ControlState state) {
    icons_[{icon, state}] = std::move(image);
    setNeedsDisplay();
}

namespace {
std::shared_ptr<SearchBar>& appearanceSlot() {
    static std::shared_ptr<SearchBar> proxy;
    return proxy;
}
} // namespace

std::shared_ptr<SearchBar> SearchBar::appearance() {
    ns::enlistSharedState<&SearchBar::resetAppearanceForTesting>("ui::SearchBar::appearance");
    if (!appearanceSlot()) {
        appearanceSlot() = std::make_shared<SearchBar>();
    }
    return appearanceSlot();
}

void SearchBar::resetAppearanceForTesting() {
    appearanceSlot().reset();
}

const std::optional<Color>& SearchBar::barTintColor() const {
    const auto& proxy = appearanceSlot();
    return barTintColor_ || !proxy || proxy.get() == this ? barTintColor_ : proxy->barTintColor_;
}

std::shared_ptr<Image> SearchBar::imageForSearchBarIcon(SearchBarIcon icon, ControlState state) const {
    if (auto it = icons_.find({icon, state}); it != icons_.end()) {
        return it->second;
    }
    if (auto it = icons_.find({icon, ControlStateNormal}); it != icons_.end()) {
        return it->second;
    }
    const auto& proxy = appearanceSlot();
    return proxy && proxy.get() != this ? proxy->imageForSearchBarIcon(icon, state) : nullptr;
}

void SearchBar::cancelButtonTapped() {
    if (auto d = delegate()) {
        d->searchBarCancelButtonClicked(*this);
    }
}

Size SearchBar::intrinsicContentSize() const {
    return {ViewNoIntrinsicMetric, kHeight};
}

void SearchBar::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    double right = b.size.width - 8;
    if (showsCancelButton_) {
        const Size s = cancelButton_->intrinsicContentSize();
        cancelButton_->setFrame({right - s.width, (b.size.height - s.height) / 2, s.width, s.height});
        right -= s.width + 8;
    }
    field_->setFrame({8, (b.size.height - 36) / 2, std::max(0.0, right - 8), 36});
}

} // namespace ui
