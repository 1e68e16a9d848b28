/*
 * Writes shapes, images and layers into their protobuf messages and reads them back. A figure
 * picks its message field by shape type, and lines and arrows share a pair of templates that work
 * on either message. Each load returns early when the required record is refused, before it
 * touches a member. The optional fields of figures, lines and arrows are copied only when present,
 * so what the constructor set survives a record that lacks them.
 */
#include <algorithm>
#include <array>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/FontRecord.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

/// Calls `visit(getter, creator)` with the accessors of the field that holds a figure of `type`. The nine messages
/// have the same fields but no common base.
template <class Visit>
void withFigureField(PWDiagramShapeType type, Visit visit) {
    using G = GDiagramCustomShape;
    // A new kind of figure needs a case here. For a type that falls to the default nothing is
    // visited, yet the save or load around it still reports success.
    switch (type) {
        case PWDiagramShapeTypeRectangle: return visit(&G::rectangle, &G::mutable_rectangle);
        case PWDiagramShapeTypeEllipse: return visit(&G::ellipse, &G::mutable_ellipse);
        case PWDiagramShapeTypeUser: return visit(&G::user, &G::mutable_user);
        case PWDiagramShapeTypeDatabase: return visit(&G::database, &G::mutable_database);
        case PWDiagramShapeTypeCloud: return visit(&G::cloud, &G::mutable_cloud);
        case PWDiagramShapeTypeTrigger: return visit(&G::trigger, &G::mutable_trigger);
        case PWDiagramShapeTypeServer: return visit(&G::server, &G::mutable_server);
        case PWDiagramShapeTypeDesktop: return visit(&G::desktop, &G::mutable_desktop);
        case PWDiagramShapeTypeMobile: return visit(&G::mobile, &G::mutable_mobile);
        default: return;
    }
}

/// Indexed by `PWArrowStyle`.
constexpr std::array kStoredArrowStyles = {
    GDiagramShapeArrow::ArrowNone,    GDiagramShapeArrow::ArrowNormal,  GDiagramShapeArrow::ArrowOpen,
    GDiagramShapeArrow::ArrowStealth, GDiagramShapeArrow::ArrowDiamond, GDiagramShapeArrow::ArrowOval,
};

/// A record holds only numbers that its enumeration knows.
PWArrowStyle loadedArrowStyle(GDiagramShapeArrow::GArrowStyle stored) {
    // The position in the table is the style: `ArrowOpen` stands third, so it loads as 2. The
    // order of the table must therefore follow `PWArrowStyle`. A value absent from the table would
    // give 6, one past the last entry.
    return static_cast<PWArrowStyle>(std::find(kStoredArrowStyles.begin(), kStoredArrowStyles.end(), stored) -
                                     kStoredArrowStyles.begin());
}

}  // namespace

PWStatus PWDiagramFigure::save(GDiagramCustomShape* record) const {
    // The generic lambda is compiled once for each of the nine message types, so a field used in
    // it must exist under the same name in all of them.
    withFigureField(getShapeType(), [&](auto /*getter*/, auto creator) {
        // Calling the mutable accessor also marks the field as present, even if nothing were set
        // in it afterwards.
        auto& figure = *(record->*creator)();
        figure.set_name(getName());
        saveFrame(figure, m_rect);
        figure.set_opacity(m_opacity);
        figure.set_bold(m_bold);
        *figure.mutable_color() = PWMakeGColor(m_color);
        *figure.mutable_bordercolor() = PWMakeGColor(m_borderColor);
        if (getLinkedName()) getLinkedName()->save(figure.mutable_linkedname());
    });
    return getModel()->succeed();
}

PWStatus PWDiagramFigure::load(const GDiagramCustomShape* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // Members are assigned directly. The colour setters would ask the colour rule and report a
    // change of appearance for each value while the figure is still being filled.
    withFigureField(getShapeType(), [&](auto getter, auto /*creator*/) {
        const auto& figure = (record->*getter)();
        m_rect = loadFrame(figure);
        if (figure.has_color()) m_color = PWMakeColor(&figure.color());
        if (figure.has_bordercolor()) m_borderColor = PWMakeColor(&figure.bordercolor());
        if (figure.has_opacity()) m_opacity = figure.opacity();
        if (figure.has_bold()) m_bold = figure.bold();
        // The name's position and font are read only if the record has them and the figure owns a
        // linked name to receive them; either alone is skipped.
        if (figure.has_linkedname() && getLinkedName()) getLinkedName()->load(&figure.linkedname());
    });
    return getModel()->succeed();
}

// Defined in this source and not in the header, which is enough as long as the saves and loads
// that use it stay here. A call from another source would not link.
template <class Record>
void PWDiagramLine::saveLine(Record& record) const {
    record.set_name(getName());
    // `add_vertex` appends, so without this a second save of a three-point line into the same
    // record would leave six points.
    record.clear_vertex();
    for (const _PWPoint vertex : m_vertices) *record.add_vertex() = PWMakeGPoint(vertex);
    *record.mutable_color() = PWMakeGColor(m_color);
    record.set_opacity(m_opacity);
    record.set_linewidth(m_lineWidth);
    // A number past the last known style is not written. In a fresh record the field then stays
    // absent, and loading keeps the style the line was built with.
    if (m_dashStyle <= PWLineDashStyleLongDashDot) {
        record.set_dashstyle(static_cast<typename Record::GLineDashStyle>(m_dashStyle));
    }
    if (m_capStyle <= PWLineCapStyleFlat) record.set_capstyle(static_cast<typename Record::GLineCapStyle>(m_capStyle));
    if (m_joinStyle <= PWLineJoinStyleRound) {
        record.set_joinstyle(static_cast<typename Record::GLineJoinStyle>(m_joinStyle));
    }
}

template <class Record>
void PWDiagramLine::loadLine(const Record& record) {
    if (record.has_color()) m_color = PWMakeColor(&record.color());
    if (record.has_opacity()) m_opacity = record.opacity();
    if (record.has_linewidth()) {
        m_lineWidth = storedLength(record.linewidth());
        // There is no separate bold field for lines: the flag follows from the width. A stored
        // width of 3 loads as bold, 1 or 2 as not bold. A record without a width leaves both
        // members alone, so they can't disagree.
        m_bold = m_lineWidth == kBoldWidth;
    }
    if (record.has_dashstyle()) setLineDashStyle(static_cast<PWLineDashStyle>(record.dashstyle()));
    if (record.has_capstyle()) setLineCapStyle(static_cast<PWLineCapStyle>(record.capstyle()));
    if (record.has_joinstyle()) setLineJoinStyle(static_cast<PWLineJoinStyle>(record.joinstyle()));
}

PWStatus PWDiagramLine::save(GDiagramCustomShape* record) const {
    saveLine(*record->mutable_line());
    return getModel()->succeed();
}

PWStatus PWDiagramLine::load(const GDiagramCustomShape* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // When the record holds no line, protobuf returns a default message here. Its presence tests
    // are all false, so the members stay as they are and the load succeeds.
    loadLine(record->line());
    return getModel()->succeed();
}

PWStatus PWDiagramArrow::save(GDiagramCustomShape* record) const {
    GDiagramShapeArrow& arrow = *record->mutable_arrow();
    saveLine(arrow);
    // The bound keeps the index inside the table. Saving goes from style to stored value by
    // position, and `loadedArrowStyle` goes back by search, so both directions rest on the same
    // table.
    if (m_beginStyle < kStoredArrowStyles.size()) arrow.set_beginarrowstyle(kStoredArrowStyles[m_beginStyle]);
    if (m_endStyle < kStoredArrowStyles.size()) arrow.set_endarrowstyle(kStoredArrowStyles[m_endStyle]);
    return getModel()->succeed();
}

PWStatus PWDiagramArrow::load(const GDiagramCustomShape* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    const GDiagramShapeArrow& arrow = record->arrow();
    // The shared line fields come first, and the heads follow on their own. Either head may be
    // absent without affecting the other.
    loadLine(arrow);
    if (arrow.has_beginarrowstyle()) setBeginArrowStyle(loadedArrowStyle(arrow.beginarrowstyle()));
    if (arrow.has_endarrowstyle()) setEndArrowStyle(loadedArrowStyle(arrow.endarrowstyle()));
    return getModel()->succeed();
}

PWStatus PWDiagramImage::save(GDiagramImage* record) const {
    record->set_name(getName());
    saveFrame(*record, m_rect);
    record->set_pngfile(m_pngBytes);
    record->set_opacity(m_opacity);
    return getModel()->succeed();
}

PWStatus PWDiagramImage::load(const GDiagramImage* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    m_rect = loadFrame(*record);
    m_opacity = record->opacity();
    invalidateSurface();
    return getModel()->succeed();
}

PWStatus PWDiagramLayer::save(GDiagramLayer* record) const {
    record->set_name(getName());
    saveFrameAndFont(*record);
    *record->mutable_layercolor() = PWMakeGColor(m_color);
    return getModel()->succeed();
}

PWStatus PWDiagramLayer::load(const GDiagramLayer* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    constexpr PWColor kFormerDefaultColor = PWMakeColor(0, 128 / 255.0, 0.8, 255);
    loadFrameAndFont(*record);
    if (record->has_layercolor()) m_color = PWMakeColor(&record->layercolor());
    // Must follow the reading of the layer colour, because a stored colour assigned afterwards
    // would undo the replacement.
    replaceFormerDefaultColor(kFormerDefaultColor, kDefaultLayerColor);
    return getModel()->succeed();
}
