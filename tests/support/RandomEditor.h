#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"

namespace plotweave::test {

/// Makes seeded random edits of every family of the model's undoable changes: registries, tables, views, columns,
/// relations and the children of tables, and with `editDiagram` those of the diagrams. Many are refused, which is part
/// of the point.
///
/// An edit is a row of a table of edits, a label and a call: a new edit is a new row. Each names what it did in `log`,
/// with the values that it drew.
class RandomEditor {
public:
    /// The values that the edits draw. `AlsoOutOfRange` mixes in, now and then, what a host may be handed but no setter
    /// should take: empty and 100 KB names, enum values that name nothing, negative and huge numbers, NaN and infinity.
    /// In range, a draw takes no more random numbers than a plain one, so that a seed makes the edits it made before.
    enum class Draws { InRange, AlsoOutOfRange };

    RandomEditor(PWModel& model, unsigned seed, Draws draws = Draws::InRange)
        : m_model(model), m_random(seed), m_outOfRange(draws == Draws::AlsoOutOfRange) {}

    /// A number from 0 up to, but not including, `limit`.
    int below(int limit) { return static_cast<int>(m_random() % limit); }

    /// Leaves out the edits of these labels, as one that awaits a mend or that a run cannot follow: it is still drawn,
    /// and makes nothing.
    void leaveOut(std::set<std::string> labels) { m_leftOut = std::move(labels); }

    /// The edits tried so far, one a line, with the values that they drew.
    const std::string& log() const { return m_log; }
    /// The number of edits tried so far.
    int count() const { return m_count; }

    /// Tries one edit, which may well be refused.
    void edit() {
        editOnce();
        finish();
    }

    /// Sets the database type, the generic one among them, or the case rule through the plain setters, which record no
    /// step: for runs that do not walk the history.
    void setPlainly() {
        run(Edits{
            {"setDatabaseType", [&] { m_model.setDatabaseType(kind<DatabaseType>(7)); }},
            {"setModelCaseSensitivity",
             [&] { m_model.setModelCaseSensitivity(flag() ? PWModelCaseSensitive : PWModelCaseInsensitive); }},
        });
        finish();
    }
    /// The same for the level.
    void setLevelPlainly() {
        note("setModelLevel");
        m_model.setModelLevel(kind<PWModelLevel>(3));
        finish();
    }

    /// Builds or renames through a plain entry point, which records no step, under a drawn name: a table, view, schema,
    /// column or diagram added, a table made, a column or a diagram renamed, a box added for a table or view, and a
    /// connector for the table's relation, that may have one. What a builder refuses stays the caller's, and is freed
    /// here.
    void buildPlainly() {
        PWModelTable* table = pick(m_model.getModelTables());
        PWModelField* field = table ? pick(*table->getFields()) : nullptr;
        PWModelView* view = pick(m_model.getModelViews());
        PWDiagram* diagram = pick(m_model.getDiagrams());
        run(Edits{
            {"addModelObject table", [&] { addOrFree(new PWModelTable(&m_model, plainName())); }},
            {"addModelObject view", [&] { addOrFree(new PWModelView(&m_model, plainName())); }},
            {"addModelObject schema", [&] { addOrFree(new PWModelDBSchema(&m_model, plainName())); }},
            {"createModelTable", [&] { m_model.createModelTable(nullptr, plainName()); }},
            {"addModelField",
             [&] {
                 if (!table) return;
                 auto* column = new PWModelField(table, plainName());
                 if (failed(table->addModelField(column))) delete column;
             }},
            {"addDiagram",
             [&] {
                 auto* made = new PWDiagram(&m_model, flag() ? plainName() : diagramName());
                 if (failed(m_model.addDiagram(made, -1))) delete made;
             }},
            {"column rename",
             [&] {
                 if (field) field->rename(plainName(), nullptr);
             }},
            {"diagram rename",
             [&] {
                 if (diagram) diagram->rename(flag() ? plainName() : diagramName());
             }},
            {"addDiagramObject table box",
             [&] {
                 if (!diagram || !table) return;
                 addOrFree(*diagram, new PWDiagramTable(table, diagram, point()));
                 // And a connector of the table's first relation, which the diagram may show already.
                 std::vector<PWModelRelation*> relations;
                 m_model.getModelRelationsWithSourceTable(table, relations);
                 PWDiagramTable* source = diagram->findDiagramTableByModelTable(table);
                 PWDiagramTable* target = relations.empty()
                                              ? nullptr
                                              : diagram->findDiagramTableByModelTable(relations[0]->getTargetTable());
                 if (!source || !target) return;
                 auto* connector = new PWDiagramRelation(relations[0], diagram, source, target);
                 PWDiagramLinkedName* name = connector->getLinkedName();
                 // Its route and linked name join the diagram with it, as the connector's own creation makes them.
                 if (succeeded(diagram->addDiagramObject(connector))) {
                     connector->initVertices();
                     if (name) diagram->addDiagramObject(name);
                 } else {
                     // A connector does not own the linked name that it was made with.
                     delete name;
                     delete connector;
                 }
             }},
            {"addDiagramObject view box",
             [&] {
                 if (diagram && view) addOrFree(*diagram, new PWDiagramView(view, diagram, point()));
             }},
        });
        finish();
    }

    /// Tries one edit of the active diagram, or of the first, which may well be refused.
    void editDiagram() {
        PWDiagram* diagram = m_model.getActiveDiagram();
        if (!diagram) diagram = pick(m_model.getDiagrams());
        if (!diagram) {
            note("cmdCreateDiagram");
            m_model.cmdCreateDiagram(&diagram);
            m_model.setActiveDiagram(diagram);
        } else {
            editDiagram(*diagram, pick(*diagram->getShapes()));
        }
        finish();
    }

    // The draws, for a test that makes calls of its own: each logs what it drew on the line of the call being made,
    // which `finish` ends.

    void finish() { m_log += "\n" + std::to_string(++m_count) + ":" + std::exchange(m_drawn, {}); }
    /// Adds to the line of the edit that is being made.
    void note(const std::string& text) { m_drawn += " " + text; }
    template <class Value>
    Value logged(Value value) {
        note(describe(value));
        return value;
    }
    static std::string describe(const char* text) {
        if (!text) return "null";
        const std::string value(text);
        return value.size() > 20 ? "<" + std::to_string(value.size()) + " bytes>" : "\"" + value + "\"";
    }
    static std::string describe(const std::string& text) { return describe(text.c_str()); }
    template <class Number>
    static std::string describe(Number number) {
        return std::to_string(number);
    }
    static std::string describe(_PWPoint point) {
        return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
    }
    /// Whether this draw is one from outside the range. Draws in range only draw nothing for it.
    bool outOfRange() { return m_outOfRange && below(5) == 0; }

    template <class Value>
    Value pick(const std::vector<Value>& values) {
        return values.empty() ? Value{} : values[below(static_cast<int>(values.size()))];
    }
    template <class Object>
    Object* pick(const PWList<Object>& objects) {
        return objects.empty() ? nullptr : objects[below(static_cast<int>(objects.size()))];
    }
    bool flag() { return below(2) == 0; }
    /// Few names, so that clashes are frequent.
    const char* name() {
        if (outOfRange()) return logged(pick<const char*>({"", m_longName.c_str()}));
        // Some differ only in letter case, which some databases and case rules tell apart and others do not.
        return logged(pick<const char*>({"a", "A", "b", "c", "d", "id", "orders", "Orders", "customer"}));
    }
    /// A name as `name` draws one, or the empty one, which a plain builder is handed as often as any.
    const char* plainName() { return flag() ? name() : logged(""); }
    /// The name of one of the model's diagrams, or a new one.
    const char* diagramName() {
        const PWDiagram* diagram = pick(m_model.getDiagrams());
        return logged(diagram && flag() ? diagram->getName() : "Other");
    }
    const char* text() {
        if (outOfRange()) return logged(m_longName.c_str());
        return logged(pick<const char*>({nullptr, "", "one", "two"}));
    }
    const char* schema() { return logged(pick<const char*>({nullptr, "", "shop", "crm"})); }
    /// One of the model's schemas, the one named "" among them, or none.
    PWModelDBSchema* existingSchema() {
        PWModelDBSchema* schema = flag() ? pick(m_model.getModelDBSchemas()) : nullptr;
        note(schema ? describe(schema->getName()) : "no schema");
        return schema;
    }
    /// From 0 up to `limit`, as `below`.
    int number(int limit) {
        if (outOfRange())
            return logged(pick<int>({-1, -5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}));
        return logged(below(limit));
    }
    /// One of the `count` values of an enumeration, whose first is `first`.
    template <class Enum>
    Enum kind(int count, int first = 0) {
        if (outOfRange()) return static_cast<Enum>(logged(pick<int>({-7, 77, 99, 999})));
        return static_cast<Enum>(logged(first + below(count)));
    }
    /// From 0 to 1.
    double fraction() {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        if (outOfRange()) return logged(pick<double>({std::nan(""), kInfinity, -kInfinity, -1, 1e300}));
        return logged(below(101) / 100.0);
    }
    PWColor color() { return PWMakeColor(fraction(), fraction(), fraction(), fraction()); }
    /// A point on a sheet of a page or two.
    _PWPoint point() {
        if (outOfRange()) return logged(pick<_PWPoint>({{-500, 40}, {40, -500}, {8592, 40}, {40, 1 << 30}}));
        return logged(_PWPoint{below(1100), below(1500)});
    }
    _PWRect rect() {
        const _PWPoint origin = point();
        return {origin, {number(400), number(300)}};
    }

private:
    struct Edit {
        const char* label;
        std::function<void()> make;
    };
    using Edits = std::vector<Edit>;

    /// Makes one edit of `edits`, and logs it with the values that it drew, before and while it ran.
    void run(const Edits& edits) {
        const Edit& edit = edits[below(static_cast<int>(edits.size()))];
        note(edit.label);
        if (!isLeftOut(edit.label)) edit.make();
    }
    bool isLeftOut(const std::string& label) {
        if (!m_leftOut.contains(label)) return false;
        note("(left out)");
        return true;
    }
    template <class Object>
    void addOrFree(Object* object) {
        if (failed(m_model.addModelObject(object))) delete object;
    }
    void addOrFree(PWDiagram& diagram, PWDiagramObject* object) {
        if (failed(diagram.addDiagramObject(object))) delete object;
    }
    template <class Object, class Change>
    void setAll(Object* object, PWStatus (Object::*set)(const Object*, CMDList*), Change change) {
        const std::unique_ptr<Object> copy(object->copy());
        change(*copy);
        (object->*set)(copy.get(), nullptr);
    }

    void editOnce() {
        PWModelTable* table = pick(m_model.getModelTables());
        PWModelField* field = table ? pick(*table->getFields()) : nullptr;
        const int family = below(9);
        if (family == 8) return editSettings();
        if (family == 0 || !table) return editModel();
        if (family == 1) return editTable(table);
        if (family == 2) return editView(pick(m_model.getModelViews()), table);
        if (!field) {
            note("cmdCreateModelField");
            return static_cast<void>(table->cmdCreateModelField(nullptr, nullptr));
        }
        if (family == 3) return editField(table, field);
        if (family == 4) return editRelation(pick(m_model.getModelRelations()), table, field);
        editChildren(table, field);
    }

    void editModel() {
        const char* newName = flag() ? name() : nullptr;
        const PWPaper paper(flag() ? "A3" : "A2");
        PWModelDBSchema* existing = pick(m_model.getModelDBSchemas());
        run(Edits{
            {"cmdCreateModelTable", [&] { m_model.cmdCreateModelTable(nullptr, newName, schema()); }},
            {"cmdCreateModelView", [&] { m_model.cmdCreateModelView(nullptr, newName, schema()); }},
            // A schema may be named "", which a schema name given to a table or view does not name.
            {"cmdCreateModelDBSchema", [&] { m_model.cmdCreateModelDBSchema(nullptr, flag() ? newName : logged("")); }},
            {"schema cmdRename",
             [&] {
                 if (existing) existing->cmdRename(newName, nullptr);
             }},
            {"cmdSetPage", [&] { m_model.cmdSetPage(&paper); }},
            {"cmdDeleteModelDBSchema",
             [&] {
                 if (existing) m_model.cmdDeleteModelDBSchema(existing);
             }},
            {"cmdConvertViewToTable",
             [&] {
                 if (PWModelView* view = pick(m_model.getModelViews())) m_model.cmdConvertViewToTable(view);
             }},
        });
    }

    /// The settings that the whole model is converted to.
    void editSettings() {
        run(Edits{
            {"cmdSetDatabaseType", [&] { m_model.cmdSetDatabaseType(kind<DatabaseType>(6, 1)); }},
            {"cmdSetModelLevel", [&] { m_model.cmdSetModelLevel(kind<PWModelLevel>(3)); }},
            {"cmdSetModelCaseSensitivity",
             [&] { m_model.cmdSetModelCaseSensitivity(flag() ? PWModelCaseSensitive : PWModelCaseInsensitive); }},
        });
    }

    void editTable(PWModelTable* table) {
        const char* newName = name();
        const auto option =
            static_cast<PWModelObjectProperty>(PropertyTableType + below(PropertyTableEnd - PropertyTableType));
        run(Edits{
            {"cmdDeleteModelTable", [&] { m_model.cmdDeleteModelTable(table); }},
            {"table cmdRename", [&] { table->cmdRename(newName, schema()); }},
            {"table cmdSetModelDBSchema", [&] { table->cmdSetModelDBSchema(schema()); }},
            {"table cmdSetModelDBSchema existing", [&] { table->cmdSetModelDBSchema(existingSchema()); }},
            {"table cmdChangeComment", [&] { table->cmdChangeComment(text()); }},
            {"cmdCreateModelField", [&] { table->cmdCreateModelField(nullptr, newName); }},
            {"cmdSetPrimaryKeyName", [&] { table->cmdSetPrimaryKeyName(newName); }},
            {"cmdSetTableType", [&] { table->cmdSetTableType(text()); }},
            {"cmdSetCollation", [&] { table->cmdSetCollation(text()); }},
            {"cmdSetIdentitySeed", [&] { table->cmdSetIdentitySeed(number(9)); }},
            {"cmdSetTableOption", [&] { table->cmdSetTableOption(true, below(9), newName, false, option); }},
            {"cmdClearTableOption", [&] { table->cmdClearTableOption(option); }},
            {"cmdSetModelPrimaryKey",
             [&] {
                 setAll(table->getModelPrimaryKey(), &PWModelPrimaryKey::cmdSetModelPrimaryKey,
                        [&](auto& key) { key.setFillFactor(number(99)); });
             }},
        });
    }

    void editView(PWModelView* view, PWModelTable* table) {
        if (!view) return editModel();
        const char* newName = name();
        PWModelRule* rule = pick(*view->getRules());
        run(Edits{
            {"cmdDeleteModelView", [&] { m_model.cmdDeleteModelView(view); }},
            {"view cmdRename", [&] { view->cmdRename(newName, schema()); }},
            {"view cmdSetModelDBSchema", [&] { view->cmdSetModelDBSchema(schema()); }},
            {"view cmdSetModelDBSchema existing", [&] { view->cmdSetModelDBSchema(existingSchema()); }},
            {"cmdSetSelectSQL",
             [&] {
                 view->cmdSetSelectSQL("SELECT id, a FROM " + table->formatDBSchemaIdent(true) +
                                       table->formatIdent(table->getName()));
             }},
            {"view rule", [&] { rule ? view->cmdDeleteModelRule(rule) : view->cmdCreateModelRule(nullptr, newName); }},
        });
    }

    void editField(PWModelTable* table, PWModelField* field) {
        run(Edits{
            {"cmdDeleteModelField", [&] { table->cmdDeleteModelField(field, true); }},
            {"cmdDeleteModelField keeping", [&] { table->cmdDeleteModelField(field, false); }},
            {"cmdMoveModelField", [&] { table->cmdMoveModelField(field, below(4)); }},
            {"cmdRenameModelField", [&] { field->cmdRenameModelField(name()); }},
            {"cmdSetModelFieldType", [&] { field->cmdSetModelFieldType(text()); }},
            {"cmdSetModelFieldLength", [&] { field->cmdSetModelFieldLength(number(9)); }},
            {"cmdSetModelFieldPrimaryKey", [&] { field->cmdSetModelFieldPrimaryKey(flag()); }},
            {"cmdSetModelField charset",
             [&] { setAll(field, &PWModelField::cmdSetModelField, [&](auto& copy) { copy.setCharset(text()); }); }},
            {"cmdSetModelField size",
             [&] {
                 setAll(field, &PWModelField::cmdSetModelField, [&](auto& copy) {
                     copy.setLength(number(300));
                     copy.setDecimal(number(9));
                 });
             }},
        });
    }

    void editRelation(PWModelRelation* relation, PWModelTable* table, PWModelField* field) {
        PWModelTable* other = pick(m_model.getModelTables());
        if (!relation || below(3) == 0) {
            const char* relationName = text();
            note(pwEmptyString(relationName) ? "cmdCreateModelRelation unnamed" : "cmdCreateModelRelation");
            if (!isLeftOut(pwEmptyString(relationName) ? "cmdCreateModelRelation unnamed" : "")) {
                m_model.cmdCreateModelRelation(nullptr, relationName, nullptr, table, other, false);
            }
            return;
        }
        run(Edits{
            {"cmdDeleteModelRelation", [&] { m_model.cmdDeleteModelRelation(relation); }},
            {"relation cmdRename", [&] { relation->cmdRename(name(), nullptr); }},
            {"cmdSetCardinality", [&] { relation->cmdSetCardinality(true, kind<PWCardinality>(6)); }},
            {"cmdSetModelRelation",
             [&] {
                 setAll(relation, &PWModelRelation::cmdSetModelRelation, [&](auto& copy) {
                     copy.setTargetTable(table);
                     copy.setTargetFields({field});
                 });
             }},
            {"cmdSetModelRelation cardinalities",
             [&] {
                 setAll(relation, &PWModelRelation::cmdSetModelRelation, [&](auto& copy) {
                     copy.setSourceTableCardinality(kind<PWCardinality>(6));
                     copy.setTargetTableCardinality(kind<PWCardinality>(6));
                 });
             }},
        });
    }

    void editDiagram(PWDiagram& diagram, PWDiagramObject* object) {
        const auto points = [&] { return std::vector<_PWPoint>{point(), point()}; };
        run(Edits{
            {"cmdSetDiagramNotation", [&] { diagram.cmdSetDiagramNotation(kind<PWDiagramNotation>(5)); }},
            {"cmdSetDiagramNotation Classic", [&] { diagram.cmdSetDiagramNotation(PWDiagramNotationClassic); }},
            {"cmdSetDiagramTableFontNameAndSize",
             [&] { diagram.cmdSetDiagramTableFontNameAndSize(flag() ? "Serif" : "", number(30)); }},
            {"cmdSetDiagramDimension",
             [&] {
                 // A page more than drawn, but for the largest number, which has none above it.
                 const auto pages = [&](int limit) {
                     const int drawn = number(limit);
                     return drawn == std::numeric_limits<int>::max() ? drawn : drawn + 1;
                 };
                 const int across = pages(3);
                 diagram.cmdSetDiagramDimension({across, pages(2)});
             }},
            {"diagram cmdRename", [&] { diagram.cmdRename(name()); }},
            {"cmdCreateDiagram", [&] { m_model.cmdCreateDiagram(nullptr); }},
            {"cmdSetIndexOfDiagram", [&] { m_model.cmdSetIndexOfDiagram(&diagram, number(3)); }},
            {"cmdSetPage",
             [&] {
                 const PWPaper paper(flag() ? "A4" : "A3", 0.5, 0.5, 0.5, 0.5, kind<PWPaperOrientation>(2));
                 m_model.cmdSetPage(&paper);
             }},
            {"cmdCreateDiagramShape",
             [&] { diagram.cmdCreateDiagramShape(nullptr, point(), kind<PWDiagramShapeType>(11, 1)); }},
            {"cmdCreateDiagramNote", [&] { diagram.cmdCreateDiagramNote(nullptr, point()); }},
            {"cmdCreateDiagramLayer", [&] { diagram.cmdCreateDiagramLayer(nullptr, rect()); }},
            {"cmdCreateDiagramLine",
             [&] {
                 std::vector<_PWPoint> line = points();
                 diagram.cmdCreateDiagramLine(nullptr, &line);
             }},
            {"cmdCreateDiagramArrow",
             [&] {
                 std::vector<_PWPoint> arrow = points();
                 diagram.cmdCreateDiagramArrow(nullptr, &arrow);
             }},
            {"cmdCreateDiagramTableFromModelTable",
             [&] {
                 PWModelTable* table = pick(m_model.getModelTables());
                 if (table && !diagram.findDiagramTableByModelTable(table)) {
                     diagram.cmdCreateDiagramTableFromModelTable(nullptr, table, point());
                 }
             }},
            {"cmdAlignSelectedObjects",
             [&] {
                 diagram.selectAll();
                 diagram.cmdAlignSelectedObjects(kind<PWObjectAlignDirection>(6));
             }},
            {"cmdDistributeSelectedObjects",
             [&] {
                 diagram.selectAll();
                 diagram.cmdDistributeSelectedObjects(kind<PWDirection>(4), number(40));
             }},
        });
        if (object && flag()) editObject(diagram, *object);
    }

    void editObject(PWDiagram& diagram, PWDiagramObject& object) {
        PWDiagramObject* onRelations = pick(*diagram.getRelations());
        PWDiagramRelationBase* connector = onRelations ? asConnector(onRelations) : nullptr;
        run(Edits{
            {"cmdSetOpacity", [&] { object.cmdSetOpacity(fraction()); }},
            {"cmdSetObjectColor", [&] { object.cmdSetObjectColor(color()); }},
            {"cmdSetObjectRect", [&] { object.cmdSetObjectRect(rect()); }},
            {"cmdRenameDiagramObject", [&] { object.cmdRenameDiagramObject(name()); }},
            {"cmdDeleteDiagramObject", [&] { diagram.cmdDeleteDiagramObject(&object); }},
            {"cmdSetNoteText",
             [&] {
                 if (auto* note = dynamic_cast<PWDiagramNote*>(&object)) note->cmdSetNoteText(textOrEmpty(text()));
             }},
            {"cmdSetNoteStyle",
             [&] {
                 if (auto* note = dynamic_cast<PWDiagramNote*>(&object)) note->cmdSetNoteStyle(kind<PWNoteStyle>(2));
             }},
            {"cmdSetLineDashStyle",
             [&] {
                 if (auto* line = dynamic_cast<PWDiagramLine*>(&object))
                     line->cmdSetLineDashStyle(kind<PWLineDashStyle>(5));
             }},
            {"cmdSetEndArrowStyle",
             [&] {
                 if (auto* arrow = dynamic_cast<PWDiagramArrow*>(&object))
                     arrow->cmdSetEndArrowStyle(kind<PWArrowStyle>(6));
             }},
            {"cmdAddVertice",
             [&] {
                 if (connector) connector->cmdAddVertice(point(), number(3));
             }},
            {"cmdDeleteVertice",
             [&] {
                 if (connector) connector->cmdDeleteVertice(number(3));
             }},
        });
    }

    template <class Child, class Change>
    void editChild(PWModelTable* table, const PWList<Child>* children,
                   PWStatus (PWModelTable::*create)(Child**, const char*, CMDList*),
                   PWStatus (PWModelTable::*remove)(Child*, CMDList*), PWStatus (Child::*set)(const Child*, CMDList*),
                   Change change) {
        Child* child = pick(*children);
        const int action = child ? below(5) : 0;
        static constexpr const char* kActions[] = {"create", "delete", "rename", "set all", "set all"};
        note(kActions[action]);
        if (action == 0) (table->*create)(nullptr, flag() ? name() : "", nullptr);
        if (action == 1) (table->*remove)(child, nullptr);
        if (action == 2) child->cmdRename(name(), nullptr);
        if (action > 2) setAll(child, set, change);
    }

    void editChildren(PWModelTable* table, PWModelField* field) {
        using T = PWModelTable;
        run(Edits{
            {"child",
             [&] {
                 editChild(table, table->getIndexes(), &T::cmdCreateModelIndex, &T::cmdDeleteModelIndex,
                           &PWModelIndex::cmdSetModelIndex, [&](auto& copy) { copy.addModelIndexField(field); });
             }},
            {"child",
             [&] {
                 editChild(table, table->getUniques(), &T::cmdCreateModelUnique, &T::cmdDeleteModelUnique,
                           &PWModelUnique::cmdSetModelUnique,
                           [&](auto& copy) { copy.addModelUniqueField(field, {}, ""); });
             }},
            {"child",
             [&] {
                 editChild(table, table->getChecks(), &T::cmdCreateModelCheck, &T::cmdDeleteModelCheck,
                           &PWModelCheck::cmdSetModelCheck, [&](auto& copy) { copy.setExpression(name()); });
             }},
            {"child",
             [&] {
                 editChild(table, table->getExcludes(), &T::cmdCreateModelExclude, &T::cmdDeleteModelExclude,
                           &PWModelExclude::cmdSetModelExclude,
                           [&](auto& copy) { copy.addModelExcludeElement(field, "="); });
             }},
            {"child",
             [&] {
                 editChild(table, table->getRules(), &T::cmdCreateModelRule, &T::cmdDeleteModelRule,
                           &PWModelRule::cmdSetModelRule, [&](auto& copy) { copy.setComment(text()); });
             }},
            {"child",
             [&] {
                 editChild(table, table->getTriggers(), &T::cmdCreateModelTrigger, &T::cmdDeleteModelTrigger,
                           &PWModelTrigger::cmdSetModelTrigger, [&](auto& copy) { copy.addModelTriggerField(field); });
             }},
        });
    }

    PWModel& m_model;
    std::mt19937 m_random;
    const bool m_outOfRange;
    const std::string m_longName = std::string(100 * 1024, 'n');
    std::string m_log;
    std::string m_drawn;  ///< What the edit being made has drawn.
    std::set<std::string> m_leftOut;
    int m_count = 0;
};

}  // namespace plotweave::test
