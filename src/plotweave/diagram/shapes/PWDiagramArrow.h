#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plotweave/diagram/shapes/PWDiagramLine.h"

/// Files number the last three differently; `save` and `load` translate.
enum PWArrowStyle : std::uint32_t {
    PWArrowStyleNone = 0,
    PWArrowStyleNormal = 1,
    PWArrowStyleOpen = 2,
    PWArrowStyleStealth = 3,
    PWArrowStyleDiamond = 4,
    PWArrowStyleOval = 5,
};

/// A free line that can carry a head at either end. A new one has a normal head on its last vertex.
class PWDiagramArrow : public PWDiagramLine {
public:
    PWDiagramArrow(PWDiagram* diagram, const std::vector<_PWPoint>* vertices, const std::string& name);

    // The `cmd` operations link into the history.

    PWArrowStyle getBeginArrowStyle() const { return m_beginStyle; }
    PWStatus setBeginArrowStyle(PWArrowStyle style);
    PWStatus cmdSetBeginArrowStyle(PWArrowStyle style);
    PWArrowStyle getEndArrowStyle() const { return m_endStyle; }
    PWStatus setEndArrowStyle(PWArrowStyle style);
    PWStatus cmdSetEndArrowStyle(PWArrowStyle style);

    /// Both ends have room for a head, whether or not they carry one.
    _PWRect getVertexBoundedRect(int index) const override;

    void paintLine(PWPaintConfig config) override;
    /// Draws the begin or end head at `tip`, pointing away from `from`. The `second` pass draws no halo.
    void paintArrow(PWPaintConfig config, _PWPoint tip, _PWPoint from, bool begin, bool second);

    /// Each adds the path of one head whose tip is the origin and whose line leaves at `angle`, in radians.
    static void paintArrowNormal(cairo_t* cr, double angle, double halfWidth, double length);
    static void paintArrowOpen(cairo_t* cr, double angle, double halfWidth, double length);
    static void paintArrowStealth(cairo_t* cr, double angle, double halfWidth, double length);
    static void paintArrowDiamond(cairo_t* cr, double angle, double halfWidth, double length);
    static void paintArrowOval(cairo_t* cr, double angle, double halfWidth, double length);

    PWStatus save(GDiagramCustomShape* record) const override;
    PWStatus load(const GDiagramCustomShape* record) override;

    /// The length and the width of a head that is not bold.
    static constexpr int kHeadLength = 7;

private:
    int headLength() const { return getBold() ? 2 * kHeadLength : kHeadLength; }

    PWArrowStyle m_beginStyle = PWArrowStyleNone;
    PWArrowStyle m_endStyle = PWArrowStyleNormal;
};
