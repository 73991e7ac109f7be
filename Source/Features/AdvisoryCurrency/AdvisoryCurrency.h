#pragma once
// The advisory (display) currency: the buyer's chosen currency kept on the device, the currencies the
// regional configuration offers, and the daily rates from the chosen currency to every other offered one.
// What the start-up refresh needs of it: the storage, the offered list and the rate refresh.

#include "Foundation/Core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class UserDefaults;
}
class VLI18nConfiguration;
class VLNetwork;

struct CurrencyExchangeQuery {
    std::string fromCurrency;
    std::string toCurrency;
    bool operator==(const CurrencyExchangeQuery&) const = default;
};

struct CurrencyExchange {
    std::string fromCurrency;
    std::string toCurrency;
    float amount = 0; // units of toCurrency for one unit of fromCurrency
    bool operator==(const CurrencyExchange&) const = default;
};

class AdvisoryCurrencyStorage {
public:
    virtual ~AdvisoryCurrencyStorage() = default;
    virtual void saveDefaultCurrency(const std::string& defaultCurrency) = 0;
    // Empty when none is chosen.
    [[nodiscard]] virtual std::string getDefaultCurrency() = 0;
    virtual void resetDefaultCurrency() = 0;
    virtual void saveCurrencyExchange(const CurrencyExchange& currencyExchange) = 0;
    [[nodiscard]] virtual std::optional<CurrencyExchange> getCurrencyExchange(const std::string& currency) const = 0;
    virtual void resetCurrencyExchangeList() = 0;
    virtual void saveCurrencies(std::vector<std::string> currencies) = 0;
    [[nodiscard]] virtual std::vector<std::string> getCurrencies() const = 0;
};

// Only the chosen code outlives the process (user defaults "DEFAULT_CURRENCY"); list and rates are memory.
class CacheAdvisoryCurrencyStorage : public ns::Object, public AdvisoryCurrencyStorage {
public:
    inline static const std::string kDefaultCurrencyKey = "DEFAULT_CURRENCY";

    explicit CacheAdvisoryCurrencyStorage(std::shared_ptr<ns::UserDefaults> localStorage = nullptr);
    [[nodiscard]] static std::shared_ptr<CacheAdvisoryCurrencyStorage> shared();
    [[nodiscard]] std::string className() const override { return "CacheAdvisoryCurrencyStorage"; }

    void saveDefaultCurrency(const std::string& defaultCurrency) override;
    [[nodiscard]] std::string getDefaultCurrency() override;
    void resetDefaultCurrency() override;
    void saveCurrencyExchange(const CurrencyExchange& currencyExchange) override;
    [[nodiscard]] std::optional<CurrencyExchange> getCurrencyExchange(const std::string& currency) const override;
    void resetCurrencyExchangeList() override;
    void saveCurrencies(std::vector<std::string> currencies) override;
    [[nodiscard]] std::vector<std::string> getCurrencies() const override { return currencies_; }

private:
    std::shared_ptr<ns::UserDefaults> localStorage_;
    std::string defaultCurrency_;
    std::vector<std::string> currencies_;
    std::map<std::string, CurrencyExchange> currencyExchanges_;
};

class CurrencyExchangeRepository {
public:
    virtual ~CurrencyExchangeRepository() = default;
    // Exactly one of the two is called, once.
    virtual void fetchCurrencyExchange(const CurrencyExchangeQuery& query,
                                       std::function<void(const CurrencyExchange&)> completion,
                                       std::function<void()> failure) = 0;
};

// GET "fx/exchange/v1/daily" on the application host with "from" and "to", under the application token.
class CurrencyExchangeDataStore : public CurrencyExchangeRepository {
public:
    explicit CurrencyExchangeDataStore(std::shared_ptr<VLNetwork> network = nullptr);
    void fetchCurrencyExchange(const CurrencyExchangeQuery& query,
                               std::function<void(const CurrencyExchange&)> completion,
                               std::function<void()> failure) override;

private:
    std::shared_ptr<VLNetwork> network_;
};

class GetCurrenciesUseCase {
public:
    explicit GetCurrenciesUseCase(std::shared_ptr<VLI18nConfiguration> repository = nullptr,
                                  std::shared_ptr<AdvisoryCurrencyStorage> cache = nullptr);
    // Calls back once, before returning: the stored list, filled from the configuration when empty.
    void execute(const std::function<void(const std::vector<std::string>&)>& completion);

private:
    std::shared_ptr<VLI18nConfiguration> repository_;
    std::shared_ptr<AdvisoryCurrencyStorage> cache_;
};

class DefaultCurrencyUseCase {
public:
    explicit DefaultCurrencyUseCase(std::shared_ptr<CurrencyExchangeRepository> currencyExchangeRepository = nullptr,
                                    std::shared_ptr<AdvisoryCurrencyStorage> advisoryCurrencyStorage = nullptr);
    // Stores the code, drops the old rates and fetches a rate to every other offered currency; the
    // completion hears once all requests ended whether all succeeded. An empty code changes nothing.
    void set(const std::string& currencyCode, std::function<void(bool)> completion = nullptr);
    [[nodiscard]] std::string get() { return cache_->getDefaultCurrency(); }
    void reset() { cache_->resetDefaultCurrency(); }

private:
    std::shared_ptr<CurrencyExchangeRepository> repository_;
    std::shared_ptr<AdvisoryCurrencyStorage> cache_;
};
