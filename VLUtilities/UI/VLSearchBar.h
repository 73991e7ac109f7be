#pragma once
// Search-bar looks of the design's search-bar category.

#include "UIKit/Controls/SearchBar.h"

namespace VLSearchBar {

// The dark look for slate headers: slate bar, grey field with white text and cursor, dark keyboard.
void setDarkMode(ui::SearchBar& searchBar);

} // namespace VLSearchBar
