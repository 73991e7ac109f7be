#pragma once
// One page of a performer search, a recommended-groupings answer or a client-side join of performers by
// id: the performers in answer (or join) order and the total the server found (or the number joined).

#include "VLCore/Models/VLPerformer.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

class VLPerformerList : public ns::Object, public ns::Coding {
public:
    using Performers = std::vector<std::shared_ptr<VLPerformer>>;

    VLPerformerList() = default;
    // The "results" of a performer search: "performers" and "numFound".
    [[nodiscard]] static std::shared_ptr<VLPerformerList>
    initWithDictionaryForPerformerSearch(const ns::Value& results);
    // The "results" of a grouping recommendation: "groups" (recommendation shape) and "totalCount".
    [[nodiscard]] static std::shared_ptr<VLPerformerList>
    initWithDictionaryForRecommendations(const ns::Value& results);

    // nullopt when the answer had no number.
    [[nodiscard]] const std::optional<long long>& totalFound() const { return totalFound_; }
    void setTotalFound(std::optional<long long> v) { totalFound_ = v; }
    [[nodiscard]] const Performers& performers() const;
    void setPerformers(Performers v) { performers_ = std::move(v); }

    // Performers without an ancestors record get one holding just that category; the others keep theirs.
    void updatePerformersWithCategoryId(const std::string& categoryId);

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    [[nodiscard]] std::string className() const override { return "VLPerformerList"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLPerformerList> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<long long> totalFound_;
    std::optional<Performers> performers_;
};
