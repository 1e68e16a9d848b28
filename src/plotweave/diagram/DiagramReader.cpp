#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramRecord.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/StoredGeometry.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RefusedRead.h"
#include "plotweave/model/constraint/PWModelRelation.h"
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

/// The right and bottom edges that the points reach.
_PWPoint farEdges(const google::protobuf::RepeatedPtrField<GPoint>& vertices) {
    _PWPoint edges;
    for (const GPoint& vertex : vertices) {
        const _PWPoint point = storedPoint(PWMakePoint(vertex));
        edges = {std::max(edges.x, point.x), std::max(edges.y, point.y)};
    }
    return edges;
}

/// A name that is no column of the table any more is left out.
std::vector<PWModelField*> columnsNamed(const PWModelTable& table,
                                        const google::protobuf::RepeatedPtrField<std::string>& names) {
    std::vector<PWModelField*> columns;
    for (const std::string& name : names) {
        if (PWModelField* column = table.modelFieldStoredAs(name)) columns.push_back(column);
    }
    return columns;
}

/// Whether a relation's columns at one end are those of an entry, which named `names` and of which `found` are still
/// columns of the table: the relation's columns begin with those found. An entry that names none stands for a relation
/// without columns at that end.
bool hasNamedColumns(const std::vector<PWModelField*>& columns,
                     const google::protobuf::RepeatedPtrField<std::string>& names,
                     const std::vector<PWModelField*>& found) {
    if (names.empty()) return columns.empty();
    return columns.size() >= found.size() && std::equal(found.begin(), found.end(), columns.begin());
}

/// The first relation that has the entry's name, tables and columns and no connector on `diagram` yet, since relations
/// without a name may be alike in all of these.
PWModelRelation* relationByAttributes(const PWDiagram& diagram, const GDiagramRelation& entry) {
    if (entry.sourcetablename().empty() || entry.targettablename().empty()) return nullptr;
    const PWModel& model = *diagram.getModel();
    PWModelTable* source =
        model.modelTableWithNameAndSchema(entry.sourcetablename().c_str(), entry.sourcedbschemaname().c_str());
    PWModelTable* target =
        model.modelTableWithNameAndSchema(entry.targettablename().c_str(), entry.targetdbschemaname().c_str());
    if (!source || !target) return nullptr;
    const std::vector<PWModelField*> sourceFields = columnsNamed(*source, entry.sourcetablefieldname());
    const std::vector<PWModelField*> targetFields = columnsNamed(*target, entry.targettablefieldname());
    for (PWModelRelation* relation : model.relationsFrom(source)) {
        if (relation->getTargetTable() == target && relation->hasName(entry.modelrelationname().c_str()) &&
            hasNamedColumns(*relation->getSourceFields(), entry.sourcetablefieldname(), sourceFields) &&
            hasNamedColumns(*relation->getTargetFields(), entry.targettablefieldname(), targetFields) &&
            !diagram.findDiagramRelationByModelRelation(relation)) {
            return relation;
        }
    }
    return nullptr;
}

/// The empty entry that a linked name leaves in the shapes.
bool isPlaceOfName(const GDiagramShape& entry) {
    return !entry.has_table() && !entry.has_view() && !entry.has_note() && !entry.has_label() &&
           !entry.has_customshape() && !entry.has_image() && !entry.has_linkedlabel();
}

std::pair<std::string_view, std::string_view> qualifiedName(const GDiagramRelation& entry) {
    return {entry.sourcedbschemaname(), entry.modelrelationname()};
}

}  // namespace

PWStatus DiagramReader::read(const GDiagram& record) {
    if (const PWStatus status = readEntries(record); failed(status)) {
        // The boxes that stay are joined as a file without routes would join them.
        routeViewRelations(nullptr);
        return status;
    }
    placeLinkedNames();
    return routeViewRelations(&record);
}

PWStatus DiagramReader::readEntries(const GDiagram& record) {
    m_firstShape = static_cast<int>(m_diagram.getShapes()->size());
    m_firstRelation = static_cast<int>(m_diagram.getRelations()->size());
    for (const GDiagramShape& entry : record.shape()) {
        const std::size_t made = m_made.size();
        if (auto status = readShape(entry); failed(status)) return status;
        if (m_made.size() > made) {
            m_shapeEntries.push_back(m_made.back().object);
        } else if (isPlaceOfName(entry)) {
            m_shapeEntries.push_back(nullptr);
        } else {
            m_passedOver = true;
        }
    }
    for (const GDiagramLayer& entry : record.group()) {
        if (auto status = readLayer(entry); failed(status)) return status;
    }

    std::map<std::pair<std::string_view, std::string_view>, int> uses;
    for (const GDiagramRelation& entry : record.relation()) ++uses[qualifiedName(entry)];
    for (const GDiagramRelation& entry : record.relation()) {
        const std::size_t made = m_made.size();
        if (auto status = readRelation(entry, uses[qualifiedName(entry)] > 1); failed(status)) return status;
        if (m_made.size() == made) m_passedOver = true;
    }
    return PWStatusSuccess;
}

template <class Object, class Entry>
PWStatus DiagramReader::load(Object* object, const Entry& entry, PWDiagram::Objects viewRelations) {
    PWModel& model = *m_diagram.getModel();
    PWStatus status = readWithAppearance(*object, entry);
    // A line's frame is that of its points, and a connector's that of its route.
    if (succeeded(status) && !asLine(object) && !asConnector(object)) {
        status = rules::ask(model, rules::storedFrame(object->getRect()));
    }
    if (succeeded(status)) placeOnSheet(*object);
    if (failed(status)) {
        return refuseRead(model, status, [&] {
            // The deletion takes the connectors and the linked name too, and discarding its command destroys them all.
            CMDList deletion;
            m_diagram.cmdDeleteDiagramObject(object, &deletion);
            discard(deletion);
        });
    }
    m_made.push_back({object, std::move(viewRelations)});
    return status;
}

template <class Object, class Entry>
PWStatus DiagramReader::readWithAppearance(Object& object, const Entry& entry) {
    PWModel& model = *m_diagram.getModel();
    const Answer appearance = rules::recordAppearance(entry);
    if (succeeded(appearance)) return object.load(&entry);
    // Earlier versions' setters took colours and opacities that the rules refuse; a paste refuses them.
    if (m_purpose == Purpose::Paste) return rules::ask(model, appearance);
    Entry readable = entry;
    rules::readAppearance(readable);
    // What no version took, as a line's width beyond the rule's, is still refused.
    if (auto status = rules::ask(model, rules::recordAppearance(readable)); failed(status)) return status;
    return object.load(&readable);
}

void DiagramReader::placeOnSheet(PWDiagramObject& object) {
    PWDiagramObject* name = object.getLinkedName();
    const bool nameIsSound = !name || succeeded(rules::storedFrame(name->getRect()));
    bool onSheet = false;
    if (m_purpose == Purpose::Load) {
        const bool holdsObject = m_diagram.growSheetToHold(&object);
        const bool holdsName = nameIsSound && (!name || m_diagram.growSheetToHold(name));
        onSheet = holdsObject && holdsName;
    } else if (asConnector(&object)) {
        onSheet = nameIsSound && m_diagram.liesOnSheet(&object);
    } else {
        // A paste puts the rest on the sheet once it has moved it.
        return;
    }
    if (!onSheet) m_diagram.fitToSheet(&object);
}

void DiagramReader::growSheetToReach(_PWPoint edges) {
    if (m_purpose == Purpose::Load) m_diagram.growSheetToReach(edges);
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
    return failed(status) ? refuseRead(*m_diagram.getModel(), status) : load(box, entry, std::move(connectors));
}

PWStatus DiagramReader::readView(const GDiagramView& entry) {
    PWModelView* view = m_diagram.getModel()->modelViewWithNameAndSchema(entry.modelviewname().c_str(),
                                                                         entry.modeldbschemaname().c_str());
    if (!view) return PWStatusSuccess;

    PWDiagramView* box = nullptr;
    PWDiagram::Objects connectors;
    const PWStatus status =
        m_diagram.createDiagramViewFromModelView(&box, &connectors, view, {}, /*withViewRelations=*/true);
    return failed(status) ? refuseRead(*m_diagram.getModel(), status) : load(box, entry, std::move(connectors));
}

PWStatus DiagramReader::readCustomShape(const GDiagramCustomShape& entry) {
    const ShapeHeader header = headerOf(entry);
    const std::string name = nameFor(PWDiagramObjectTypeShape, header.name);
    if (header.kind == PWDiagramShapeTypeLine || header.kind == PWDiagramShapeTypeArrow) {
        const bool isArrow = header.kind == PWDiagramShapeTypeArrow;
        const auto& vertices = isArrow ? entry.arrow().vertex() : entry.line().vertex();
        // Made on the sheet, the line holds there the points that lie beyond what it grew to.
        growSheetToReach(farEdges(vertices));
        std::vector<_PWPoint> points = pointsOf(vertices);
        if (isArrow) {
            PWDiagramArrow* arrow = nullptr;
            m_diagram.createDiagramArrow(&arrow, &points, name);
            return load(arrow, entry);
        }
        PWDiagramLine* line = nullptr;
        m_diagram.createDiagramLine(&line, &points, name);
        return load(line, entry);
    }
    PWDiagramShape* figure = nullptr;
    m_diagram.createDiagramShape(&figure, {}, name, header.kind);
    return load(figure, entry);
}

PWStatus DiagramReader::readImage(const GDiagramImage& entry) {
    PWDiagramImage* image = nullptr;
    const PWStatus status = m_diagram.createDiagramImageFromStream(
        &image, {}, nameFor(PWDiagramObjectTypeImage, entry.name()), entry.pngfile());
    return failed(status) ? refuseRead(*m_diagram.getModel(), status) : load(image, entry);
}

PWStatus DiagramReader::readLayer(const GDiagramLayer& entry) {
    PWDiagramLayer* layer = nullptr;
    m_diagram.createDiagramLayer(&layer, {}, nameFor(PWDiagramObjectTypeLayer, entry.name()));
    return load(layer, entry);
}

PWModelRelation* DiagramReader::findRelation(const GDiagramRelation& entry, bool isDuplicate) const {
    const PWModel& model = *m_diagram.getModel();
    if (entry.modelrelationname().empty()) return relationByAttributes(m_diagram, entry);
    // A live database may repeat a name within one table, or in another letter case, and its diagram takes them all:
    // each entry goes to the first relation of its name, tables and columns that has no connector yet.
    if (m_purpose == Purpose::Load && model.getModelType() == PWModelTypeLiveDatabase) {
        if (PWModelRelation* relation = relationByAttributes(m_diagram, entry)) return relation;
    }

    if (isDuplicate && m_purpose == Purpose::Load) {
        // Only these two name foreign keys per table; elsewhere there is no telling which entry means which.
        const DatabaseType database = model.getDatabaseType();
        if (database != DatabaseTypePostgreSQL && database != DatabaseTypeSQLite) return nullptr;
    }
    return model.modelRelationWithNameTableAndSchema(entry.modelrelationname().c_str(), entry.sourcetablename().c_str(),
                                                     entry.sourcedbschemaname().c_str());
}

PWStatus DiagramReader::readRelation(const GDiagramRelation& entry, bool isDuplicate) {
    PWModelRelation* relation = findRelation(entry, isDuplicate);
    if (!relation || m_diagram.findDiagramRelationByModelRelation(relation)) return PWStatusSuccess;

    PWDiagramRelation* connector = nullptr;
    m_diagram.createDiagramRelationFromModelRelation(&connector, relation);
    if (!connector) return PWStatusSuccess;
    growSheetToReach(farEdges(entry.vertex()));
    return load(connector, entry);
}

/// The linked names come into the places that the record keeps for them, so that the stacking is the one that was
/// saved. A figure's name takes the place right above its figure where there is one, as it is made there; the other
/// places go to the connectors' names in the order of the connectors, and then each figure's name that is left takes
/// the next one above its figure or, where none is left above it and no entry was passed over, the nearest one below
/// it. A name without a place stays where it was made.
void DiagramReader::placeLinkedNames() {
    const PWDiagram::Objects& entries = m_shapeEntries;
    if (std::find(entries.begin(), entries.end(), nullptr) == entries.end()) return;

    PWDiagram::Objects places(entries.size(), nullptr);
    const auto isFree = [&](std::size_t i) { return !entries[i] && !places[i]; };
    // The first free place from `i` on, or the end.
    const auto freeFrom = [&](std::size_t i) {
        while (i < entries.size() && !isFree(i)) ++i;
        return i;
    };
    std::vector<std::size_t> figuresLeft;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i] || !entries[i]->getLinkedName()) continue;
        if (i + 1 < entries.size() && isFree(i + 1)) {
            places[i + 1] = entries[i]->getLinkedName();
        } else {
            figuresLeft.push_back(i);
        }
    }
    PWDiagram::Objects connectorNames;
    for (const Made& each : m_made) {
        if (each.object->getObjectType() != PWDiagramObjectTypeRelation) continue;
        if (PWDiagramObject* name = each.object->getLinkedName()) connectorNames.push_back(name);
    }
    std::unordered_set<const PWDiagramObject*> unplaced;
    std::size_t place = 0;
    for (PWDiagramObject* name : connectorNames) {
        place = freeFrom(place);
        if (place < entries.size()) {
            places[place] = name;
        } else {
            unplaced.insert(name);
        }
    }
    place = 0;
    std::vector<std::size_t> figuresAbove;
    for (const std::size_t figure : figuresLeft) {
        place = freeFrom(std::max(place, figure + 1));
        if (place < entries.size()) {
            places[place] = entries[figure]->getLinkedName();
        } else {
            figuresAbove.push_back(figure);
        }
    }
    // A figure brought to the front leaves its name below it. Only where each entry made its object is each place
    // known to be that of a name that was made.
    std::size_t below = m_passedOver ? 0 : entries.size();
    for (auto figure = figuresAbove.rbegin(); figure != figuresAbove.rend(); ++figure) {
        for (below = std::min(below, *figure); below > 0 && !isFree(below - 1);) --below;
        if (below > 0) {
            places[--below] = entries[*figure]->getLinkedName();
        } else {
            unplaced.insert(entries[*figure]->getLinkedName());
        }
    }

    PWDiagram::Objects stacking;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            if (places[i]) stacking.push_back(places[i]);
            continue;
        }
        stacking.push_back(entries[i]);
        if (PWDiagramObject* name = entries[i]->getLinkedName(); name && unplaced.contains(name)) {
            stacking.push_back(name);
        }
    }
    for (PWDiagramObject* name : connectorNames) {
        if (unplaced.contains(name)) stacking.push_back(name);
    }
    // One pass puts all of them in their places: moving one name at a time would shift the list each time.
    m_diagram.reorderShapesFrom(m_firstShape, stacking);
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

/// View relations come with their boxes, which stood at the sheet's corner then. An entry of `record` only gives one
/// its route, and those without one are routed between the boxes where they now stand.
PWStatus DiagramReader::routeViewRelations(const GDiagram* record) {
    std::unordered_set<const PWDiagramObject*> unrouted;
    for (const Made& each : m_made) unrouted.insert(each.viewRelations.begin(), each.viewRelations.end());

    PWStatus status = PWStatusSuccess;
    std::vector<PWDiagramObject*> listed;
    for (int i = 0; record && i < record->viewrelation_size(); ++i) {
        const GDiagramViewRelation& entry = record->viewrelation(i);
        PWDiagramViewRelation* connector = findViewRelation(entry);
        if (unrouted.erase(connector) == 0) continue;
        listed.push_back(connector);
        growSheetToReach(farEdges(entry.vertex()));
        status = readWithAppearance(*connector, entry);
        if (failed(status)) {
            unrouted.insert(connector);
            break;
        }
    }
    if (record) orderViewRelations(listed);
    for (const Made& each : m_made) {
        for (PWDiagramObject* connector : each.viewRelations) {
            if (unrouted.contains(connector)) static_cast<PWDiagramViewRelation*>(connector)->initVertices();
        }
    }
    return status;
}

/// The boxes make their view relations in the order in which they stand, which edits since the save may have changed
/// (a box brought to the front, a rename that a view comes to read). The record keeps the order that the diagram had,
/// so those it lists take it, in the places where the view relations that were made stand; any that it does not list
/// follow them in the order in which they were made.
void DiagramReader::orderViewRelations(const std::vector<PWDiagramObject*>& listed) {
    std::unordered_set<const PWDiagramObject*> made;
    for (const Made& each : m_made) made.insert(each.viewRelations.begin(), each.viewRelations.end());
    const std::unordered_set<const PWDiagramObject*> isListed(listed.begin(), listed.end());

    const PWList<PWDiagramObject>& relations = *m_diagram.getRelations();
    PWDiagram::Objects order(relations.begin() + m_firstRelation, relations.end());
    std::vector<PWDiagramObject*> inTurn = listed;
    for (PWDiagramObject* connector : order) {
        if (made.contains(connector) && !isListed.contains(connector)) inTurn.push_back(connector);
    }
    auto next = inTurn.begin();
    for (PWDiagramObject*& place : order) {
        if (made.contains(place)) place = *next++;
    }
    m_diagram.reorderRelationsFrom(m_firstRelation, order);
}

}  // namespace plotweave
