#pragma once
// What an experiment or flag key turned out to be, with its answer: a feature flag and whether it is on,
// or an experiment and the variation key answered (none when the answer was empty).

#include <optional>
#include <string>
#include <variant>

struct Experiment {
    struct FeatureFlag {
        bool enabled = false;
        bool operator==(const FeatureFlag&) const = default;
    };
    struct Variant {
        std::optional<std::string> variantKey;
        bool operator==(const Variant&) const = default;
    };
    // In this order: featureFlag, variant.
    using ExperimentType = std::variant<FeatureFlag, Variant>;

    std::string key;
    ExperimentType type;

    [[nodiscard]] static ExperimentType featureFlag(bool enabled) { return FeatureFlag{enabled}; }
    [[nodiscard]] static ExperimentType variant(std::optional<std::string> variantKey) {
        return Variant{std::move(variantKey)};
    }

    [[nodiscard]] std::optional<std::string> variantKey() const {
        const auto* v = std::get_if<Variant>(&type);
        return v ? v->variantKey : std::nullopt;
    }
    [[nodiscard]] bool isVariantType() const { return std::holds_alternative<Variant>(type); }
    [[nodiscard]] bool isFeatureEnabled() const {
        const auto* f = std::get_if<FeatureFlag>(&type);
        return f && f->enabled;
    }
    [[nodiscard]] bool isFeatureFlagType() const { return std::holds_alternative<FeatureFlag>(type); }

    bool operator==(const Experiment&) const = default;
};
