#pragma once
// The texts an empty or error state of a screen shows.

#include <optional>
#include <string>

class EmptyStateRepresentable {
public:
    virtual ~EmptyStateRepresentable() = default;
    [[nodiscard]] virtual std::optional<std::string> title() const = 0;
    [[nodiscard]] virtual std::optional<std::string> subtitle() const = 0;
};

struct EmptyStateViewModel : EmptyStateRepresentable {
    EmptyStateViewModel(std::optional<std::string> title = std::nullopt,
                        std::optional<std::string> subtitle = std::nullopt)
        : titleText(std::move(title)), subtitleText(std::move(subtitle)) {}

    [[nodiscard]] std::optional<std::string> title() const override { return titleText; }
    [[nodiscard]] std::optional<std::string> subtitle() const override { return subtitleText; }

    std::optional<std::string> titleText;
    std::optional<std::string> subtitleText;
};
