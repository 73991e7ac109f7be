#include "VLCore/Models/VLCategory.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLCategory::Fields {
    static constexpr auto all = std::tuple{
        field(&VLCategory::categoryId_, {.key = "id"}),
        field(&VLCategory::name_, {.key = "name"}),
    };
};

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
    VLModelFields::readJSON(*category, Fields::all, dictionary);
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
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLCategory> VLCategory::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto category = makeBare();
    VLModelFields::decodeFields(*category, coder, Fields::all);
    return category;
}
