/*
 * Converts a diagram to its record and back. Saving writes the sheet size, then one entry for each
 * object in the order the contents list them, then the display settings. Loading goes through the
 * record in a fixed order: sheet size, notation, objects by way of DiagramReader, and last the
 * settings. The size comes before the objects because reading them may grow the sheet. Both
 * directions stop at the first failure and leave what was done up to then in place.
 */
#include "plotweave/diagram/DiagramRecord.h"

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

// The cast is unchecked, so Kind must be the class that the object's type stands for; the switch
// in writeEntry pairs the two.
template <class Kind, class Entry>
PWStatus saveAs(const PWDiagramObject& object, Entry* entry) {
    return static_cast<const Kind&>(object).save(entry);
}

// A setting that the record lacks keeps the diagram's present value. Only the font size can be
// refused, and then the font is already set while the three flags are not.
PWStatus loadSettings(PWDiagram& diagram, const GDiagram& record) {
    if (record.has_tablefont()) diagram.setDiagramTableFont(record.tablefont());
    if (record.has_tablefontsize()) {
        if (auto status = diagram.setDiagramTableFontSize(record.tablefontsize()); failed(status)) return status;
    }
    if (record.has_blackwhite()) diagram.setBlackWhite(record.blackwhite());
    if (record.has_showdbschemaname()) diagram.setShowDBSchemaName(record.showdbschemaname());
    if (record.has_showviewrelations()) diagram.setShowViewRelations(record.showviewrelations());
    return PWStatusSuccess;
}

}  // namespace

// Shapes, layers, relations and view relations go to separate lists, so order is kept only within
// each: a note, a layer and a label give the shapes note, label and one group. The entry is added
// before the object fills it, so a failed save leaves it in the record.
PWStatus plotweave::writeEntry(const PWDiagramObject& object, GDiagram& record) {
    switch (object.getObjectType()) {
        case PWDiagramObjectTypeTable: return saveAs<PWDiagramTable>(object, record.add_shape()->mutable_table());
        case PWDiagramObjectTypeView: return saveAs<PWDiagramView>(object, record.add_shape()->mutable_view());
        case PWDiagramObjectTypeNote: return saveAs<PWDiagramNote>(object, record.add_shape()->mutable_note());
        case PWDiagramObjectTypeLabel: return saveAs<PWDiagramLabel>(object, record.add_shape()->mutable_label());
        case PWDiagramObjectTypeImage: return saveAs<PWDiagramImage>(object, record.add_shape()->mutable_image());
        case PWDiagramObjectTypeShape: return saveAs<PWDiagramShape>(object, record.add_shape()->mutable_customshape());
        case PWDiagramObjectTypeLayer: return saveAs<PWDiagramLayer>(object, record.add_group());
        case PWDiagramObjectTypeRelation: return saveAs<PWDiagramRelation>(object, record.add_relation());
        case PWDiagramObjectTypeViewRelation: return saveAs<PWDiagramViewRelation>(object, record.add_viewrelation());
        // A figure, its name and a note give three shape entries with the second empty, which
        // DiagramReader takes as a null place for a linked name.
        default: record.add_shape(); return PWStatusSuccess;
    }
}

// Entries are appended and never cleared, so the record should hold none beforehand.
PWStatus PWDiagram::save(GDiagram* record) const {
    if (!record) return m_model->fail(PWStatusDiagramNotExist);
    record->set_name(m_name);
    record->set_paperwidth(m_sheetDimension.width);
    record->set_paperheight(m_sheetDimension.height);
    for (const PWDiagramObject* object : m_contents->all()) {
        if (auto status = writeEntry(*object, *record); failed(status)) return status;
    }

    record->set_tablefont(m_tableFont);
    record->set_tablefontsize(m_tableFontSize);
    record->set_blackwhite(m_blackWhite);
    record->set_showdbschemaname(m_showDBSchemaName);
    record->set_showviewrelations(m_showViewRelations);
    // A notation unknown to the record's enum is left out, and a load then keeps the notation the
    // diagram has.
    if (GDiagram::GDiagramNotation_IsValid(m_notation)) {
        record->set_notation(static_cast<GDiagram::GDiagramNotation>(m_notation));
    }
    return m_model->succeed();
}

PWStatus PWDiagram::load(const GDiagram* record) {
    if (!record) return m_model->fail(PWStatusDiagramNotExist);
    // A record without pages keeps the one page of a new diagram; a count that earlier versions' plain setter took
    // beyond those that the rules take is brought into them. The objects then grow the sheet as far as they reach.
    if (record->has_paperwidth() || record->has_paperheight()) {
        // Where only one of the two is stored, the other comes in as its field's default.
        const _PWSize pages = rules::readableSheetDimension({record->paperwidth(), record->paperheight()});
        if (auto status = setSheetDimension(pages); failed(status)) return status;
    }
    // The notation sets the sides of the boxes, onto which the connectors' ends are read, as it did when they were
    // saved.
    if (record->has_notation()) setDiagramNotation(static_cast<PWDiagramNotation>(record->notation()));
    if (auto status = DiagramReader(*this, DiagramReader::Purpose::Load).read(*record); failed(status)) return status;
    return loadSettings(*this, *record);
}
