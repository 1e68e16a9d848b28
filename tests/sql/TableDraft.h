#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "support/Design.h"

namespace plotweave::test {

/// A model with one table, "t", of the columns a (INTEGER) and b (VARCHAR(20)).
struct TableDraft {
    using Edit = std::function<void(TableDraft&)>;

    explicit TableDraft(DatabaseType type, const Edit& edit = {}) : model(makeModel(type)) {
        model->createModelTable(&table, "t");
        a = addColumn("a", type == DatabaseTypePostgreSQL ? "int4" : "INTEGER");
        b = addColumn("b", "varchar", 20);
        if (edit) edit(*this);
    }

    PWModelField* addColumn(const char* name, const char* type, int length = 0) const {
        PWModelField* column = nullptr;
        table->createModelField(&column, name);
        column->setType(type);
        column->setLength(length);
        return column;
    }

    /// Appends the columns to the primary key.
    PWModelPrimaryKey& key(const std::vector<PWModelField*>& columns = {}) const {
        for (PWModelField* column : columns) column->cmdSetModelFieldPrimaryKey(true);
        return *table->getModelPrimaryKey();
    }

    /// The index "i" on b, made at the first call.
    PWModelIndex& index() const {
        if (table->numberOfModelIndexes() == 0) {
            table->createModelIndex(nullptr, "i");
            table->modelIndexAtIndex(0)->addModelIndexField(b);
        }
        return *table->modelIndexAtIndex(0);
    }
    PWModelIndexField& entry() const { return *index().modelIndexFieldAtIndex(0); }

    /// A buffer in which every change is a statement of its own. A version of 0 is the model's.
    PWSQL buffer(const char* schema = "", int version = 0) const {
        PWSQL sql(version != 0 ? version : model->getDatabaseVersion(), model->getServerEdition(), schema);
        sql.standaloneConstraints = sql.standaloneIndexesAndViews = sql.withAutoIncValue = true;
        return sql;
    }

    /// The buffer that holds the table's creation.
    PWSQL creation(const char* schema = "", int version = 0) const {
        PWSQL sql = buffer(schema, version);
        sql.inCreateTable = true;
        sql.standaloneConstraints = false;
        table->getCreateSQL(sql);
        return sql;
    }

    std::unique_ptr<PWModel> model;
    PWModelTable* table = nullptr;
    PWModelField* a = nullptr;
    PWModelField* b = nullptr;
};

inline std::vector<std::string> textsOf(const std::vector<PWSQLQuery>& statements) {
    std::vector<std::string> texts;
    for (const PWSQLQuery& statement : statements) texts.push_back(statement.sql);
    return texts;
}

inline std::vector<PWSQLQuery> queriesIn(const PWSQL& sql) {
    std::vector<PWSQLQuery> statements;
    sql.getAllSQLsTo(statements, DatabaseTypeGeneric);
    return statements;
}

/// The statements in running order, with "; " between them.
inline std::string scriptIn(const PWSQL& sql) {
    std::string script;
    for (const PWSQLQuery& statement : queriesIn(sql)) script += (script.empty() ? "" : "; ") + statement.sql;
    return script;
}

}  // namespace plotweave::test
