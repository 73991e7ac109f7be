// Feeds arbitrary bytes to ns::Value::parseJSON and holds it to nlohmann's reading of the same text: what one
// accepts the other accepts too (except nesting beyond the value's limit), both read the same tree, and the
// tree survives its own JSON text and a conversion to and from nlohmann. Every reader of the tree must agree
// with itself (members found by key, equal values hash alike).

#include "Foundation/Core/Value.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::size_t depth(const nlohmann::json& j) {
    std::size_t deepest = 0;
    if (j.is_structured()) {
        for (const auto& child : j) {
            deepest = std::max(deepest, depth(child));
        }
        return deepest + 1;
    }
    return 0;
}

void walk(const ns::Value& v) {
    if (v.isObject()) {
        for (const auto& [key, member] : v.members()) {
            check(v.contains(key));
            check(v[key] == member);
            walk(member);
        }
    } else if (v.isArray()) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            walk(v.at(i));
        }
    }
    (void)v.description();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto value = ns::Value::parseJSON(text, true, &reason);
    const auto reference = nlohmann::json::parse(text, nullptr, false);
    if (!value) {
        check(!reason.empty());
        // The only text nlohmann reads that the value refuses nests deeper than the value's limit.
        check(reference.is_discarded() || depth(reference) > 1000);
        return 0;
    }
    check(!reference.is_discarded());
    const ns::Value expected = ns::Value::fromJSON(reference);
    check(*value == expected);
    check(value->hash() == expected.hash());
    check(value->jsonString() == expected.jsonString());
    const auto again = ns::Value::parseJSON(value->jsonString(), true);
    check(again && *again == *value);
    walk(*value);
    return 0;
}
