// The newer event page, fed by the made-up event service without the network: the listings under the header
// and filter bar, the first row highlighted, and the filter bar's sort page.

#include "Gallery.h"

#include "EventPageSupport/EventPageSamples.h"

#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageFactory.h"
#include "Source/Controllers/EventPage2/VLEventPageHooks.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Testing/UITesting.h"

namespace {

std::shared_ptr<ui::ViewController> makePage(std::size_t listings) {
    VLUIKit::registerLibraryHooks();
    VLEventPage::registerLibraryHooks();
    VLEventPageAPIManager::setSharedInstanceForTesting(std::make_shared<eventpage::SampleAPIManager>(
        eventpage::SampleOptions{.listings = listings, .sloppedEvery = 7}));
    auto configuration = std::make_shared<VLEventPageConfiguration>();
    configuration->setHideQuantityPreselectPage(true);
    return VLEventPageFactory::eventPageViewControllerEmbeddedInNavControllerForEvent(eventpage::sampleEvent(),
                                                                                      configuration);
}

void loaded(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) {
    for (int i = 0; i < 4; ++i) {
        gallery::settle();
    }
}

gallery::Registrar page{{"velbrin-event-page", "Velbrin", [] { return makePage(40); }, loaded}};

gallery::Registrar sort{{"velbrin-event-page-sort", "Velbrin", [] { return makePage(40); },
                         [](const std::shared_ptr<ui::Window>& window, const std::shared_ptr<ui::ViewController>& vc) {
                             loaded(window, vc);
                             (void)ui::testing::tap("SortButton");
                             gallery::settle();
                         }}};

} // namespace
