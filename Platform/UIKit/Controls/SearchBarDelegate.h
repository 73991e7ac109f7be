#pragma once
// What a search bar tells its delegate. Defaults allow everything.

#include "Foundation/Core/Range.h"

#include <string>
#include <string_view>

namespace ui {

class SearchBar;

class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;

    virtual bool searchBarShouldBeginEditing(SearchBar& searchBar) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar& searchBar) {}
    virtual bool searchBarShouldEndEditing(SearchBar& searchBar) { return true; }
    virtual void searchBarTextDidEndEditing(SearchBar& searchBar) {}
    virtual void textDidChange(SearchBar& searchBar, const std::string& searchText) {}
    // UTF-16 range; the bar applies the change only when this agrees.
    virtual bool shouldChangeTextInRange(SearchBar& searchBar, ns::Range range, std::string_view replacement) {
        return true;
    }
    virtual void searchBarSearchButtonClicked(SearchBar& searchBar) {}
    virtual void searchBarCancelButtonClicked(SearchBar& searchBar) {}
};

} // namespace ui
