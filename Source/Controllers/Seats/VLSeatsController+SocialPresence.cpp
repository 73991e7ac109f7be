#include "Source/Controllers/Seats/VLSeatsController.h"

#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceManager.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLogger.h"

#include "UIKit/Controllers/ActivityViewController.h"

void VLSeatsController::showSocialPresenceViews() {
    // A new sheet on every load: it never reloads its own friends.
    socialPresenceFriendsViewController_ = std::make_shared<VLSocialPresenceFriendsViewController>();
    if (!socialPresenceView_) {
        socialPresenceView_ = VLSocialPresenceView::initWithFrame({-50, 20, 40, 40});
        seatMapView_->addSubview(socialPresenceView_);
        socialPresenceView_->setDelegate(selfAs<VLSeatsController>());
        socialPresenceView_->animateRollingToPoint({20, 20});
    }
    socialPresenceView_->setEvent(event_);
}

void VLSeatsController::loadDataFromSocialBFN() {
    auto user = VLUser::currentUser();
    if (!user->isLoggedIn() || !event_ || !event_->eventId()) {
        showSocialPresenceViews();
        return;
    }
    std::weak_ptr<ns::Object> weak = weakSelf();
    (void)VLSocialPresenceManager::sharedInstance()->getSocialPresenceWithEventId(
        *event_->eventId(),
        [weak](const VLSocialPresenceManager::Result& result) {
            auto self = std::dynamic_pointer_cast<VLSeatsController>(weak.lock());
            if (!self) {
                return;
            }
            self->showSocialPresenceViews();
            const auto list = [&result](const char* key) {
                const auto it = result.find(key);
                return it == result.end() ? std::vector<VLFriendPtr>() : it->second;
            };
            auto sheet = self->socialPresenceFriendsViewController_;
            sheet->setGoingPeople(list("purchases"));
            VLFriendSet interested;
            interested.addObjectsFromArray(list("follows"));
            interested.addObjectsFromArray(list("views"));
            sheet->setInterestedPeople(interested);
            VLFriendSet everyone = interested;
            everyone.addObjectsFromArray(sheet->goingPeople());
            self->socialPresenceView_->setCountsDictionary(
                ns::Value::object({{"total", ns::Value(static_cast<long long>(everyone.count()))},
                                   {"interested", ns::Value(static_cast<long long>(interested.count()))},
                                   {"going", ns::Value(static_cast<long long>(sheet->goingPeople().size()))}}));
        },
        [weak](const VLNetworkErrorPtr& error) {
            auto self = std::dynamic_pointer_cast<VLSeatsController>(weak.lock());
            if (!self) {
                return;
            }
            self->showSocialPresenceViews();
            VL_LOG_INFO("Social presence failed to load: %@", error ? error->localizedDescription() : std::string());
        });
}

void VLSeatsController::onTapSocialPresenceViews() {
    auto sheet = socialPresenceFriendsViewController_;
    if (!sheet) {
        return;
    }
    sheet->setEvent(event_);
    sheet->setDelegate(selfAs<VLSeatsController>());
    auto root = view();
    sheet->view()->setFrame({0, 0, root->bounds().size.width, root->bounds().size.height});
    root->addSubview(sheet->view());
    addChildViewController(sheet);
}

void VLSeatsController::tapViewToCancel() {
    if (auto sheet = socialPresenceFriendsViewController_) {
        sheet->willMoveToParentViewController(nullptr);
        sheet->view()->removeFromSuperview();
        sheet->removeFromParentViewController();
    }
}

void VLSeatsController::tapShareButton() {
    std::vector<ns::Value> items;
    if (event_ && event_->webURI()) {
        items.emplace_back("https://www." + VLNetwork::productionDomain() + "/" + *event_->webURI());
    }
    present(std::make_shared<ui::ActivityViewController>(items), true);
}

void VLSeatsController::showSocialPresence() {
    loadDataFromSocialBFN();
}

void VLSeatsController::tapFacebookConnect() {
    if (socialPresenceView_) {
        socialPresenceView_->removeFromSuperview();
        socialPresenceView_.reset();
    }
}
