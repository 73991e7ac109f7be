// The start-up hooks beside the launch sequence: the monitoring client as the diagnostics library's error
// reporter, and the advisory currency's rate refresh. (The launch sequence calls none of them; they are there for it
// and any other caller.)

#include "Source/VLAppDelegate.h"

#include "Source/Features/AdvisoryCurrency/AdvisoryCurrency.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Diagnostics/ErrorReporter.h"
#include "Diagnostics/Logger.h"

namespace {

// The monitoring client as the reporter of handled errors; the agent records them only once started.
class MonitoringErrorReporter : public diag::ErrorReporter {
public:
    void logHandledError(const ns::ErrorPtr& error, const std::optional<ns::Value>& attributes) override {
        if (!VLTrackingNewRelicClient::isStarted()) {
            VL_LOG_DEBUG("Handled error not recorded: the monitoring agent has not started");
            return;
        }
        VLTrackingNewRelicClient::recordHandledError(error, attributes);
    }
};

} // namespace

void VLAppDelegate::setupDiagnostics() {
    diag::Logger::setErrorReporter(std::make_shared<MonitoringErrorReporter>());
}

void VLAppDelegate::initAdvisoryCurrency() {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    if (!configuration || !configuration->showAdvisoryCurrency()) {
        return;
    }
    if (CacheAdvisoryCurrencyStorage::shared()->getDefaultCurrency().empty()) {
        return;
    }
    GetCurrenciesUseCase().execute([](const std::vector<std::string>&) {
        DefaultCurrencyUseCase().set(CacheAdvisoryCurrencyStorage::shared()->getDefaultCurrency());
    });
}
