/*
 * Builds cairo paths from a frame and paints them, either as full figures with a Pen or as plain
 * silhouettes in the current source. The helpers add to the current path without clearing it, and
 * the closing fill, stroke or clip consumes it, so the order of calls decides what is painted. A
 * painter typically lays the halo first, then the fill, then the border on top. Shifts, clips,
 * line caps and the fill rule stay on the context, so two figures in a row need a save and restore
 * between them. hasRoom() must hold before a painter runs, since a box with no width or height
 * cannot be scaled to.
 */
#include "plotweave/diagram/shapes/FigurePainters.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "plotweave/diagram/Halo.h"
#include "plotweave/graphics/Cairo.h"

namespace plotweave::figures {
namespace {

using std::ceil;
using std::floor;
using std::numbers::pi;

constexpr int kMargin = 4;
// A stroke lies half on each side of its path, so a width of 8 reaches 4 outwards, which is just
// the margin.
constexpr double kHaloWidth = 2 * kMargin;
constexpr double kBorderWidth = 1.5;
constexpr double kBoldExtra = 2;

struct Point {
    double x, y;
};

/// A rectangle under short names, since the drawings are formulas.
struct Box {
    int x, y, w, h;
};

Box boxOf(_PWRect rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

// A frame of 100 x 60 at (10, 20) gives a box of 92 x 52 at (14, 24).
Box innerBox(_PWRect frame) {
    return boxOf(PWInsetRect(frame, kMargin, kMargin));
}

/// Moves the origin to the box's corner.
Box enter(cairo_t* cr, Box box) {
    // The shift stays in force for the rest of the painter, unless the caller brackets it as
    // inUnitSquare does.
    cairo_translate(cr, box.x, box.y);
    return box;
}

void addLines(cairo_t* cr, std::initializer_list<Point> points) {
    // Drops the current point, so that the first cairo_line_to acts as a move. Without this a line
    // would run from the end of the previous part.
    cairo_new_sub_path(cr);
    for (const Point point : points) cairo_line_to(cr, point.x, point.y);
}

void addPolygon(cairo_t* cr, std::initializer_list<Point> points) {
    addLines(cr, points);
    cairo_close_path(cr);
}

void addCircle(cairo_t* cr, double x, double y, double radius) {
    // Keeps cairo_arc from drawing a line from the current point to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * pi);
}

/// Adds to the path in a space where the box is the unit square. Strokes made afterwards keep an even width.
template <typename Build>
void inUnitSquare(cairo_t* cr, Box box, Build build) {
    cairo_save(cr);
    enter(cr, box);
    cairo_scale(cr, box.w, box.h);
    build(cr);
    // Cairo stores the path already transformed and does not restore it with the other settings.
    // The shape therefore stays, while the pen is no longer stretched.
    cairo_restore(cr);
}

// Callers go on to fill or stroke the same path, so they rely on it still being there afterwards.
void halo(cairo_t* cr, const Pen& pen, cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND) {
    if (pen.halo) strokeHalo(cr, kHaloWidth, join);
}

void detailHalo(cairo_t* cr, const Pen& pen) {
    if (pen.hollow) halo(cr, pen);
}

void takeBorder(cairo_t* cr, const Pen& pen, double width = kBorderWidth, double boldExtra = kBoldExtra) {
    setColor(cr, pen.border);
    // By default 1.5, or 3.5 when bold.
    cairo_set_line_width(cr, pen.bold ? width + boldExtra : width);
}

// The fill goes first, as otherwise it would cover the inner half of the border. The final stroke
// clears the path.
void fillAndStroke(cairo_t* cr, const Pen& pen) {
    setColor(cr, pen.fill);
    cairo_fill_preserve(cr);
    takeBorder(cr, pen);
    cairo_stroke(cr);
}

void addEllipse(cairo_t* cr, Box box) {
    inUnitSquare(cr, box, [](cairo_t* unit) { addCircle(unit, 0.5, 0.5, 0.5); });
}

// The cylinder's two ends are ellipses as wide as the box and a quarter as high.
constexpr double kCylinderTop = 1.0 / 8;
// The fractions are the centres of the two ends. In a box 80 high they lie at 10 and 70, and each
// ellipse reaches 10 up and down from there.
constexpr double kCylinderBottom = 7.0 / 8;

/// Adds an arc of a cylinder end centred at the fraction `centre` of the box's height. `grow` and `lift` are in the
/// space where that end is a circle as wide as the box.
void addCylinderArc(cairo_t* cr, Box box, double centre, double from, double to, double grow = 0, double lift = 0) {
    const double radius = box.w / 2.0;
    cairo_save(cr);
    cairo_translate(cr, box.x + radius, box.y + centre * box.h);
    // Flattens the circle to the ellipse. In a box of 100 x 80 the radius is 50 and the factor 10
    // / 50 = 0.2, so a `lift` of 2 raises the arc by 0.4.
    cairo_scale(cr, 1, kCylinderTop * box.h / radius);
    (from < to ? cairo_arc : cairo_arc_negative)(cr, 0, -lift, radius + grow, from, to);
    cairo_restore(cr);
}

// The upper arc runs from left to right over the top, the lower one from right to left under the
// bottom. Cairo joins them with a straight line, which is the right side, and closing the path
// draws the left one.
void addCylinder(cairo_t* cr, Box box) {
    cairo_new_sub_path(cr);
    addCylinderArc(cr, box, kCylinderTop, pi, 2 * pi);
    addCylinderArc(cr, box, kCylinderBottom, 0, pi);
    cairo_close_path(cr);
}

void addCylinderRings(cairo_t* cr, Box box) {
    constexpr int kRings = 3;
    for (int ring = 0; ring < kRings; ++ring) {
        cairo_new_sub_path(cr);
        // The centres lie at 0.125, 0.375 and 0.625. The next step, 0.875, would be the bottom
        // edge, which the outline already shows.
        const double centre = kCylinderTop + ring * (kCylinderBottom - kCylinderTop) / kRings;
        // One unit wider than the box, so the ends pass the sides, where the clip set by
        // paintDatabase cuts them.
        addCylinderArc(cr, box, centre, 0, pi, 1, ring == 0 ? 2 : 0);
    }
}

/// Four lobes on a flat base, designed on 100 x 61 units.
void addCloud(cairo_t* cr) {
    constexpr double kWidth = 100;
    constexpr double kHeight = 61;
    cairo_scale(cr, 1 / kWidth, 1 / kHeight);
    cairo_new_sub_path(cr);
    // The angles are chosen so that neighbouring lobes meet: this arc ends near (10.6, 37.1), and
    // the next begins near (10.7, 37.1). The last one ends at (84, 61), and closing the path from
    // there to (12, 61) gives the flat base.
    cairo_arc(cr, 12, kHeight - 12, 12, pi / 2, 3 * pi / 2 - std::asin(1.4 / 12));
    cairo_arc(cr, 29, kHeight - 29, 19, pi - std::asin(5.05 / 19), 2 * pi - std::acos(8.67 / 19));
    cairo_arc(cr, 60, kHeight - 37, 24, pi + std::acos(22.0 / 24), 2 * pi + std::asin(5.05 / 24));
    cairo_arc(cr, 84, kHeight - 16, 16, 3 * pi / 2, pi / 2);
    cairo_close_path(cr);
}

/// A lightning bolt on a grid of 6 x 10 cells, whose right edge and tip are given apart.
void addBolt(cairo_t* cr, Box box, double right, double tip) {
    // Whole cells keep most corners on whole units. A box of 92 x 52 gives u = 15, v = 5 and upper
    // = 18.
    const double u = floor(box.w / 6.0);
    const double v = floor(box.h / 10.0);
    const double upper = floor(3.7 * v);
    addPolygon(cr, {{floor(1.3 * u), 0},
                    {right, 0},
                    {floor(4.3 * u), upper},
                    {right, upper},
                    {u, tip},
                    {2 * u, 6 * v},
                    {0, 6 * v}});
}

constexpr double kMonitorBottom = 0.795455;

void addMonitorOnStand(cairo_t* cr) {
    addLines(cr, {{0.95, kMonitorBottom}, {0.59, kMonitorBottom}});
    cairo_curve_to(cr, 0.61, 0.886364, 0.65, 0.965909, 0.7, 1);
    // Runs out to 0.77, back to 0.23 and in again to 0.3, all at the same height. The parts of the
    // foot beyond the stand thus have no area and show only in the stroke.
    cairo_line_to(cr, 0.77, 1);
    cairo_line_to(cr, 0.23, 1);
    cairo_line_to(cr, 0.3, 1);
    cairo_curve_to(cr, 0.35, 0.954545, 0.39, 0.886364, 0.41, kMonitorBottom);
    cairo_line_to(cr, 0.05, kMonitorBottom);
    cairo_curve_to(cr, 0.020313, kMonitorBottom, 0, 0.772239, 0, 0.738636);
    cairo_line_to(cr, 0, 0.056818);
    cairo_curve_to(cr, 0, 0.022949, 0.019961, -0.000355, 0.05, 0);
    cairo_line_to(cr, 0.95, 0);
    cairo_curve_to(cr, 0.980078, 0, 1, 0.022594, 1, 0.056818);
    cairo_line_to(cr, 1, 0.738636);
    cairo_curve_to(cr, 1, 0.772594, 0.979805, kMonitorBottom, 0.95, kMonitorBottom);
    cairo_close_path(cr);
}

void addMonitorNeckAndScreen(cairo_t* cr) {
    // Two points enclose nothing, so this closes the neck with a line and leaves the fill alone.
    addPolygon(cr, {{0.41, kMonitorBottom}, {0.59, kMonitorBottom}});
    addPolygon(cr, {{0.05, 0.056818}, {0.95, 0.056818}, {0.95, 0.727273}, {0.05, 0.727273}});
}

// The corners take 0.098 of the width and 0.05 of the height, so they look round when the phone is
// about 1.96 times as high as wide.
void addPhoneBody(cairo_t* cr) {
    addLines(cr, {{0.901961, 1}, {0.098039, 1}});
    cairo_curve_to(cr, 0.033088, 1, 0, 0.983125, 0, 0.95);
    cairo_line_to(cr, 0, 0.05);
    cairo_curve_to(cr, 0, 0.016875, 0.033088, 0, 0.098039, 0);
    cairo_line_to(cr, 0.901961, 0);
    cairo_curve_to(cr, 0.966912, 0, 1, 0.016875, 1, 0.05);
    cairo_line_to(cr, 1, 0.95);
    cairo_curve_to(cr, 1, 0.983125, 0.966912, 1, 0.901961, 1);
    cairo_close_path(cr);
}

void addPhoneScreenButtonAndSpeaker(cairo_t* cr) {
    // The screen spans the full width, so its sides fall on those of the body.
    addPolygon(cr, {{1, 0.16}, {0, 0.16}, {0, 0.82}, {1, 0.82}});

    cairo_move_to(cr, 0.5, 0.93);
    cairo_curve_to(cr, 0.472886, 0.93, 0.45098, 0.918828, 0.45098, 0.905);
    cairo_curve_to(cr, 0.45098, 0.891172, 0.472886, 0.88, 0.5, 0.88);
    cairo_curve_to(cr, 0.527114, 0.88, 0.54902, 0.891172, 0.54902, 0.905);
    cairo_curve_to(cr, 0.54902, 0.918828, 0.527114, 0.93, 0.5, 0.93);
    cairo_close_path(cr);

    addLines(cr, {{0.372549, 0.07}, {0.627451, 0.07}});
    cairo_curve_to(cr, 0.638251, 0.07, 0.647059, 0.074492, 0.647059, 0.08);
    cairo_curve_to(cr, 0.647059, 0.085508, 0.638251, 0.09, 0.627451, 0.09);
    cairo_line_to(cr, 0.372549, 0.09);
    cairo_curve_to(cr, 0.361749, 0.09, 0.352941, 0.085508, 0.352941, 0.08);
    cairo_curve_to(cr, 0.352941, 0.074492, 0.361749, 0.07, 0.372549, 0.07);
    cairo_close_path(cr);
}

/// A device whose details are holes in its body; the halo runs around the body alone.
void paintDevice(cairo_t* cr, _PWRect frame, const Pen& pen, void (*body)(cairo_t*), void (*holes)(cairo_t*)) {
    inUnitSquare(cr, innerBox(frame), body);
    halo(cr, pen);
    inUnitSquare(cr, innerBox(frame), holes);
    // Points inside both the body and a hole are crossed twice and stay unfilled, whichever way
    // round the hole was drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndStroke(cr, pen);
}

// Keeps the margin, unlike fillRectangle, fillEllipse and fillDatabase, which use the whole frame.
void fillOutline(cairo_t* cr, _PWRect frame, void (*outline)(cairo_t*)) {
    inUnitSquare(cr, innerBox(frame), outline);
    cairo_fill(cr);
}

/// The server is designed 60 units wide; this is a design width on the whole units of the real one.
double sixtieths(int width, int count) {
    // A width of 92 and a count of 56 give floor(85.87) = 85. The multiplication is done in
    // double, so it cannot overflow an int.
    return floor(static_cast<double>(width) * count / 60);
}

}  // namespace

bool hasRoom(_PWRect frame) {
    return !PWIsEmptyRect(PWInsetRect(frame, kMargin, kMargin));
}

void paintRectangle(cairo_t* cr, _PWRect frame, const Pen& pen) {
    addRect(cr, PWInsetRect(frame, kMargin, kMargin));
    halo(cr, pen);
    fillAndStroke(cr, pen);
}

void fillRectangle(cairo_t* cr, _PWRect frame) {
    addRect(cr, frame);
    cairo_fill(cr);
}

void paintEllipse(cairo_t* cr, _PWRect frame, const Pen& pen) {
    addEllipse(cr, innerBox(frame));
    halo(cr, pen, CAIRO_LINE_JOIN_MITER);
    fillAndStroke(cr, pen);
}

void fillEllipse(cairo_t* cr, _PWRect frame) {
    addEllipse(cr, boxOf(frame));
    cairo_fill(cr);
}

void paintUser(cairo_t* cr, _PWRect frame, const Pen& pen) {
    const Box box = enter(cr, innerBox(frame));
    const double w = box.w;
    const double h = box.h;
    // The smaller limit wins, so the head fits both ways. A box of 92 x 152 gives 19 + 3 = 22,
    // shoulders at 47, hips at 104.75 and hands at 92.
    const double head = std::min(floor(0.125 * h), floor(0.214 * w)) + 3;
    const double shoulders = 2 * head + floor(0.025 * h);
    const double hips = h - 0.45 * (h - shoulders);
    const double hands = floor(h / 2) + head + floor(0.0125 * h) - floor(0.05 * h);
    const double left = ceil(0.303 * w);
    const double right = w - left;

    addPolygon(cr, {{left, shoulders}, {right, shoulders}, {right, hips}, {left, hips}});
    // Arms and legs are open lines of two points, which the fill ignores and the stroke draws.
    addLines(cr, {{left, shoulders}, {0, hands}});
    addLines(cr, {{right, shoulders}, {w, hands}});
    addLines(cr, {{left, hips}, {left, h}});
    addLines(cr, {{right, hips}, {right, h}});
    addCircle(cr, floor(w / 2), head, head);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    halo(cr, pen, CAIRO_LINE_JOIN_MITER);
    fillAndStroke(cr, pen);
}

void fillUser(cairo_t* cr, _PWRect frame) {
    // Has its own margins: 8 on the left and right, 6 at the top and none at the bottom. With no
    // stroke to draw limbs, they are part of the polygon below.
    cairo_translate(cr, frame.origin.x + 8, frame.origin.y + 6);
    const double w = frame.size.width - 16;
    const double h = frame.size.height - 6;
    const double head = std::min(floor(0.2 * h), floor(0.4 * w));
    const double shoulders = 2.25 * head;
    const double hands = 0.79 * h;
    const double handInset = ceil(0.085 * w);
    const double legInset = ceil(0.285 * w);

    addCircle(cr, floor(w / 2), head, head);
    addPolygon(cr, {{0, shoulders},
                    {w, shoulders},
                    {w - handInset, hands},
                    {w - legInset, hands},
                    {w - legInset, h},
                    {legInset, h},
                    {legInset, hands},
                    {handInset, hands}});
    cairo_fill(cr);
}

void paintDatabase(cairo_t* cr, _PWRect frame, const Pen& pen) {
    const Box box = innerBox(frame);
    addCylinder(cr, box);
    halo(cr, pen);
    takeBorder(cr, pen);
    cairo_stroke_preserve(cr);
    // Keeps the fills and rings inside the outline, and clears the path for the next arcs. The
    // fills then cover the inner half of the border where they are opaque.
    cairo_clip(cr);

    // The side wall: along the front rim of the lid, then back along the front of the bottom. The
    // second arc runs backwards so that the two join at the sides.
    addCylinderArc(cr, box, kCylinderTop, 0, pi);
    addCylinderArc(cr, box, kCylinderBottom, pi, 0);
    setColor(cr, pen.fill);
    cairo_fill(cr);

    addCylinderArc(cr, box, kCylinderTop, 0, 2 * pi);
    setColor(cr, pen.litFill);
    cairo_fill(cr);

    addCylinderRings(cr, box);
    detailHalo(cr, pen);
    takeBorder(cr, pen, 1, 1);
    cairo_stroke(cr);
}

void fillDatabase(cairo_t* cr, _PWRect frame) {
    addCylinder(cr, boxOf(frame));
    cairo_fill(cr);
}

void paintCloud(cairo_t* cr, _PWRect frame, const Pen& pen) {
    inUnitSquare(cr, innerBox(frame), addCloud);
    halo(cr, pen);
    fillAndStroke(cr, pen);
}

void fillCloud(cairo_t* cr, _PWRect frame) {
    fillOutline(cr, frame, addCloud);
}

void paintTrigger(cairo_t* cr, _PWRect frame, const Pen& pen) {
    const Box box = enter(cr, innerBox(frame));
    // The mitres of the two sharpest corners need room inside the frame.
    addBolt(cr, box, box.w - kMargin, box.h - 2 * kMargin);
    halo(cr, pen);
    fillAndStroke(cr, pen);
}

void fillTrigger(cairo_t* cr, _PWRect frame) {
    // No border is drawn here, so the bolt may fill the whole inner box.
    const Box box = enter(cr, innerBox(frame));
    addBolt(cr, box, box.w, box.h);
    cairo_fill(cr);
}

void paintServer(cairo_t* cr, _PWRect frame, const Pen& pen) {
    const Box box = enter(cr, innerBox(frame));
    const double w = box.w;
    const double h = box.h;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    cairo_rectangle(cr, 0, floor(0.05 * h), sixtieths(box.w, 56), floor(0.95 * h));
    setColor(cr, pen.fill);
    cairo_fill_preserve(cr);
    // Added only after the fill, which would close this open line and colour the area it spans.
    // The halo and border then trace the front and the depth line together.
    addLines(cr, {{floor(0.25 * w), 0}, {w, 0}, {w, floor(0.9 * h)}});
    halo(cr, pen);
    takeBorder(cr, pen);
    cairo_stroke(cr);

    addCircle(cr, sixtieths(box.w, 28), floor(0.75 * h), floor(0.18 * std::min(w, h)));
    detailHalo(cr, pen);
    // Uses the colour and width set for the border above, so detailHalo must leave them as they
    // are.
    cairo_stroke(cr);

    addLines(cr, {{sixtieths(box.w, 10), floor(0.21 * h)}, {sixtieths(box.w, 47), floor(0.21 * h)}});
    addLines(cr, {{sixtieths(box.w, 10), floor(0.3 * h)}, {sixtieths(box.w, 32), floor(0.3 * h)}});
    detailHalo(cr, pen);
    takeBorder(cr, pen, 2 * kBorderWidth);
    cairo_stroke(cr);
}

void fillServer(cairo_t* cr, _PWRect frame) {
    constexpr int kDepth = 6;
    const Box box = enter(cr, innerBox(frame));
    const double w = box.w;
    const double h = box.h;
    // The gap between front and depth strip shrinks with small frames: at 30 wide it is 2.5.
    const double gapX = 5 * std::min(1.0, frame.size.width / 60.0);
    const double gapY = 5 * std::min(1.0, frame.size.height / 100.0);

    cairo_rectangle(cr, 0, kDepth + std::max(0.05 * (h - kDepth), gapY),
                    std::min(w - gapX - kDepth, sixtieths(box.w - kDepth, 56)),
                    std::min(h - gapY - kDepth, 0.95 * (h - kDepth)));
    cairo_fill(cr);

    // The stroke is as wide as the depth, so a path 3 inside the edge covers exactly 0 to 6.
    constexpr double kMiddle = kDepth / 2.0;
    addLines(cr, {{0.18 * w, kMiddle}, {w - kMiddle, kMiddle}, {w - kMiddle, 0.94 * h}});
    cairo_set_line_width(cr, kDepth);
    cairo_stroke(cr);
}

void paintDesktop(cairo_t* cr, _PWRect frame, const Pen& pen) {
    paintDevice(cr, frame, pen, addMonitorOnStand, addMonitorNeckAndScreen);
}

void fillDesktop(cairo_t* cr, _PWRect frame) {
    fillOutline(cr, frame, addMonitorOnStand);
}

void paintMobile(cairo_t* cr, _PWRect frame, const Pen& pen) {
    paintDevice(cr, frame, pen, addPhoneBody, addPhoneScreenButtonAndSpeaker);
}

void fillMobile(cairo_t* cr, _PWRect frame) {
    // The body alone is filled, so screen, button and speaker leave no holes in the silhouette.
    fillOutline(cr, frame, addPhoneBody);
}

}  // namespace plotweave::figures
