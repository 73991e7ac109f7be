#pragma once
// Keeps an observation alive: the observation ends when the token is destroyed or remove() is called.
// Move-only; a detached token leaves the observation in place for the life of the process.

#include <functional>
#include <utility>

namespace ns {

class ObserverToken {
public:
    ObserverToken() = default;
    explicit ObserverToken(std::function<void()> remover) : remover_(std::move(remover)) {}
    ObserverToken(ObserverToken&& other) noexcept : remover_(std::exchange(other.remover_, nullptr)) {}
    ObserverToken& operator=(ObserverToken&& other) noexcept {
        if (this != &other) {
            remove();
            remover_ = std::exchange(other.remover_, nullptr);
        }
        return *this;
    }
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;
    ~ObserverToken() { remove(); }

    void remove() {
        if (auto remover = std::exchange(remover_, nullptr)) {
            remover();
        }
    }
    // Gives up the token without ending the observation.
    void detach() { remover_ = nullptr; }
    [[nodiscard]] bool isActive() const { return static_cast<bool>(remover_); }

private:
    std::function<void()> remover_;
};

} // namespace ns
