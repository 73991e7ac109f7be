#include "VLUtilities/UI/VLSearchBar.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/TextField.h"

namespace VLSearchBar {

void setDarkMode(ui::SearchBar& searchBar) {
    searchBar.setSearchBarStyle(ui::SearchBarStyleMinimal);
    searchBar.setBarTintColor(VLColor::velbrinSlateColor());
    searchBar.setBackgroundColor(VLColor::velbrinSlateColor());
    searchBar.setTintColor(VLColor::velbrinWhiteColor());
    if (const auto& field = searchBar.searchTextField()) {
        field->setBackgroundColor(VLColor::velbrinGray70Color());
        field->setTextColor(VLColor::velbrinWhiteColor());
        field->setTintColor(VLColor::velbrinWhiteColor());
        field->setFont(VLFont::velBrinFontOfSize(15));
        field->setKeyboardAppearance(ui::KeyboardAppearanceDark);
    }
}

} // namespace VLSearchBar
