#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "support/SmallDesign.h"

namespace plotweave::test {

/// The tables t, p and q, each with the columns a and b, and the plainest object of each kind on t.
struct Sample : SmallDesign {
    using Change = void (*)(Sample&);

    explicit Sample(DatabaseType type, Change change = nullptr) : SmallDesign(type) {
        model.cmdCreateModelRelation(&key, "fk", nullptr, t, p, false);
        key->setSourceFields({a});
        key->setTargetFields({p->modelFieldWithName("a")});
        t->createModelUnique(&unique, "uq");
        unique->addModelUniqueField(a, PWModelFieldOrderNone, "");
        t->createModelCheck(&check, "ck");
        check->setExpression("a > 0");
        t->createModelExclude(&exclude, "ex");
        exclude->addModelExcludeElement(a, "=");
        t->createModelRule(&rule, "ru");
        rule->setEventType("DELETE");
        t->createModelTrigger(&trigger, "tr");
        trigger->setFiresTiming("After");
        trigger->setIsUpdate(true);
        trigger->setEnabled(true);
        trigger->setFunction("f");
        trigger->setStatement(type == DatabaseTypeSQLite ? "BEGIN SELECT 1; END" : "BEGIN END");
        if (change) change(*this);
    }

    PWModelTable* t = addTable("t");
    PWModelTable* p = addTable("p");
    PWModelTable* q = addTable("q");
    PWModelField* a = t->modelFieldWithName("a");
    PWModelField* b = t->modelFieldWithName("b");
    PWModelView* view = addView("v", nullptr, "SELECT a FROM t");
    PWModelRelation* key = nullptr;
    PWModelUnique* unique = nullptr;
    PWModelCheck* check = nullptr;
    PWModelExclude* exclude = nullptr;
    PWModelRule* rule = nullptr;
    PWModelTrigger* trigger = nullptr;

    /// Makes `key` a copy of the key that the model does not hold, which alone may lose a table, as a definition may.
    PWModelRelation* detach() {
        detached.reset(key->copy());
        key = detached.get();
        return key;
    }
    std::unique_ptr<PWModelRelation> detached;
};

struct Target {
    DatabaseType type;
    int version = plotweave::version(15);
    ServerEdition edition{};
};

inline constexpr Target kMySQL{DatabaseTypeMySQL, version(8)};
inline constexpr Target kPostgreSQL{DatabaseTypePostgreSQL};
inline constexpr Target kOracle{DatabaseTypeOracle};
inline constexpr Target kSQLite{DatabaseTypeSQLite, version(3, 40)};
inline constexpr Target kSQLServer{DatabaseTypeSQLServer};
inline constexpr Target kAzure{DatabaseTypeSQLServer, version(12), ServerEditionAzure};

/// A buffer that asks for whole statements.
inline PWSQL bufferFor(const Target& target, const char* schema = "s") {
    PWSQL sql(target.version, target.edition, schema);
    sql.standaloneConstraints = true;
    sql.standaloneIndexesAndViews = true;
    return sql;
}

using Texts = std::vector<std::string>;

/// The buffer's statements in script order. SQL Server's long comment statement is cut down to "comment <text>".
inline Texts textsOf(const PWSQL& sql) {
    const std::string valueStart = "@value = N'";
    Texts texts;
    for (const auto* list : {&sql.prefixSQLs, &sql.mainSQLs, &sql.suffixSQLs}) {
        for (const PWSQLQuery& statement : *list) {
            const std::size_t value = statement.sql.find(valueStart);
            const std::string rest = value == std::string::npos ? "" : statement.sql.substr(value + valueStart.size());
            texts.push_back(rest.empty() ? statement.sql : "comment " + rest.substr(0, rest.find('\'')));
        }
    }
    return texts;
}

/// The statements that create the sample's object of one kind.
template <class Object>
Texts created(Object* Sample::*kind, const Target& target, Sample::Change change) {
    Sample sample(target.type, change);
    PWSQL sql = bufferFor(target);
    EXPECT_EQ((sample.*kind)->getCreateSQL(sql), PWStatusSuccess);
    return textsOf(sql);
}

/// The statements that take it from one state to another; null is the sample as it comes.
template <class Object>
Texts altered(Object* Sample::*kind, const Target& target, Sample::Change from, Sample::Change to,
              void (*options)(PWSQL&) = nullptr) {
    Sample current(target.type, from);
    Sample wanted(target.type, to);
    PWSQL sql = bufferFor(target);
    if (options) options(sql);
    EXPECT_EQ((current.*kind)->getAlterSQL(sql, wanted.*kind), PWStatusSuccess);
    return textsOf(sql);
}

}  // namespace plotweave::test
