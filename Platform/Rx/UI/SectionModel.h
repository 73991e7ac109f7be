#pragma once
// One section of a sectioned list: what the section stands for and its items.

#include <vector>

namespace rx {

template <class Section, class Item> struct SectionModel {
    using ItemType = Item;

    Section model;
    std::vector<Item> items;
};

} // namespace rx
