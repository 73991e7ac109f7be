#pragma once
// The form under which caseless comparison sees a text, for hashing values that compare that way.

#include <string>
#include <string_view>

namespace ns::text {

// Two texts have the same key exactly when isEqualIgnoringCase holds for them (full case folding of the
// canonical decomposition, so "Straße" and "STRASSE" share one).
[[nodiscard]] std::u16string caseInsensitiveKey(std::string_view text);

} // namespace ns::text
