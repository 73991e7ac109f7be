#pragma once
// What every base screen can do about places and purchases the web site serves instead of the app: check
// the chosen location's country against the served ones, offer a pop-up that continues on the web, open a
// web address in the in-app browser, and close the screen or the pop-up when the browser closes. The state
// (last pop-up, its content, the user's choice) is kept with the screen and released with it.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include <memory>
#include <optional>
#include <string>

class VLPopupView;
class VLEventPageRedirectionViewController;
namespace sf {
class SafariViewController;
}

namespace RedirectionPopUp {

void checkIfRedirectToInternational(VLBaseViewController& screen);
void showRedirectToWebAlertWithTitle(VLBaseViewController& screen, const std::string& title,
                                     const std::optional<std::string>& message, const std::optional<std::string>& url);
// True when the in-app browser was presented on the address; false when it cannot be opened.
bool redirectToWeb(VLBaseViewController& screen, const std::string& url);

// The pop-up content's buttons and the browser's close.
void didTapContinueButton(VLBaseViewController& screen);
void didTapCancelButton(VLBaseViewController& screen);
void safariViewControllerDidFinish(VLBaseViewController& screen);

[[nodiscard]] bool userDidSelectContinue(VLBaseViewController& screen);
void setUserDidSelectContinue(VLBaseViewController& screen, bool selected);
[[nodiscard]] std::shared_ptr<VLPopupView> eventRedirectionPopUp(VLBaseViewController& screen);
void setEventRedirectionPopUp(VLBaseViewController& screen, std::shared_ptr<VLPopupView> popUp);
[[nodiscard]] std::shared_ptr<VLEventPageRedirectionViewController>
eventRedirectionController(VLBaseViewController& screen);
void setEventRedirectionController(VLBaseViewController& screen,
                                   std::shared_ptr<VLEventPageRedirectionViewController> controller);

} // namespace RedirectionPopUp
