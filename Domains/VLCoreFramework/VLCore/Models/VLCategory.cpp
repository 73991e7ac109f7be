#include "VLCore/Models/VLCategory.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<VLCategory> VLCategory::makeBare() {
    auto category = std::make_shared<VLCategory>();
    category->name_.reset();
    return category;
}

std::shared_ptr<VLCategory> VLCategory::initWithID(std::optional<std::string> categoryId) {
    auto category = makeBare();
    category->categoryId_ = std::move(categoryId);
    return category;
}

std::shared_ptr<VLCategory> VLCategory::initWithDictionary(const ns::Value& dictionary) {
    auto category = makeBare();
    category->categoryId_ = VLDictionary::stringValueForKey(dictionary, "id");
    category->name_ = VLDictionary::stringValueForKey(dictionary, "name");
    return category;
}

std::shared_ptr<VLCategory> VLCategory::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    auto category = makeBare();
    category->categoryId_ = VLDictionary::stringValueForKey(dictionary, "id");
    return category;
}

std::string VLCategory::description() const {
    return ns::format("%@ categoryId: %@, name: %@", ns::Object::description(), categoryId_, name_);
}

void VLCategory::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(categoryId_, "id");
    coder.encodeString(name_, "name");
}

std::shared_ptr<VLCategory> VLCategory::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto category = makeBare();
    category->categoryId_ = coder.decodeStringForKey("id");
    category->name_ = coder.decodeStringForKey("name");
    return category;
}
