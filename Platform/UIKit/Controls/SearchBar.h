#pragma once
// A search field with an optional cancel button. Its text field does the editing; the bar turns the field's
// events into the search-bar delegate's calls (text changes, search and cancel buttons).

#include "UIKit/Controls/SearchBarDelegate.h"
#include "UIKit/Controls/TextField.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Button;
class Image;

enum SearchBarStyle : long { SearchBarStyleDefault = 0, SearchBarStyleProminent = 1, SearchBarStyleMinimal = 2 };
enum SearchBarIcon : long { SearchBarIconSearch = 0, SearchBarIconClear = 1, SearchBarIconBookmark = 2 };

class SearchBar : public View {
public:
    SearchBar();
    explicit SearchBar(const Rect& frame);
    ~SearchBar() override;

    [[nodiscard]] std::string className() const override { return "UISearchBar"; }

    // Values set on it are what every search bar shows where it sets none of its own (icons and bar tint).
    [[nodiscard]] static std::shared_ptr<SearchBar> appearance();
    static void resetAppearanceForTesting();

    [[nodiscard]] std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }

    [[nodiscard]] const std::string& text() const;
    // From code: sends nothing.
    void setText(std::string_view text);
    [[nodiscard]] const std::optional<std::string>& placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    [[nodiscard]] const std::optional<std::string>& prompt() const { return prompt_; }
    void setPrompt(std::optional<std::string> prompt) { prompt_ = std::move(prompt); }
    [[nodiscard]] bool showsCancelButton() const { return showsCancelButton_; }
    void setShowsCancelButton(bool shows, bool animated = false);
    [[nodiscard]] SearchBarStyle searchBarStyle() const { return style_; }
    void setSearchBarStyle(SearchBarStyle style) { style_ = style; }
    [[nodiscard]] const std::optional<Color>& barTintColor() const;
    void setBarTintColor(std::optional<Color> color) { barTintColor_ = std::move(color); }
    void setImage(std::shared_ptr<Image> image, SearchBarIcon icon, ControlState state);
    [[nodiscard]] std::shared_ptr<Image> imageForSearchBarIcon(SearchBarIcon icon, ControlState state) const;

    // The field inside the bar (the platform's searchTextField).
    [[nodiscard]] const std::shared_ptr<TextField>& searchTextField() const { return field_; }
    [[nodiscard]] const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }

    bool becomeFirstResponder() override { return field_->becomeFirstResponder(); }
    bool resignFirstResponder() override { return field_->resignFirstResponder(); }
    [[nodiscard]] bool isFirstResponder() const override { return field_->isFirstResponder(); }

    // What a tap on the cancel button does.
    void cancelButtonTapped();

    static constexpr double kHeight = 56;
    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size size) const override { return {size.width, kHeight}; }
    void layoutSubviews() override;

private:
    class FieldDelegate;
    void setUp();

    std::weak_ptr<SearchBarDelegate> delegate_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Button> cancelButton_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    std::optional<std::string> prompt_;
    bool showsCancelButton_ = false;
    SearchBarStyle style_ = SearchBarStyleDefault;
    std::optional<Color> barTintColor_;
    std::map<std::pair<long, unsigned long>, std::shared_ptr<Image>> icons_;
};

} // namespace ui
