#pragma once

#include <cairo.h>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/Records.h"

/// Red, green, blue and alpha, each from 0 to 1. Cairo clamps what lies outside when it draws.
struct PWColor {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    friend constexpr bool operator==(const PWColor&, const PWColor&) = default;
};

constexpr PWColor PWMakeColor(double r, double g, double b, double a) {
    return {r, g, b, a};
}

/// Exact comparison, alpha included.
constexpr bool PWEqualsColor(PWColor first, PWColor second) {
    return first == second;
}

/// To and from the colour record of a model file.
PWColor PWMakeColor(const GColor* record);
GColor PWMakeGColor(PWColor color);

/// Between red, green, blue and hue, saturation, lightness. The hue is a fraction of the full circle.
void RGB2HSL(double r, double g, double b, double& h, double& s, double& l);
void HSL2RGB(double& r, double& g, double& b, double h, double s, double l);
double HUE2RGB(double p, double q, double h);

/// `color` with `amount` added to its lightness, unclamped; a negative amount darkens.
PWColor AddLuminance(PWColor color, double amount);

/// How bright `color` looks, from 0 to 1. Alpha is ignored.
constexpr double GetBrightness(PWColor color) {
    return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
}

/// Fills `rect`, and leaves `color` as the context's source.
void FillRect(cairo_t* cr, _PWRect rect, PWColor color);

namespace plotweave {

constexpr PWColor grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

/// A colour from components of 0 to 255.
constexpr PWColor rgb255(int r, int g, int b, double alpha = 1) {
    return {r / 255.0, g / 255.0, b / 255.0, alpha};
}

constexpr PWColor withAlpha(PWColor color, double alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr PWColor kBlack = grey(0);
inline constexpr PWColor kWhite = grey(1);

}  // namespace plotweave
