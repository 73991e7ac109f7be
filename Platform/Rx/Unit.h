#pragma once
// The element of streams that only say "something happened" (taps, completions turned into values).

namespace rx {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

} // namespace rx
