#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramRecord.h"
#include "plotweave/diagram/StoredGeometry.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

struct ShapeHeader {
    PWDiagramShapeType kind;
    std::string name;
};

ShapeHeader headerOf(const GDiagramCustomShape& entry) {
    if (entry.has_line()) return {PWDiagramShapeTypeLine, entry.line().name()};
    if (entry.has_arrow()) return {PWDiagramShapeTypeArrow, entry.arrow().name()};
    if (entry.has_rectangle()) return {PWDiagramShapeTypeRectangle, entry.rectangle().name()};
    if (entry.has_ellipse()) return {PWDiagramShapeTypeEllipse, entry.ellipse().name()};
    if (entry.has_user()) return {PWDiagramShapeTypeUser, entry.user().name()};
    if (entry.has_database()) return {PWDiagramShapeTypeDatabase, entry.database().name()};
    if (entry.has_cloud()) return {PWDiagramShapeTypeCloud, entry.cloud().name()};
    if (entry.has_trigger()) return {PWDiagramShapeTypeTrigger, entry.trigger().name()};
    if (entry.has_server()) return {PWDiagramShapeTypeServer, entry.server().name()};
    if (entry.has_desktop()) return {PWDiagramShapeTypeDesktop, entry.desktop().name()};
    if (entry.has_mobile()) return {PWDiagramShapeTypeMobile, entry.mobile().name()};
    return {PWDiagramShapeTypeRectangle, {}};
}

std::vector<_PWPoint> pointsOf(const google::protobuf::RepeatedPtrField<GPoint>& vertices) {
    std::vector<_PWPoint> points;
    for (const GPoint& vertex : vertices) points.push_back(storedPoint(PWMakePoint(vertex)));
    return points;
}

/// A name that is no column of the table any more is left out.
std::vector<PWModelField*> columnsNamed(const PWModelTable& table,
                                        const google::protobuf::RepeatedPtrField<std::string>& names) {
    std::vector<PWModelField*> columns;
    for (const std::string& name : names) {
        if (PWModelField* column = table.modelFieldWithName(name.c_str())) columns.push_back(column);
    }
    return columns;
}

PWModelRelation* relationByAttributes(const PWModel& model, const GDiagramRelation& entry) {
    if (entry.sourcetablename().empty() || entry.targettablename().empty()) return nullptr;
    if (entry.sourcetablefieldname().empty() || entry.targettablefieldname().empty()) return nullptr;

    PWModelTable* source =
        model.modelTableWithNameAndSchema(entry.sourcetablename().c_str(), entry.sourcedbschemaname().c_str());
    PWModelTable* target =
        model.modelTableWithNameAndSchema(entry.targettablename().c_str(), entry.targetdbschemaname().c_str());
    if (!source || !target) return nullptr;
    return model.modelRelationWithAllAttributes(entry.modelrelationname().c_str(), source,
                                                columnsNamed(*source, entry.sourcetablefieldname()), target,
                                                columnsNamed(*target, entry.targettablefieldname()));
}

std::pair<std::string_view, std::string_view> qualifiedName(const GDiagramRelation& entry) {
    return {entry.sourcedbschemaname(), entry.modelrelationname()};
}

}  // namespace

PWStatus DiagramReader::read(const GDiagram& record) {
    const PWStatus status = readEntries(record);
    return failed(status) ? status : readViewRelations(record);
}

PWStatus DiagramReader::readEntries(const GDiagram& record) {
    for (const GDiagramShape& entry : record.shape()) {
        if (auto status = readShape(entry); failed(status)) return status;
    }
    for (const GDiagramLayer& entry : record.group()) {
        if (auto status = readLayer(entry); failed(status)) return status;
    }

    std::map<std::pair<std::string_view, std::string_view>, int> uses;
    for (const GDiagramRelation& entry : record.relation()) ++uses[qualifiedName(entry)];
    for (const GDiagramRelation& entry : record.relation()) {
        if (auto status = readRelation(entry, uses[qualifiedName(entry)] > 1); failed(status)) return status;
    }
    return PWStatusSuccess;
}

template <class Object, class Entry>
PWStatus DiagramReader::load(Object* object, const Entry& entry, PWDiagram::Objects viewRelations) {
    const PWStatus status = object->load(&entry);
    if (failed(status)) {
        // The deletion takes the connectors and the linked name too, and discarding its command destroys them all.
        CMDList deletion;
        m_diagram.cmdDeleteDiagramObject(object, &deletion);
        discard(deletion);
    } else {
        m_made.push_back({object, std::move(viewRelations)});
    }
    return status;
}

std::string DiagramReader::nameFor(PWDiagramObjectType type, const std::string& storedName) const {
    if (m_purpose == Purpose::Load) return storedName;
    return m_diagram.getAvailableDiagramObjectName(type, storedName, " Copy ");
}

PWStatus DiagramReader::readShape(const GDiagramShape& entry) {
    if (entry.has_table()) return readTable(entry.table());
    if (entry.has_view()) return readView(entry.view());
    if (entry.has_note()) {
        PWDiagramNote* note = nullptr;
        m_diagram.createDiagramNote(&note, {}, nameFor(PWDiagramObjectTypeNote, entry.note().name()));
        return load(note, entry.note());
    }
    PWDiagramLabel* label = nullptr;
    if (entry.has_label()) {
        m_diagram.createDiagramLabel(&label, {}, nameFor(PWDiagramObjectTypeLabel, entry.label().name()));
        return load(label, entry.label());
    }
    if (entry.has_customshape()) return readCustomShape(entry.customshape());
    if (entry.has_image()) return readImage(entry.image());

    // Only older files hold labels that are tied to an object. They become free ones.
    if (entry.has_linkedlabel() && entry.linkedlabel().visible() && m_purpose == Purpose::Load) {
        m_diagram.createDiagramLabel(&label, {}, entry.linkedlabel().linkedobjname());
        return load(label, entry.linkedlabel());
    }
    return PWStatusSuccess;
}

PWStatus DiagramReader::readTable(const GDiagramTable& entry) {
    PWModelTable* table = m_diagram.getModel()->modelTableWithNameAndSchema(entry.modeltablename().c_str(),
                                                                            entry.modeldbschemaname().c_str());
    if (!table) return PWStatusSuccess;

    PWDiagramTable* box = nullptr;
    PWDiagram::Objects connectors;
    const PWStatus status = m_diagram.createDiagramTableFromModelTable(
        &box, &connectors, table, {}, /*withRelations=*/false, /*withViewRelations=*/true);
    return failed(status) ? status : load(box, entry, std::move(connectors));
}

PWStatus DiagramReader::readView(const GDiagramView& entry) {
    PWModelView* view = m_diagram.getModel()->modelViewWithNameAndSchema(entry.modelviewname().c_str(),
                                                                         entry.modeldbschemaname().c_str());
    if (!view) return PWStatusSuccess;

    PWDiagramView* box = nullptr;
    PWDiagram::Objects connectors;
    const PWStatus status =
        m_diagram.createDiagramViewFromModelView(&box, &connectors, view, {}, /*withViewRelations=*/true);
    return failed(status) ? status : load(box, entry, std::move(connectors));
}

PWStatus DiagramReader::readCustomShape(const GDiagramCustomShape& entry) {
    const ShapeHeader header = headerOf(entry);
    const std::string name = nameFor(PWDiagramObjectTypeShape, header.name);

    if (header.kind == PWDiagramShapeTypeLine) {
        std::vector<_PWPoint> points = pointsOf(entry.line().vertex());
        PWDiagramLine* line = nullptr;
        m_diagram.createDiagramLine(&line, &points, name);
        return load(line, entry);
    }
    if (header.kind == PWDiagramShapeTypeArrow) {
        std::vector<_PWPoint> points = pointsOf(entry.arrow().vertex());
        PWDiagramArrow* arrow = nullptr;
        m_diagram.createDiagramArrow(&arrow, &points, name);
        return load(arrow, entry);
    }
    PWDiagramShape* figure = nullptr;
    m_diagram.createDiagramShape(&figure, {}, name, header.kind);
    return load(figure, entry);
}

PWStatus DiagramReader::readImage(const GDiagramImage& entry) {
    PWDiagramImage* image = nullptr;
    const PWStatus status = m_diagram.createDiagramImageFromStream(
        &image, {}, nameFor(PWDiagramObjectTypeImage, entry.name()), entry.pngfile());
    return failed(status) ? status : load(image, entry);
}

PWStatus DiagramReader::readLayer(const GDiagramLayer& entry) {
    PWDiagramLayer* layer = nullptr;
    m_diagram.createDiagramLayer(&layer, {}, nameFor(PWDiagramObjectTypeLayer, entry.name()));
    return load(layer, entry);
}

PWModelRelation* DiagramReader::findRelation(const GDiagramRelation& entry, bool isDuplicate) const {
    const PWModel& model = *m_diagram.getModel();
    if (entry.modelrelationname().empty()) return relationByAttributes(model, entry);

    if (isDuplicate && m_purpose == Purpose::Load) {
        // Only these two name foreign keys per table; elsewhere there is no telling which entry means which.
        const DatabaseType database = model.getDatabaseType();
        if (database != DatabaseTypePostgreSQL && database != DatabaseTypeSQLite) return nullptr;
        // A live SQLite database may even repeat a name within one table.
        if (database == DatabaseTypeSQLite && model.getModelType() == PWModelTypeLiveDatabase) {
            return relationByAttributes(model, entry);
        }
    }
    return model.modelRelationWithNameTableAndSchema(entry.modelrelationname().c_str(), entry.sourcetablename().c_str(),
                                                     entry.sourcedbschemaname().c_str());
}

PWStatus DiagramReader::readRelation(const GDiagramRelation& entry, bool isDuplicate) {
    PWModelRelation* relation = findRelation(entry, isDuplicate);
    if (!relation || m_diagram.findDiagramRelationByModelRelation(relation)) return PWStatusSuccess;

    PWDiagramRelation* connector = nullptr;
    m_diagram.createDiagramRelationFromModelRelation(&connector, relation);
    return connector ? load(connector, entry) : PWStatusSuccess;
}

PWDiagramViewRelation* DiagramReader::findViewRelation(const GDiagramViewRelation& entry) const {
    if (entry.sourceviewname().empty() || entry.targetobjectname().empty()) return nullptr;

    const PWModel& model = *m_diagram.getModel();
    const auto viewBox = [&](const std::string& name, const std::string& schema) {
        return m_diagram.findDiagramViewByModelView(model.modelViewWithNameAndSchema(name.c_str(), schema.c_str()));
    };
    const std::string& targetName = entry.targetobjectname();
    const std::string& targetSchema = entry.targetdbschemaname();
    const PWDiagramTableBase* target = viewBox(targetName, targetSchema);
    if (const PWModelTable* table = model.modelTableWithNameAndSchema(targetName.c_str(), targetSchema.c_str())) {
        target = m_diagram.findDiagramTableByModelTable(table);
    }
    return m_diagram.findDiagramViewRelation(viewBox(entry.sourceviewname(), entry.sourcedbschemaname()), target);
}

/// View relations come with their boxes, which stood at the sheet's corner then. An entry only gives one its route.
PWStatus DiagramReader::readViewRelations(const GDiagram& record) {
    std::unordered_set<const PWDiagramObject*> unrouted;
    for (const Made& each : m_made) unrouted.insert(each.viewRelations.begin(), each.viewRelations.end());

    for (const GDiagramViewRelation& entry : record.viewrelation()) {
        PWDiagramViewRelation* connector = findViewRelation(entry);
        if (unrouted.erase(connector) == 0) continue;
        if (auto status = connector->load(&entry); failed(status)) return status;
    }
    for (const Made& each : m_made) {
        for (PWDiagramObject* connector : each.viewRelations) {
            if (unrouted.contains(connector)) static_cast<PWDiagramViewRelation*>(connector)->initVertices();
        }
    }
    return PWStatusSuccess;
}

}  // namespace plotweave
