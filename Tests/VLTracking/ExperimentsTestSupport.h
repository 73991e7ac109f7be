#pragma once
// A small experiments datafile for the experiments tests, and a manager set up with it.

#include "VLTracking/Models/VLOptimizelyManager.h"

#include <memory>

namespace tracktest {

// k (id 1) forces the tester "tester-b" to b (id 9); "closed" gives nobody a variation; flag f is off, g is on
// with variables; "grouped" lives in a group.
inline const char* const kDatafile = R"({
  "revision": "7",
  "experiments": [
    {"id": "1", "key": "k", "status": "Running",
     "variations": [{"id": "8", "key": "a"}, {"id": "9", "key": "b"}],
     "trafficAllocation": [{"entityId": "8", "endOfRange": 10000}],
     "forcedVariations": {"tester-b": "b"}},
    {"id": "2", "key": "closed", "status": "Running", "variations": [{"id": "3", "key": "x"}],
     "trafficAllocation": []},
    {"id": "4", "key": "paused", "status": "Paused", "variations": [{"id": "5", "key": "y"}],
     "trafficAllocation": [{"entityId": "5", "endOfRange": 10000}]}
  ],
  "groups": [{"id": "g1", "experiments": [
    {"id": "6", "key": "grouped", "status": "Running", "variations": [{"id": "7", "key": "z"}],
     "trafficAllocation": [{"entityId": "7", "endOfRange": 10000}]}]}],
  "featureFlags": [
    {"key": "f", "enabled": false, "variables": {"B": true}},
    {"key": "g", "enabled": true,
     "variables": {"B": true, "N": 4294967297, "M": -3, "MAJOR-VERSION": 2, "MINOR-VERSION": 3, "SUBMINOR-VERSION": 4}}
  ]
})";

inline std::shared_ptr<VLOptimizelyManager> managerWithTestDatafile() {
    auto manager = std::make_shared<VLOptimizelyManager>();
    manager->setupWithSDKKey("sdk-key-test-0000000000", ns::Data::fromString(kDatafile));
    return manager;
}

} // namespace tracktest
