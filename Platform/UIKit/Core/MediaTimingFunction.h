#pragma once
// A timing curve: a cubic Bézier from (0,0) to (1,1) through two control points. value(t) solves
// x(s) = t for s and returns y(s).

#include <string>
#include <string_view>

namespace ui {

inline const std::string kCAMediaTimingFunctionLinear = "linear";
inline const std::string kCAMediaTimingFunctionEaseIn = "easeIn";
inline const std::string kCAMediaTimingFunctionEaseOut = "easeOut";
inline const std::string kCAMediaTimingFunctionEaseInEaseOut = "easeInEaseOut";
inline const std::string kCAMediaTimingFunctionDefault = "default";

class MediaTimingFunction {
public:
    MediaTimingFunction() = default; // linear
    MediaTimingFunction(double c1x, double c1y, double c2x, double c2y) : c1x_(c1x), c1y_(c1y), c2x_(c2x), c2y_(c2y) {}

    // One of the kCAMediaTimingFunction names; unknown names are linear.
    [[nodiscard]] static MediaTimingFunction functionWithName(std::string_view name);

    [[nodiscard]] double value(double t) const;
    void getControlPointAtIndex(int index, double point[2]) const;

    friend bool operator==(const MediaTimingFunction&, const MediaTimingFunction&) = default;

private:
    double c1x_ = 0, c1y_ = 0, c2x_ = 1, c2y_ = 1;
};

} // namespace ui
