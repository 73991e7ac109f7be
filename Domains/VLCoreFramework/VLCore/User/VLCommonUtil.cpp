#include "VLCore/User/VLCommonUtil.h"

#include "VLCore/User/VLUser.h"

bool VLCommonUtil::isVelbriner() {
    const auto user = VLUser::currentUser();
    if (!user->isLoggedIn()) {
        return false;
    }
    const auto email = user->email();
    return email && email->find(VLVelbrinEmailDomain) != std::string::npos;
}
