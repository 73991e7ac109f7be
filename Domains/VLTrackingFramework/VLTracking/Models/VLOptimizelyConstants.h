#pragma once
// The experiments' exported names: the re-read notification, the datafile fetch interval, and the
// experiments the event page runs (key, id, variations, and the name its variation is cached under).

#include <string>

// Posted (no object, no user info) when a tester override changed; the experiment data stores re-read.
inline const std::string VLABTestConfigDidUpdateNotification = "VLABTestConfigDidUpdateNotification";
inline constexpr double VLOptimizelyDatafileFetchInterval = 30.0;

// Filter forward. The variation names lack the "d" of Forward, as they always have.
inline const std::string VLFilterForwardABTestKey = "GCG-153-Filter-forward-event-page";
inline const std::string VLFilterForwardABTestId = "12115538575";
inline const std::string VLFilterForwarABTestControlVariation = "original_filter_forward";
inline const std::string VLFilterForwarABTestTestVariationA = "enable_filter_forward_a";
inline const std::string VLFilterForwarABTestTestVariationB = "enable_filter_forward_b";
inline const std::string VLFilterForwardABTestVariantKey = "VLFilterForwardABTestVariantKey";

// Price currency sign.
inline const std::string VLEventPageListingPriceDollarDisplayABTestKey = "GCG-1093-dollar-symbol";
inline const std::string VLEventPageListingPriceDollarDisplayABTestId = "16246130045";
inline const std::string VLEventPageListingPriceDollarDisplayABTestControl = "control";
inline const std::string VLEventPageListingPriceDollarDisplayABTest1SmallDollarSign = "1_smalldollarsign";
inline const std::string VLEventPageListingPriceDollarDisplayABTest2NoDollarSign = "2_nodollarsign";
inline const std::string VLEventPageListingPriceDollarDisplayABTest3SmallerFont = "3_smallerfont";
inline const std::string VLEventPageListingPriceDollarDisplayABTest4LighterWeight = "4_lighterweight";
inline const std::string VLEventPageListingPriceDollarDisplayABTestVariantKey =
    "VLEventPageListingPriceDollarDisplayABTestVariantKey";

// Vector seat map.
inline const std::string VLEventPageMapboxSeatMapABTestKey = "mapz-570-seatmaps_mapboxsectionsios";
inline const std::string VLEventPageMapboxSeatMapABTestId = "19418100695";
inline const std::string VLEventPageMapboxSeatMapABTestControl = "seatmaps_control";
inline const std::string VLEventPageMapboxSeatMapABTestSeatmapsMapboxVariant = "seatmaps_mapbox_variant";
inline const std::string VLEventPageMapboxSeatMapABTestVariantKey = "VLEventPageMapboxSeatMapABTestVariantKey";

// Personalised rank (asked directly).
inline const std::string VLEventPageListingPRankABTestKey = "GCG-1273-iOS-Personzlized-Rank-Model-Test";
inline const std::string VLEventPageListingPRankABTestId = "17063641217";
inline const std::string VLEventPageListingPRankABTestControl = "control";
inline const std::string VLEventPageListingPRankABTest1Personalized = "personalized_1";

// View-all-tickets button (asked directly).
inline const std::string VLViewAllTicketsCTAABTestKey = "GCG-1387-view_all_tickets_cta";
inline const std::string VLViewAllTicketsCTAABTestId = "17422660473";
inline const std::string VLViewAllTicketsCTAABTestControl = "control";
inline const std::string VLViewAllTicketsCTAABTestEnable = "no_number_on_blocker";
