#pragma once
// Constants of the core library that several models and screens share.

#include <string>

// The category type of sports teams.
inline const std::string VLFollowingCategoryTeam = "28";
