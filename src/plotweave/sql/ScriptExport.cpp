// The script that builds a whole model.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/dialect/PWSQL.h"
#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/model/FirstFailure.h"
#include "plotweave/model/PWModel.h"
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
#include "plotweave/platform/ReplaceFile.h"
#include "plotweave/sql/DependencyOrder.h"

using namespace plotweave;

namespace {

template <class Object>
std::vector<Object*> markedForExport(const PWList<Object>& objects) {
    std::vector<Object*> marked;
    std::ranges::copy_if(objects, std::back_inserter(marked),
                         [](const Object* object) { return object->getExportSQL(); });
    return marked;
}

// A relation that lacks a table counts as not joined here, whereas the constructor of ScriptWriter
// keeps it so that its failure is reported.
bool joinsMarked(const PWModelRelation& relation) {
    const auto isMarked = [](const PWModelTable* table) { return table && table->getExportSQL(); };
    return isMarked(relation.getSourceTable()) && isMarked(relation.getTargetTable());
}

std::size_t statementsIn(const PWSQL& sql) {
    return sql.prefixSQLs.size() + sql.mainSQLs.size() + sql.suffixSQLs.size();
}

// Builds the script in memory from the tables and views marked for export. The constructor fixes
// the marked objects and their order; write then runs the phases, each on its own copy of
// m_request, so that flags set for one phase do not reach the next. Finished statements gather in
// m_script, and m_failure keeps what went wrong while the writing goes on.
class ScriptWriter {
public:
    /// `request` is an empty buffer with the target, the schema for objects in none, and the caller's choices.
    ScriptWriter(const PWModel& model, PWSQL request)
        : m_model(model),
          m_request(std::move(request)),
          m_marked(markedForExport(model.getModelTables())),
          m_creationOrder(orderTables(m_marked, supports(PropertyTableInheritFrom)).create) {
        // On a target without views m_views stays empty, and the loops that drop and create views
        // do nothing.
        if (supports(PropertyView)) m_views = orderViews(markedForExport(model.getModelViews()));
        if (!m_request.withForeignKeys || !supports(PropertyRelation)) return;
        // A relation that lacks a table is asked too, so that the export reports it.
        const auto isLeftOut = [](const PWModelTable* table) { return table && !table->getExportSQL(); };
        for (PWModelRelation* relation : model.getModelRelations()) {
            if (!isLeftOut(relation->getSourceTable()) && !isLeftOut(relation->getTargetTable())) {
                m_relations.push_back(relation);
            }
        }
    }

    /// The first object that could not be written.
    const FirstFailure& failure() const { return m_failure; }

    // The order matters. Foreign keys are dropped first, because heldKeys reads which of them
    // went. Tables come before foreign keys, so that two tables can refer to each other, then come
    // the views that read the tables, and last the rules and triggers that may name either. The
    // script is moved out at the end, so a writer serves one call.
    std::string write(bool withDrop) {
        if (withDrop) {
            dropForeignKeys();
            dropViewsAndTables();
        }
        createTables();
        createForeignKeys();
        createViews();
        createNamingChildren();
        return std::move(m_script);
    }

private:
    bool supports(PWModelObjectProperty property) const {
        return pwSupportModelObjectProperty(m_model.getModelLevel(), m_model.getDatabaseType(),
                                            m_request.databaseVersion, m_request.serverEdition, property);
    }

    /// Makes the statements that follow name the schema of `object`.
    PWSQL& inSchemaOf(const PWModelObject& object, PWSQL& sql) const {
        // Changes the buffer it is given, and the schema stays in force until the next call. With
        // "public" in the request, an object in "sales" is written under "sales" if
        // useDBSchemaName is set, and otherwise under "public", as is an object without a schema.
        const std::string schema = m_request.useDBSchemaName ? object.getModelDBSchemaName() : "";
        sql.defaultSchemaName = schema.empty() ? m_request.defaultSchemaName : schema;
        return sql;
    }

    // Takes the statements out but leaves the buffer to be used again, so a loop over tables can
    // keep its flags in one buffer.
    void flush(PWSQL& sql) {
        m_script += sql.getAllSQLs(m_model.getDatabaseType());
        sql.clearSQLs();
    }

    void dropForeignKeys() {
        PWSQL sql = m_request;
        sql.standaloneConstraints = true;
        // What the script cannot create again, it does not drop either.
        for (PWModelRelation* relation : m_relations) {
            if (failed(writeDefect(*relation))) continue;
            // getDropSQL may add nothing, for a relation without a name for instance, so the count
            // before and after tells whether the key really goes. From 3 to 4 it is recorded as
            // dropped; from 3 to 3 it is not, and heldKeys then finds it.
            const std::size_t before = statementsIn(sql);
            relation->getDropSQL(inSchemaOf(*relation, sql));
            if (statementsIn(sql) > before) m_droppedKeys.insert(relation);
        }
        flush(sql);
    }

    /// The foreign keys that stay until their table goes, since the script did not drop them first: one without a
    /// name, for instance, cannot go by itself.
    std::vector<PWModelRelation*> heldKeys() const {
        std::vector<PWModelRelation*> held;
        // Goes through all relations of the model and not m_relations, which is empty when foreign
        // keys are not exported: such keys can still exist on the server and decide which table
        // can go first.
        for (PWModelRelation* relation : m_model.getModelRelations()) {
            if (joinsMarked(*relation) && !m_droppedKeys.contains(relation)) held.push_back(relation);
        }
        return held;
    }

    // Two buffers fill side by side: sql takes the rules, views and children, tableDrops the
    // tables. As sql is flushed first, the children of all tables are dropped before the first
    // table is, although one loop writes both.
    void dropViewsAndTables() {
        PWSQL sql = m_request;
        sql.standaloneIndexesAndViews = true;
        // The server holds a rule to what its text names, so the rules go before any view or table.
        for (PWModelTable* table : m_marked) {
            if (!sql.withRules || !supports(PropertyRule)) break;
            for (PWModelRule* rule : *table->getRules()) rule->getDropSQL(inSchemaOf(*table, sql));
        }
        for (PWModelView* view : m_views.drop) view->getDropSQL(inSchemaOf(*view, sql));

        // A table goes before those that its held keys refer to, and the keys, indexes and uniques at either end of
        // such a key, on which it may stand, go with their tables.
        const std::vector<PWModelRelation*> held = heldKeys();
        std::unordered_set<const PWModelTable*> keyEnds;
        for (const PWModelRelation* relation : held)
            keyEnds.insert({relation->getSourceTable(), relation->getTargetTable()});
        PWSQL tableDrops = m_request;
        // The views have left the schema of the last one in the buffer. Where the target has no
        // schemas the loop below does not set it again, and the children would be dropped under
        // that schema.
        sql.defaultSchemaName = m_request.defaultSchemaName;
        for (PWModelTable* table : orderTables(m_marked, supports(PropertyTableInheritFrom), held).drop) {
            if (supports(PropertySchema)) tableDrops.defaultSchemaName = inSchemaOf(*table, sql).defaultSchemaName;
            // A server refuses to drop a key or unique index that a foreign key still rests on, so
            // a table at either end of a held key keeps its keys and indexes until it goes itself.
            dropChildren(*table, sql, !keyEnds.contains(table));
            table->getDropSQL(tableDrops);
        }
        flush(sql);
        flush(tableDrops);
    }

    /// `withKeys`: also the primary key, the unique constraints and the indexes.
    void dropChildren(const PWModelTable& table, PWSQL& sql, bool withKeys) const {
        const auto drop = [&](bool wanted, PWModelObjectProperty kind, const auto& children) {
            if (!wanted || !supports(kind)) return;
            for (auto* child : children) child->getDropSQL(sql);
        };
        // What the script cannot create again, it does not drop either.
        const auto writable = [](const auto& children) {
            // A copy of the pointers, so that erasing from it leaves the table's own list as it
            // is.
            std::vector kept(children.begin(), children.end());
            std::erase_if(kept, [](const auto* child) { return failed(writeDefect(*child)); });
            return kept;
        };
        sql.standaloneConstraints = true;
        drop(withKeys && sql.withUniques, PropertyUnique, writable(*table.getUniques()));
        std::vector<PWModelIndex*> indexes = writable(*table.getIndexes());
        std::erase_if(indexes, [this](const PWModelIndex* index) { return !isDroppedApart(*index); });
        drop(withKeys && sql.withIndexes, PropertyIndex, indexes);
        drop(sql.withChecks, PropertyCheck, *table.getChecks());
        drop(sql.withExcludes, PropertyExclude, writable(*table.getExcludes()));
        // The flag is off for the triggers alone. The next table shares this buffer, so what is
        // set here outlasts the call.
        sql.standaloneConstraints = false;
        drop(sql.withTriggers, PropertyTrigger, *table.getTriggers());
        sql.standaloneConstraints = true;
        if (withKeys && sql.withPrimaryKey && supports(PropertyTableFieldPrimaryKey) &&
            isDroppedApart(*table.getModelPrimaryKey())) {
            table.getModelPrimaryKey()->getDropSQL(sql);
        }
    }

    // MySQL refuses to leave an auto-increment column without a key or index, so that one goes with the table.

    bool isDroppedApart(const PWModelIndex& index) const {
        // The first column decides, since MySQL wants the counter to lead a key. If
        // getPrimaryKey() is 0 for it, the counter rests on the primary key, which the overload
        // below keeps in place on MySQL, and the index can go. An index without columns, or whose
        // first entry has no field, holds no counter.
        const PWModelIndexField* first = index.modelIndexFieldAtIndex(0);
        const PWModelField* column = first ? first->getField() : nullptr;
        const bool holdsCounter = column && column->getAutoInc() && column->getPrimaryKey() != 0;
        return !isMySQLFamily(m_model.getDatabaseType()) || !holdsCounter;
    }

    bool isDroppedApart(const PWModelPrimaryKey& key) const {
        const std::vector<PWModelField*>& columns = *key.getModelFields();
        // These two tests hold for every database: a key without columns is not there to drop, and
        // one without a name goes with its table.
        if (columns.empty() || key.nameText().empty()) return false;
        return !isMySQLFamily(m_model.getDatabaseType()) || std::ranges::none_of(columns, &PWModelField::getAutoInc);
    }

    /// Rules, and PostgreSQL's triggers, may name any table or view, which the server looks up as it makes them.
    bool triggersLater() const { return m_model.getDatabaseType() == DatabaseTypePostgreSQL; }

    // With inCreateTable set, constraints become items of the CREATE TABLE. The flush after each
    // table keeps what belongs to that table together in the script. A table that fails is noted
    // and the loop goes on, so one faulty table does not hide the others.
    void createTables() {
        PWSQL sql = m_request;
        sql.inCreateTable = true;
        // SQLite cannot add a foreign key later.
        sql.withForeignKeys = m_model.getDatabaseType() == DatabaseTypeSQLite;
        sql.withRules = false;
        sql.withTriggers = sql.withTriggers && !triggersLater();
        for (PWModelTable* table : m_creationOrder) {
            m_failure.note(table->getCreateSQL(inSchemaOf(*table, sql)), m_model);
            flush(sql);
        }
    }

    void createForeignKeys() {
        PWSQL sql = m_request;
        sql.standaloneConstraints = true;
        for (PWModelRelation* relation : m_relations) {
            m_failure.note(relation->getCreateSQL(inSchemaOf(*relation, sql)), m_model);
        }
        // The blank line sets the keys apart from the tables, and is left out when no key was
        // written.
        if (!sql.empty()) m_script += '\n';
        flush(sql);
    }

    void createViews() {
        PWSQL sql = m_request;
        sql.createNewView = true;
        sql.standaloneIndexesAndViews = true;
        for (PWModelView* view : m_views.create) {
            m_failure.note(view->getCreateSQL(inSchemaOf(*view, sql)), m_model);
            flush(sql);
        }
    }

    // The trigger test is the opposite of the one in createTables, so a trigger is created in one
    // of the two places and not in both. The schema is set once for each table and serves its
    // rules and its triggers.
    void createNamingChildren() {
        PWSQL sql = m_request;
        const auto create = [&](bool wanted, PWModelObjectProperty kind, const auto& children) {
            if (!wanted || !supports(kind)) return;
            for (auto* child : children) m_failure.note(child->getCreateSQL(sql), m_model);
        };
        for (PWModelTable* table : m_creationOrder) {
            inSchemaOf(*table, sql);
            create(sql.withRules && m_model.getDatabaseType() == DatabaseTypePostgreSQL, PropertyRule,
                   *table->getRules());
            create(sql.withTriggers && triggersLater(), PropertyTrigger, *table->getTriggers());
            flush(sql);
        }
    }

    // The order of these fields is part of the code: members are initialized as declared, and
    // m_creationOrder is made from m_marked and from supports, which reads m_model and m_request.
    // Moving it above any of them would read a member that is not built yet.
    const PWModel& m_model;
    const PWSQL m_request;
    std::vector<PWModelTable*> m_marked;
    std::vector<PWModelTable*> m_creationOrder;
    DependencyOrder<PWModelView> m_views;
    std::vector<PWModelRelation*> m_relations;
    std::unordered_set<const PWModelRelation*> m_droppedKeys;
    std::string m_script;
    FirstFailure m_failure;
};

}  // namespace

PWStatus PWModel::exportSQL(const char* path, int databaseVersion, ServerEdition serverEdition,
                            const std::string& defaultSchemaName, bool useDBSchemaName, bool withDrop, bool dropCascade,
                            bool withPrimaryKey, bool withForeignKeys, bool withUniques, bool withIndexes,
                            bool withCharsetCollation, bool withAutoIncValue, bool withTriggers, bool withChecks,
                            bool withExcludes, bool withRules) {
    ReplacementFile file(path);
    if (!file) return fail(PWStatusModelInvalidFileFormat);

    // Version 0 stands for the version that the model itself is set to.
    PWSQL request(databaseVersion != 0 ? databaseVersion : getDatabaseVersion(), serverEdition, defaultSchemaName);
    request.fallbackSchemaName = defaultSchemaName;
    request.useDBSchemaName = useDBSchemaName;
    // The creating phases copy this request too, so CASCADE is asked for only when the script
    // drops.
    request.dropCascade = withDrop && dropCascade;
    request.withPrimaryKey = withPrimaryKey;
    request.withForeignKeys = withForeignKeys;
    request.withUniques = withUniques;
    request.withIndexes = withIndexes;
    request.withCharsetCollation = withCharsetCollation;
    request.withAutoIncValue = withAutoIncValue;
    request.withTriggers = withTriggers;
    request.withChecks = withChecks;
    request.withExcludes = withExcludes;
    request.withRules = withRules;
    ScriptWriter writer(*this, std::move(request));
    const std::string script = writer.write(withDrop);

    // The whole script exists before the first byte is written, and a short write returns before
    // the commit.
    const bool written = std::fwrite(script.data(), 1, script.size(), file.stream()) == script.size();
    if (!written || !file.commit()) return fail(PWStatusFileAccessError);
    // The marks have to last until write is done, since both the constructor and heldKeys read
    // them. Once the file is in place every table is marked again for the next export; a failed
    // write returns earlier and leaves the marks as they were.
    for (PWModelTable* table : getModelTables()) table->setExportSQL(true);
    // An object that could not be written does not stop the file from being committed; it shows in
    // the status returned here.
    return writer.failure().report(*this);
}
