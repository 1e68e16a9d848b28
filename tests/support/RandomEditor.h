#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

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
/// relations and the children of tables. Many are refused, which is part of the point.
class RandomEditor {
public:
    RandomEditor(PWModel& model, unsigned seed) : m_model(model), m_random(seed) {}

    /// A number from 0 up to, but not including, `limit`.
    int below(int limit) { return static_cast<int>(m_random() % limit); }

    /// Tries one edit, which may well be refused.
    void edit() {
        PWModelTable* table = pick(m_model.getModelTables());
        PWModelField* field = table ? pick(*table->getFields()) : nullptr;
        const int family = below(8);
        if (family == 0 || !table) return editModel();
        if (family == 1) return editTable(table);
        if (family == 2) return editView(pick(m_model.getModelViews()), table);
        if (!field) return static_cast<void>(table->cmdCreateModelField(nullptr, nullptr));
        if (family == 3) return editField(table, field);
        if (family == 4) return editRelation(pick(m_model.getModelRelations()), table, field);
        editChildren(table, field);
    }

private:
    using Edits = std::vector<std::function<void()>>;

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
    const char* name() { return pick<const char*>({"a", "A", "b", "c", "d", "id", "orders", "customer"}); }
    const char* text() { return pick<const char*>({nullptr, "", "one", "two"}); }
    const char* schema() { return pick<const char*>({nullptr, "", "shop", "crm"}); }

    template <class Object, class Change>
    void setAll(Object* object, PWStatus (Object::*set)(const Object*, CMDList*), Change change) {
        const std::unique_ptr<Object> copy(object->copy());
        change(*copy);
        (object->*set)(copy.get(), nullptr);
    }

    void editModel() {
        const char* newName = flag() ? name() : nullptr;
        const PWPaper paper(flag() ? "A3" : "A2");
        PWModelDBSchema* existing = pick(m_model.getModelDBSchemas());
        pick(Edits{
            [&] { m_model.cmdCreateModelTable(nullptr, newName, schema()); },
            [&] { m_model.cmdCreateModelView(nullptr, newName, schema()); },
            [&] { m_model.cmdCreateModelDBSchema(nullptr, newName); },
            [&] {
                if (existing) existing->cmdRename(newName, nullptr);
            },
            [&] { m_model.cmdSetPage(&paper); },
            [&] {
                if (existing) m_model.cmdDeleteModelDBSchema(existing);
            },
            [&] { m_model.cmdSetDatabaseType(static_cast<DatabaseType>(1 + below(6))); },
            [&] { m_model.cmdSetModelCaseSensitivity(flag() ? PWModelCaseSensitive : PWModelCaseInsensitive); },
            [&] {
                if (PWModelView* view = pick(m_model.getModelViews())) m_model.cmdConvertViewToTable(view);
            },
        })();
    }

    void editTable(PWModelTable* table) {
        const char* newName = name();
        const auto option =
            static_cast<PWModelObjectProperty>(PropertyTableType + below(PropertyTableEnd - PropertyTableType));
        pick(Edits{
            [&] { m_model.cmdDeleteModelTable(table); },
            [&] { table->cmdRename(newName, schema()); },
            [&] { table->cmdSetModelDBSchema(schema()); },
            [&] { table->cmdChangeComment(text()); },
            [&] { table->cmdCreateModelField(nullptr, newName); },
            [&] { table->cmdSetPrimaryKeyName(newName); },
            [&] { table->cmdSetTableType(text()); },
            [&] { table->cmdSetCollation(text()); },
            [&] { table->cmdSetIdentitySeed(below(9)); },
            [&] { table->cmdSetTableOption(true, below(9), newName, false, option); },
            [&] { table->cmdClearTableOption(option); },
            [&] {
                setAll(table->getModelPrimaryKey(), &PWModelPrimaryKey::cmdSetModelPrimaryKey,
                       [&](auto& key) { key.setFillFactor(below(99)); });
            },
        })();
    }

    void editView(PWModelView* view, PWModelTable* table) {
        if (!view) return editModel();
        const char* newName = name();
        PWModelRule* rule = pick(*view->getRules());
        pick(Edits{
            [&] { m_model.cmdDeleteModelView(view); },
            [&] { view->cmdRename(newName, schema()); },
            [&] { view->cmdSetModelDBSchema(schema()); },
            [&] {
                view->cmdSetSelectSQL("SELECT id, a FROM " + table->formatDBSchemaIdent(true) +
                                      table->formatIdent(table->getName()));
            },
            [&] { rule ? view->cmdDeleteModelRule(rule) : view->cmdCreateModelRule(nullptr, newName); },
        })();
    }

    void editField(PWModelTable* table, PWModelField* field) {
        pick(Edits{
            [&] { table->cmdDeleteModelField(field, true); },
            [&] { table->cmdDeleteModelField(field, false); },
            [&] { table->cmdMoveModelField(field, below(4)); },
            [&] { field->cmdRenameModelField(name()); },
            [&] { field->cmdSetModelFieldType(text()); },
            [&] { field->cmdSetModelFieldLength(below(9)); },
            [&] { field->cmdSetModelFieldPrimaryKey(flag()); },
            [&] { setAll(field, &PWModelField::cmdSetModelField, [&](auto& copy) { copy.setCharset(text()); }); },
        })();
    }

    void editRelation(PWModelRelation* relation, PWModelTable* table, PWModelField* field) {
        PWModelTable* other = pick(m_model.getModelTables());
        if (!relation || below(3) == 0) {
            m_model.cmdCreateModelRelation(nullptr, text(), nullptr, table, other, false);
            return;
        }
        pick(Edits{
            [&] { m_model.cmdDeleteModelRelation(relation); },
            [&] { relation->cmdRename(name(), nullptr); },
            [&] { relation->cmdSetCardinality(true, static_cast<PWCardinality>(below(6))); },
            [&] {
                setAll(relation, &PWModelRelation::cmdSetModelRelation, [&](auto& copy) {
                    copy.setTargetTable(table);
                    copy.setTargetFields({field});
                });
            },
        })();
    }

    template <class Child, class Change>
    void editChild(PWModelTable* table, const PWList<Child>* children,
                   PWStatus (PWModelTable::*create)(Child**, const char*, CMDList*),
                   PWStatus (PWModelTable::*remove)(Child*, CMDList*), PWStatus (Child::*set)(const Child*, CMDList*),
                   Change change) {
        Child* child = pick(*children);
        const int action = child ? below(5) : 0;
        if (action == 0) (table->*create)(nullptr, flag() ? name() : "", nullptr);
        if (action == 1) (table->*remove)(child, nullptr);
        if (action == 2) child->cmdRename(name(), nullptr);
        if (action > 2) setAll(child, set, change);
    }

    void editChildren(PWModelTable* table, PWModelField* field) {
        using T = PWModelTable;
        pick(Edits{
            [&] {
                editChild(table, table->getIndexes(), &T::cmdCreateModelIndex, &T::cmdDeleteModelIndex,
                          &PWModelIndex::cmdSetModelIndex, [&](auto& copy) { copy.addModelIndexField(field); });
            },
            [&] {
                editChild(table, table->getUniques(), &T::cmdCreateModelUnique, &T::cmdDeleteModelUnique,
                          &PWModelUnique::cmdSetModelUnique,
                          [&](auto& copy) { copy.addModelUniqueField(field, {}, ""); });
            },
            [&] {
                editChild(table, table->getChecks(), &T::cmdCreateModelCheck, &T::cmdDeleteModelCheck,
                          &PWModelCheck::cmdSetModelCheck, [&](auto& copy) { copy.setExpression(name()); });
            },
            [&] {
                editChild(table, table->getExcludes(), &T::cmdCreateModelExclude, &T::cmdDeleteModelExclude,
                          &PWModelExclude::cmdSetModelExclude,
                          [&](auto& copy) { copy.addModelExcludeElement(field, "="); });
            },
            [&] {
                editChild(table, table->getRules(), &T::cmdCreateModelRule, &T::cmdDeleteModelRule,
                          &PWModelRule::cmdSetModelRule, [&](auto& copy) { copy.setComment(text()); });
            },
            [&] {
                editChild(table, table->getTriggers(), &T::cmdCreateModelTrigger, &T::cmdDeleteModelTrigger,
                          &PWModelTrigger::cmdSetModelTrigger, [&](auto& copy) { copy.addModelTriggerField(field); });
            },
        })();
    }

    PWModel& m_model;
    std::mt19937 m_random;
};

}  // namespace plotweave::test
