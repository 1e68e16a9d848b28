// Connectors in the model file. The diagram reads the names in a record, to find the connector that is to load it.

#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/StoredGeometry.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

/// False when a column or its name is missing, which only a conceptual model allows.
bool saveColumnNames(const PWModel& model, const std::vector<PWModelField*>& columns,
                     google::protobuf::RepeatedPtrField<std::string>& names) {
    // At the conceptual level a null or nameless column is skipped, so the record can hold fewer
    // names than there are columns: of three columns with the second unnamed, two names are stored
    // and the third column's name lands at index 1.
    for (const PWModelField* column : columns) {
        if (column && column->getName()) {
            *names.Add() = column->nameText();
        } else if (model.getModelLevel() != PWModelLevelConceptual) {
            // Names added before the gap stay in the list; the caller turns this into a failed
            // save.
            return false;
        }
    }
    return true;
}

}  // namespace

// Used for both kinds of connector record, so both must keep the same vertex, linecolor and
// linewidth fields. Vertices are appended, so the record must come in without any.
template <class Record>
void PWDiagramRelationBase::saveLine(Record& record) const {
    for (const _PWPoint vertex : m_vertices) *record.add_vertex() = PWMakeGPoint(vertex);
    *record.mutable_linecolor() = PWMakeGColor(m_lineColor);
    record.set_linewidth(m_lineWidth);
}

template <class Record>
void PWDiagramRelationBase::loadLine(const Record& record) {
    // A field missing from the record leaves the connector's present value alone.
    if (record.has_linecolor()) m_lineColor = PWMakeColor(&record.linecolor());
    if (record.has_linewidth()) {
        m_lineWidth = storedLength(record.linewidth());
        // Boldness is not read from the record; it follows from the width that storedLength
        // returned.
        m_bold = m_lineWidth == kBoldWidth;
    }
    // Fewer than two points make no segment, so the route is built afresh from the two boxes. With
    // either box missing, initVertices leaves the vertices as they are.
    if (record.vertex_size() < 2) return initVertices();

    std::vector<_PWPoint> vertices;
    vertices.reserve(record.vertex_size());
    for (const GPoint& vertex : record.vertex()) vertices.push_back(storedPoint(PWMakePoint(vertex)));
    restoreVertices(vertices);
}

PWStatus PWDiagramRelation::save(GDiagramRelation* record) const {
    PWModel& model = *getModel();
    if (!m_relation || !m_relation->getName()) return model.fail(PWStatusModelSaveError, "diagram relation error.");

    const PWModelTable& source = *m_relation->getSourceTable();
    const PWModelTable& target = *m_relation->getTargetTable();
    record->set_modelrelationname(m_relation->nameText());
    record->set_sourcetablename(source.nameText());
    record->set_targettablename(target.nameText());
    if (source.getModelDBSchema()) record->set_sourcedbschemaname(source.getModelDBSchemaName());
    if (target.getModelDBSchema()) record->set_targetdbschemaname(target.getModelDBSchemaName());
    // The relation and table names are already in the record here, so a failure leaves it partly
    // filled.
    if (!saveColumnNames(model, *m_relation->getSourceFields(), *record->mutable_sourcetablefieldname())) {
        return model.fail(PWStatusModelSaveError, "diagram relation source field error.");
    }
    if (!saveColumnNames(model, *m_relation->getTargetFields(), *record->mutable_targettablefieldname())) {
        return model.fail(PWStatusModelSaveError, "diagram relation target field error.");
    }

    saveLine(*record);
    record->set_visible(m_visible);
    if (getLinkedName()) getLinkedName()->save(record->mutable_linkedname());
    return model.succeed();
}

PWStatus PWDiagramRelation::load(const GDiagramRelation* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadLine(*record);
    if (record->has_visible()) setVisible(record->visible());
    // Must come after loadLine: replacing the vertices repositions the source plug, which moves
    // the linked name by the same distance. A name loaded earlier would be shifted by that move as
    // well.
    if (record->has_linkedname() && getLinkedName()) getLinkedName()->load(&record->linkedname());
    return PWStatusSuccess;
}

// The names come from the boxes at both ends, not from a model relation, and no missing name makes
// this save fail.
PWStatus PWDiagramViewRelation::save(GDiagramViewRelation* record) const {
    const PWDiagramTableBase& source = *getSourceDTable();
    const PWDiagramTableBase& target = *getTargetDTable();
    record->set_sourceviewname(source.getName());
    record->set_targetobjectname(target.getName());
    if (!source.getSchemaName().empty()) record->set_sourcedbschemaname(source.getSchemaName());
    if (!target.getSchemaName().empty()) record->set_targetdbschemaname(target.getSchemaName());
    saveLine(*record);
    return getModel()->succeed();
}

PWStatus PWDiagramViewRelation::load(const GDiagramViewRelation* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadLine(*record);
    return PWStatusSuccess;
}
