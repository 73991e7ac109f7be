#include "Source/Features/AdvisoryCurrency/AdvisoryCurrency.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLShared.h"

#include "HTTP/ResponseObject.h"

#include "Foundation/IO/UserDefaults.h"

CacheAdvisoryCurrencyStorage::CacheAdvisoryCurrencyStorage(std::shared_ptr<ns::UserDefaults> localStorage)
    : localStorage_(localStorage ? std::move(localStorage) : ns::UserDefaults::standardUserDefaults()) {}

std::shared_ptr<CacheAdvisoryCurrencyStorage> CacheAdvisoryCurrencyStorage::shared() {
    return vl::shared<CacheAdvisoryCurrencyStorage>();
}

void CacheAdvisoryCurrencyStorage::saveDefaultCurrency(const std::string& defaultCurrency) {
    localStorage_->setObject(ns::PropertyValue(defaultCurrency), kDefaultCurrencyKey);
    defaultCurrency_ = defaultCurrency;
}

std::string CacheAdvisoryCurrencyStorage::getDefaultCurrency() {
    if (defaultCurrency_.empty()) {
        if (auto stored = localStorage_->stringForKey(kDefaultCurrencyKey)) {
            defaultCurrency_ = *stored;
        }
    }
    return defaultCurrency_;
}

void CacheAdvisoryCurrencyStorage::resetDefaultCurrency() {
    localStorage_->removeObjectForKey(kDefaultCurrencyKey);
    defaultCurrency_.clear();
}

void CacheAdvisoryCurrencyStorage::saveCurrencyExchange(const CurrencyExchange& currencyExchange) {
    currencyExchanges_[currencyExchange.toCurrency] = currencyExchange;
}

std::optional<CurrencyExchange> CacheAdvisoryCurrencyStorage::getCurrencyExchange(const std::string& currency) const {
    const auto it = currencyExchanges_.find(currency);
    if (it == currencyExchanges_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void CacheAdvisoryCurrencyStorage::resetCurrencyExchangeList() {
    std::map<std::string, CurrencyExchange>().swap(currencyExchanges_);
}

void CacheAdvisoryCurrencyStorage::saveCurrencies(std::vector<std::string> currencies) {
    currencies_ = std::move(currencies);
}

CurrencyExchangeDataStore::CurrencyExchangeDataStore(std::shared_ptr<VLNetwork> network)
    : network_(network ? std::move(network) : VLNetwork::sharedInstance()) {}

void CurrencyExchangeDataStore::fetchCurrencyExchange(const CurrencyExchangeQuery& query,
                                                      std::function<void(const CurrencyExchange&)> completion,
                                                      std::function<void()> failure) {
    auto request = VLRequest::requestWithURL(VLURL::appUrlWithPath("fx/exchange/v1/daily"), VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setParameters(ns::Value::object({{"from", query.fromCurrency}, {"to", query.toCurrency}}));
    network_->makeRequest(
        request,
        [completion, failure](const http::ResponseObject& response) {
            // The record must hold its five keys with their types; anything else is a failed request.
            const ns::Value* json = response.json();
            const auto isString = [&](const char* key) { return json->contains(key) && (*json)[key].isString(); };
            if (!json || !json->isObject() || !isString("id") || !isString("from") || !isString("to") ||
                !isString("date") || !json->contains("amount") || !(*json)["amount"].isNumber()) {
                if (failure) {
                    failure();
                }
                return;
            }
            if (completion) {
                completion(CurrencyExchange{(*json)["from"].stringValue(), (*json)["to"].stringValue(),
                                            static_cast<float>((*json)["amount"].doubleValue())});
            }
        },
        [failure](const VLNetworkErrorPtr&) {
            if (failure) {
                failure();
            }
        });
}

GetCurrenciesUseCase::GetCurrenciesUseCase(std::shared_ptr<VLI18nConfiguration> repository,
                                           std::shared_ptr<AdvisoryCurrencyStorage> cache)
    : repository_(repository ? std::move(repository)
                             : VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()),
      cache_(cache ? std::move(cache) : CacheAdvisoryCurrencyStorage::shared()) {}

void GetCurrenciesUseCase::execute(const std::function<void(const std::vector<std::string>&)>& completion) {
    if (cache_->getCurrencies().empty() && repository_) {
        cache_->saveCurrencies(repository_->advisoryCurrencyCurrencies().value_or(std::vector<std::string>{}));
    }
    if (completion) {
        completion(cache_->getCurrencies());
    }
}

DefaultCurrencyUseCase::DefaultCurrencyUseCase(std::shared_ptr<CurrencyExchangeRepository> currencyExchangeRepository,
                                               std::shared_ptr<AdvisoryCurrencyStorage> advisoryCurrencyStorage)
    : repository_(currencyExchangeRepository ? std::move(currencyExchangeRepository)
                                             : std::make_shared<CurrencyExchangeDataStore>()),
      cache_(advisoryCurrencyStorage ? std::move(advisoryCurrencyStorage) : CacheAdvisoryCurrencyStorage::shared()) {}

void DefaultCurrencyUseCase::set(const std::string& currencyCode, std::function<void(bool)> completion) {
    if (currencyCode.empty()) {
        return;
    }
    cache_->saveDefaultCurrency(currencyCode);
    cache_->resetCurrencyExchangeList();
    const auto currencies = cache_->getCurrencies();
    struct Counts {
        std::size_t successes = 0;
        std::size_t failures = 0;
    };
    auto counts = std::make_shared<Counts>();
    // The chosen code is one of the offered ones, so one request fewer than the list's length.
    const std::size_t expected = currencies.empty() ? 0 : currencies.size() - 1;
    auto cache = cache_;
    for (const auto& code : currencies) {
        if (code == currencyCode) {
            continue;
        }
        repository_->fetchCurrencyExchange(
            CurrencyExchangeQuery{currencyCode, code},
            [cache, counts, expected, completion](const CurrencyExchange& rate) {
                cache->saveCurrencyExchange(rate);
                ++counts->successes;
                if (counts->successes + counts->failures == expected && completion) {
                    completion(counts->successes == expected);
                }
            },
            [counts, expected, completion] {
                ++counts->failures;
                if (counts->successes + counts->failures == expected && completion) {
                    completion(false);
                }
            });
    }
}
