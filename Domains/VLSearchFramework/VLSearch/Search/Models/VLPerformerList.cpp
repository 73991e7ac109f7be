#include "VLSearch/Search/Models/VLPerformerList.h"

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLCategory.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

struct VLPerformerList::Fields {
    static constexpr auto all = std::tuple{
        VLModelFields::field(&VLPerformerList::totalFound_, {.key = "totalFound"}, VLModelFields::NotRead),
        VLModelFields::field(&VLPerformerList::performers_, {.key = "performers"}, VLModelFields::NotRead),
    };
};

namespace {

template <class Make>
std::shared_ptr<VLPerformerList> build(const ns::Value& results, std::string_view totalKey, std::string_view listKey,
                                       Make make) {
    auto list = std::make_shared<VLPerformerList>();
    if (const auto total = VLDictionary::numberValueForKeyPath(results, totalKey)) {
        list->setTotalFound(total->integerValue());
    }
    VLPerformerList::Performers performers;
    if (const auto array = VLDictionary::arrayValueForKey(results, listKey)) {
        for (const auto& element : array->elements()) {
            performers.push_back(make(element));
        }
    }
    list->setPerformers(std::move(performers));
    return list;
}

} // namespace

std::shared_ptr<VLPerformerList> VLPerformerList::initWithDictionaryForPerformerSearch(const ns::Value& results) {
    return build(results, "numFound", "performers",
                 [](const ns::Value& element) { return VLPerformer::initWithDictionary(element); });
}

std::shared_ptr<VLPerformerList> VLPerformerList::initWithDictionaryForRecommendations(const ns::Value& results) {
    return build(results, "totalCount", "groups",
                 [](const ns::Value& element) { return VLPerformer::initWithDictionaryForRecommendations(element); });
}

const VLPerformerList::Performers& VLPerformerList::performers() const {
    static const Performers none;
    return performers_ ? *performers_ : none;
}

void VLPerformerList::updatePerformersWithCategoryId(const std::string& categoryId) {
    for (const auto& performer : performers()) {
        if (!performer || performer->ancestors()) {
            continue;
        }
        auto category = VLCategory::initWithID(categoryId);
        auto ancestors = std::make_shared<VLAncestors>();
        ancestors->setCategories(VLAncestors::Categories{category});
        performer->setAncestors(std::move(ancestors));
    }
}

bool VLPerformerList::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLPerformerList::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

std::string VLPerformerList::description() const {
    std::string performers = "(";
    for (const auto& performer : this->performers()) {
        performers += ns::format("\n    %@", performer);
    }
    performers += "\n)";
    return ns::format("%@\n\ttotalFound = %@\n\tperformers = %@", ns::Object::description(), totalFound_, performers);
}

void VLPerformerList::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLPerformerList> VLPerformerList::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto list = std::make_shared<VLPerformerList>();
    VLModelFields::decodeFields(*list, coder, Fields::all);
    return list;
}
