#pragma once
// Result of an ordering comparison, with the platform's constant names.

namespace ns {

enum ComparisonResult : long { NSOrderedAscending = -1, NSOrderedSame = 0, NSOrderedDescending = 1 };

// Orders two values that have operator<.
template <class T> [[nodiscard]] constexpr ComparisonResult compareValues(const T& a, const T& b) {
    if (a < b) {
        return NSOrderedAscending;
    }
    if (b < a) {
        return NSOrderedDescending;
    }
    return NSOrderedSame;
}

} // namespace ns
