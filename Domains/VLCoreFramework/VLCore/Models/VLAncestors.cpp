#include "VLCore/Models/VLAncestors.h"

#include "VLUtilities/Core/VLArray.h"
#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

template <class Make> std::shared_ptr<VLAncestors> VLAncestors::build(const ns::Value& dictionary, Make make) {
    auto ancestors = std::make_shared<VLAncestors>();
    Categories kept;
    if (const auto list = VLDictionary::arrayValueForKey(dictionary, "categories")) {
        for (const auto& element : list->elementRange()) {
            auto category = make(element);
            // "0" is the catalogue root, not a real category.
            if (category->categoryId() && *category->categoryId() != "0") {
                kept.push_back(std::move(category));
            }
        }
    }
    if (!kept.empty()) {
        ancestors->setCategories(std::move(kept));
    }
    return ancestors;
}

std::shared_ptr<VLAncestors> VLAncestors::initWithDictionary(const ns::Value& dictionary) {
    return build(dictionary, [](const ns::Value& element) { return VLCategory::initWithDictionary(element); });
}

std::shared_ptr<VLAncestors> VLAncestors::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    return build(dictionary,
                 [](const ns::Value& element) { return VLCategory::initWithDictionaryForSuggestion(element); });
}

void VLAncestors::setCategories(std::optional<Categories> categories) {
    if (!categories) {
        categories_.reset();
        return;
    }
    categories_ =
        VLArray::arrayByRemovingDuplicatesInArray(*categories, [](const std::shared_ptr<VLCategory>& category) {
            return category ? category->categoryId() : std::nullopt;
        });
}

std::string VLAncestors::description() const {
    std::string list;
    if (categories_) {
        for (const auto& category : *categories_) {
            list += "\n    " + (category ? category->description() : std::string("(null)"));
        }
    }
    return ns::format("%@ categories:%@", ns::Object::description(), categories_ ? list : std::string(" (null)"));
}

void VLAncestors::encodeWithCoder(ns::KeyedArchiver& coder) const {
    if (categories_) {
        coder.encodeObjects(*categories_, "categories");
    }
}

std::shared_ptr<VLAncestors> VLAncestors::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto ancestors = std::make_shared<VLAncestors>();
    ancestors->setCategories(coder.decodeArrayOfObjectsOfClass<VLCategory>("categories"));
    return ancestors;
}
