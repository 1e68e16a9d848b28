/*
 * Builds columns for tests from short chains of calls and reads back the SQL that the library
 * writes for them. A Column holds no field, only a list of steps; Table::add creates the real
 * field in a one-table model and then runs those steps on it. The free functions that call the
 * field take the PWSQL buffer by value and return plain text, so a caller can set options on one
 * buffer and use it for several calls.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "support/Design.h"

namespace plotweave::test {

using Field = PWModelField;
using Texts = std::vector<std::string>;

/// Describes a column in one expression, for tables of cases.
class Column {
public:
    // Zero is passed on as a real size, not as unset: in PostgreSQL a timestamp with the default
    // length is expected as timestamp(0), and one with -1 as plain timestamp.
    Column(std::string type, int length = 0, int decimal = 0) {
        m_steps.push_back([=](Field& column) {
            column.setType(type.c_str());
            column.setLength(length);
            column.setDecimal(decimal);
        });
    }

    // Works on a copy, so one const Column can be extended differently in several cases without
    // any of them affecting another.
    Column with(std::function<void(Field&)> step) const {
        Column changed = *this;
        changed.m_steps.push_back(std::move(step));
        return changed;
    }
    Column with(void (Field::*setFlag)(bool)) const {
        return with([=](Field& column) { (column.*setFlag)(true); });
    }
    template <class Result, class Text>
    Column with(Result (Field::*setText)(Text), std::string text) const {
        // The string is captured by value and c_str() is taken only when the step runs, so the
        // pointer is valid for the whole call to the setter.
        return with([=](Field& column) { (column.*setText)(text.c_str()); });
    }

    Column notNull() const { return with(&Field::setNotNull); }
    Column autoInc() const { return with(&Field::setAutoInc); }
    Column key() const {
        return with([](Field& column) { column.setModelFieldPrimaryKey(true); });
    }
    Column array(int dimension = 1) const {
        return with([=](Field& column) { column.setDimension(dimension); });
    }
    Column byDefault(PWDefaultType kind) const {
        return with([=](Field& column) { column.setDefaultType(kind); });
    }
    // An empty text still selects DefaultValue, which is a different case from DefaultEmptyString.
    Column byDefault(std::string text) const { return byDefault(DefaultValue).with(&Field::setDefault, text); }
    Column charset(std::string name) const { return with(&Field::setCharset, name); }
    Column collate(std::string name) const { return with(&Field::setCollation, name); }
    Column comment(std::string text) const { return with(&Field::setComment, text); }
    Column unit(std::string word) const { return with(&Field::setUnit, word); }
    Column named(std::string schema, std::string type) const {
        return with(&Field::setObjSchema, schema).with(&Field::setObjType, type);
    }
    Column generated(std::string kind, std::string expression = "id + 1") const {
        return with(&Field::setVirtual).with(&Field::setVirtualType, kind).with(&Field::setVirtualExpr, expression);
    }

    void applyTo(Field& column) const {
        // Steps run in the order in which they were added, so a later one can replace a value set
        // by an earlier one.
        for (const auto& step : m_steps) step(column);
    }

private:
    std::vector<std::function<void(Field&)>> m_steps;
};

inline Column computed(std::string expression) {
    return Column("Computed Column").with(&Field::setComputedExpr, expression);
}

/// A model with one table, whose temporary order follows its columns.
struct Table {
    explicit Table(DatabaseType type, const char* name = "t") : model(makeModel(type)) {
        model->cmdCreateModelTable(&table, name, "");
    }

    Field* add(const std::string& name, const Column& description) {
        Field* column = nullptr;
        table->createModelField(&column, name.c_str());
        // The field must already belong to the table here, because some steps reach the table
        // through getModelTable().
        description.applyTo(*column);
        table->getTempOrderedFields()->push_back(name);
        return column;
    }

    /// A buffer for whole statements. The version 0 stands for the model's.
    PWSQL buffer(int version = 0, const char* schema = "") const {
        PWSQL sql(version ? version : model->getDatabaseVersion(), ServerEditionOrdinary, schema);
        sql.standaloneConstraints = true;
        return sql;
    }

    std::unique_ptr<PWModel> model;
    PWModelTable* table = nullptr;
};

/// The column's definition in a CREATE TABLE.
inline std::string definition(Field* column, PWSQL sql) {
    // Changes only the local copy. Whatever getSQL adds to the buffer's lists is lost with it.
    sql.inCreateTable = true;
    std::string text;
    column->getSQL(sql, text);
    return text;
}

/// The entries of the three lists, in the order in which they run.
inline Texts entries(const PWSQL& sql) {
    Texts texts;
    for (const auto* list : {&sql.prefixSQLs, &sql.mainSQLs, &sql.suffixSQLs}) {
        for (const PWSQLQuery& query : *list) texts.push_back(query.sql);
    }
    return texts;
}

inline Texts alteration(Field* column, Field* wanted, PWSQL sql) {
    column->getAlterSQL(sql, wanted);
    return entries(sql);
}

}  // namespace plotweave::test
