#pragma once
// Groups layer changes. Implicit animations do not exist in this model (changes apply at once), so
// disableActions is recorded for code that reads it; the completion block runs on a later turn of the main
// run loop once the animations added inside the transaction have stopped.

#include <functional>

namespace ui {

class Transaction {
public:
    static void begin();
    static void commit();
    static void flush() {}
    [[nodiscard]] static bool disableActions();
    static void setDisableActions(bool disable);
    [[nodiscard]] static double animationDuration();
    static void setAnimationDuration(double duration);
    static void setCompletionBlock(std::function<void()> block);
    // Depth of nested begin() calls.
    [[nodiscard]] static int depth();
    // The longest animation added inside the current transaction (seconds), for the completion timing.
    static void noteAnimation(double seconds);
};

} // namespace ui
