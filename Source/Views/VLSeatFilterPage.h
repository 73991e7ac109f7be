#pragma once
// Geometry shared by the check-box rows of the seats screen's filter page.

// Width of the seats screen's filter page on a tablet.
inline constexpr double VLSeatFilterPageWidthForPad = 500;

namespace VLSeatFilterPage {
// A check-box row is 40 points narrower than the page: the tablet page's width there, the screen's on a
// phone.
[[nodiscard]] double checkBoxButtonWidth();
} // namespace VLSeatFilterPage
