/*
 * Converts colours between RGB and HSL, mainly so that `AddLuminance` can shift the lightness and
 * keep hue, saturation and alpha. Hues count in whole turns, so a third of a turn separates red,
 * green and blue.
 */
#include "plotweave/graphics/PWColor.h"

#include <algorithm>

#include "plotweave/graphics/Cairo.h"

namespace {

// Corrects by one turn at most, which covers hues from -1 to 2. A hue of exactly 1 stays 1.
double wrapHue(double hue) {
    if (hue < 0) hue += 1;
    return hue > 1 ? hue - 1 : hue;
}

}  // namespace

void RGB2HSL(double r, double g, double b, double& h, double& s, double& l) {
    const double min = std::min({r, g, b});
    const double max = std::max({r, g, b});
    const double delta = max - min;
    l = (max + min) / 2;
    if (delta == 0) {
        h = s = 0;
        return;
    }
    s = delta / (l < 0.5 ? max + min : 2 - max - min);

    const auto lag = [&](double component) { return ((max - component) / 6 + delta / 2) / delta; };
    // Orange (1, 0.5, 0) has lags of 0.667 for blue and 0.583 for green, so its hue is 0.083, or
    // 30 degrees.
    if (r == max) {
        h = wrapHue(lag(b) - lag(g));
    } else if (g == max) {
        h = wrapHue(1.0 / 3 + lag(r) - lag(b));
    } else {
        h = wrapHue(2.0 / 3 + lag(g) - lag(r));
    }
}

double HUE2RGB(double p, double q, double h) {
    h = wrapHue(h);
    if (6 * h < 1) return p + (q - p) * 6 * h;
    if (2 * h < 1) return q;
    if (3 * h < 2) return p + (q - p) * (2.0 / 3 - h) * 6;
    return p;
}

void HSL2RGB(double& r, double& g, double& b, double h, double s, double l) {
    if (s == 0) {
        r = g = b = l;
        return;
    }
    // `q` is the highest component and `p` the lowest. For that orange they are 1 and 0, and the
    // three shifted hues give back 1, 0.5 and 0.
    const double q = l < 0.5 ? l * (1 + s) : (l + s) - s * l;
    const double p = 2 * l - q;
    r = HUE2RGB(p, q, h + 1.0 / 3);
    g = HUE2RGB(p, q, h);
    b = HUE2RGB(p, q, h - 1.0 / 3);
}

PWColor AddLuminance(PWColor color, double amount) {
    double h = 0;
    double s = 0;
    double l = 0;
    RGB2HSL(color.r, color.g, color.b, h, s, l);
    HSL2RGB(color.r, color.g, color.b, h, s, l + amount);
    return color;
}

void FillRect(cairo_t* cr, _PWRect rect, PWColor color) {
    plotweave::addRect(cr, rect);
    plotweave::setColor(cr, color);
    cairo_fill(cr);
}
