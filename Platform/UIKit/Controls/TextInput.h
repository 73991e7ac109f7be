#pragma once
// What typing reaches: the text inputs (text field, text view) take inserted text and deletions while they
// are first responder. The window host sends key presses to the current first responder through this
// interface, and an observer hears when an input starts or stops editing (to show a keyboard).

#include <functional>
#include <string_view>

namespace ui {

class View;

enum KeyboardType : long {
    KeyboardTypeDefault = 0,
    KeyboardTypeASCIICapable = 1,
    KeyboardTypeNumbersAndPunctuation = 2,
    KeyboardTypeURL = 3,
    KeyboardTypeNumberPad = 4,
    KeyboardTypePhonePad = 5,
    KeyboardTypeNamePhonePad = 6,
    KeyboardTypeEmailAddress = 7,
    KeyboardTypeDecimalPad = 8,
    KeyboardTypeTwitter = 9,
    KeyboardTypeWebSearch = 10,
    KeyboardTypeASCIICapableNumberPad = 11,
};

enum ReturnKeyType : long {
    ReturnKeyDefault = 0,
    ReturnKeyGo,
    ReturnKeyGoogle,
    ReturnKeyJoin,
    ReturnKeyNext,
    ReturnKeyRoute,
    ReturnKeySearch,
    ReturnKeySend,
    ReturnKeyYahoo,
    ReturnKeyDone,
    ReturnKeyEmergencyCall,
    ReturnKeyContinue,
};

enum TextAutocapitalizationType : long {
    TextAutocapitalizationTypeNone = 0,
    TextAutocapitalizationTypeWords = 1,
    TextAutocapitalizationTypeSentences = 2,
    TextAutocapitalizationTypeAllCharacters = 3,
};

enum TextAutocorrectionType : long {
    TextAutocorrectionTypeDefault = 0,
    TextAutocorrectionTypeNo = 1,
    TextAutocorrectionTypeYes = 2,
};

enum TextSpellCheckingType : long {
    TextSpellCheckingTypeDefault = 0,
    TextSpellCheckingTypeNo = 1,
    TextSpellCheckingTypeYes = 2,
};

enum KeyboardAppearance : long {
    KeyboardAppearanceDefault = 0,
    KeyboardAppearanceDark = 1,
    KeyboardAppearanceLight = 2
};

class TextInput {
public:
    virtual ~TextInput() = default;

    [[nodiscard]] virtual bool hasText() const = 0;
    // Types `text` at the selection (a "\n" is the return key for single-line inputs).
    virtual void insertText(std::string_view text) = 0;
    // The backspace key: removes the selection, or the character before the caret.
    virtual void deleteBackward() = 0;

    using EditingObserver = std::function<void(View& input, bool editing)>;
    // One process-wide observer (the window's keyboard); null removes it.
    static void setEditingObserver(EditingObserver observer);
    static void notifyEditingChanged(View& input, bool editing);
};

} // namespace ui
