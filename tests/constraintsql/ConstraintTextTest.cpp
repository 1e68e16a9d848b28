/*
 * Checks the exact text written for constraints, rules and triggers, per database and version,
 * without a server. A test builds a sample, applies a change to it, lets the object write into a
 * buffer and compares the buffer's statements with the expected ones; an alteration takes two
 * samples, the current and the wanted one. Besides plain output the tests cover designs that
 * cannot be written, which either fail with a status naming the object or leave a remark in the
 * script. They also cover spellings that must not count as a change and fragments of SQL that
 * could spill into the text behind them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "constraintsql/Sample.h"
#include "plotweave/model/ModelObjectAccess.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/model/commands/ChildCommands.h"
#include "support/RelationLists.h"

namespace plotweave::test {
namespace {

// Sets the options whatever the database, so that a test can see which ones the writer leaves out.
// The actions are in mixed case and "Default" lacks its SET; the expected text has SET NULL and
// SET DEFAULT.
void everyKeyOption(Sample& s) {
    s.key->setOnDelete("set null");
    s.key->setOnUpdate("Default");
    s.key->setMatchFull(true);
    s.key->setDeferred(true);
    s.key->setEnable(false);
    s.key->setNotForReplication(true);
    s.key->setComment("why");
}

TEST(ForeignKeySQL, EachDatabaseGetsTheOptionsThatItTakes) {
    const auto key = [](const Target& target) { return created(&Sample::key, target, everyKeyOption); };
    const std::string quoted = R"(ALTER TABLE "s"."t" ADD CONSTRAINT "fk" FOREIGN KEY ("a") REFERENCES "s"."p" ("a"))";
    const std::string bracketed = "ALTER TABLE [s].[t] ADD CONSTRAINT [fk] FOREIGN KEY ([a]) REFERENCES [s].[p] ([a])";
    const std::string both = " ON DELETE SET NULL ON UPDATE SET DEFAULT";
    const std::string noCheck = "ALTER TABLE [s].[t] NOCHECK CONSTRAINT [fk]";

    EXPECT_EQ(key(kMySQL),
              Texts{"ALTER TABLE `s`.`t` ADD CONSTRAINT `fk` FOREIGN KEY (`a`) REFERENCES `s`.`p` (`a`)" + both});
    // PostgreSQL has no clause for a comment, so it follows as a statement of its own, after the
    // constraint that it names exists.
    EXPECT_EQ(key(kPostgreSQL), (Texts{quoted + " MATCH FULL" + both + " INITIALLY DEFERRED",
                                       R"(COMMENT ON CONSTRAINT "fk" ON "s"."t" IS 'why')"}));
    // Oracle has no ON UPDATE action, so only the delete action remains, and the disabled state is
    // a word at the end of the clause.
    EXPECT_EQ(key(kOracle), Texts{quoted + " ON DELETE SET NULL INITIALLY DEFERRED DISABLE"});
    // SQL Server disables a key by a second statement. It has to come after the ADD, because it
    // refers to the key by name.
    EXPECT_EQ(key({DatabaseTypeSQLServer, version(9)}),
              (Texts{bracketed + both + " NOT FOR REPLICATION", "comment why", noCheck}));
    EXPECT_EQ(key({DatabaseTypeSQLServer, version(8)}),
              (Texts{bracketed + " ON DELETE SET NULL NOT FOR REPLICATION", "comment why", noCheck}));
    EXPECT_EQ(key(kAzure), (Texts{bracketed + both, noCheck}));
    // SQLite takes foreign keys only inside CREATE TABLE, so there is no standalone statement to
    // write.
    EXPECT_EQ(key(kSQLite), Texts{});
    EXPECT_EQ(key({DatabaseTypeGeneric}), Texts{});
}

// A word that a database does not take must drop the whole clause, not only the word, since a bare
// ON DELETE would be a syntax error. SQL Server, for instance, has NO ACTION but no RESTRICT,
// while SQLite gets RESTRICT and no text for NO ACTION, which is its default anyway.
TEST(ForeignKeySQL, AnActionThatTheDatabaseLacksIsLeftOut) {
    const struct {
        Target target;
        const char* word;
        const char* clauses;
    } cases[] = {
        {kOracle, "CASCADE", " ON DELETE CASCADE"},
        {kOracle, "NO ACTION", ""},
        {kOracle, "RESTRICT", ""},
        {kOracle, "DEFAULT", ""},
        {kSQLServer, "RESTRICT", ""},
        {kSQLServer, "NO ACTION", " ON DELETE NO ACTION ON UPDATE NO ACTION"},
        {kSQLite, "NO ACTION", ""},
        {kSQLite, "RESTRICT", " ON DELETE RESTRICT ON UPDATE RESTRICT"},
        {kMySQL, "SET DEFAULT", ""},
    };
    for (const auto& [target, word, clauses] : cases) {
        Sample s(target.type);
        s.key->setOnDelete(word);
        s.key->setOnUpdate(word);
        PWSQL sql = bufferFor(target);
        std::string text;
        s.key->getSQL(sql, text);
        // The last closing parenthesis ends the list of target columns, so what follows it is just
        // the action clauses. For Oracle and CASCADE that is " ON DELETE CASCADE", with nothing
        // for the update.
        EXPECT_EQ(text.substr(text.rfind(')') + 1), clauses) << text;
    }
}

TEST(ForeignKeySQL, ATargetWithoutASchemaLiesInTheCallersDefaultOne) {
    Sample inNone(DatabaseTypePostgreSQL);
    Sample inPublic(DatabaseTypePostgreSQL, [](Sample& s) { s.p->cmdSetModelDBSchema("public"); });
    // The two designs differ only in the schema of p: one names public, the other names none. With
    // public as the fallback both mean the same table, and the key stays as it is.
    PWSQL sql = bufferFor(kPostgreSQL);
    sql.fallbackSchemaName = "public";
    inPublic.key->getAlterSQL(sql, inNone.key);
    EXPECT_TRUE(sql.empty());

    // Once the fallback is no longer public, the targets are different tables. The key cannot be
    // pointed elsewhere in place, so it is dropped and added again.
    sql.fallbackSchemaName = "";
    inPublic.key->getAlterSQL(sql, inNone.key);
    EXPECT_EQ(textsOf(sql),
              (Texts{R"(ALTER TABLE "s"."t" DROP CONSTRAINT "fk")",
                     R"(ALTER TABLE "s"."t" ADD CONSTRAINT "fk" FOREIGN KEY ("a") REFERENCES "p" ("a"))"}));
}

// The wanted design calls the table P instead of p. SQL Server's rule here ignores case and sees
// one table; Oracle keeps the case of quoted names, so the key is dropped and added, which makes
// two statements.
TEST(ForeignKeySQL, TheTargetsNameIsComparedByItsCaseRule) {
    const auto capital = [](Sample& s) { s.p->rename("P", nullptr); };
    EXPECT_EQ(altered(&Sample::key, kSQLServer, nullptr, capital), Texts{});
    EXPECT_EQ(altered(&Sample::key, kOracle, nullptr, capital).size(), 2u);
}

/// What the redo of a column's deletion leaves before its steps take the column out of what uses it: the table no
/// longer lists the column, and a key may still. No plain call leaves a key so.
void retireHalfway(PWModelTable* table, PWModelField* column) {
    // The column's index is looked up while the table still lists it, so the step has to be built
    // before it is executed.
    CMDDeleteModelField step(table, column, table->indexOfModelField(column), nullptr);
    ModelObjectAccess::setHeldByStep(*column, false);  // as the undo before a redo leaves it
    step.Execute();
    ModelObjectAccess::setHeldByStep(*column, false);  // no history holds it: the table frees it
}

/// Statuses read as their argument, which names the relation.
const char* relationTexts(const char* key) {
    // With "%s" as the format, the model's last message is exactly the name handed to it, and a
    // test can compare it with "fk" without depending on any wording. Other keys get null.
    return std::string_view(key).starts_with("PWModelRelation") ? "%s" : nullptr;
}

/// The drop of the sample's key, alone.
Texts dropOf(DatabaseType type) {
    switch (type) {
        case DatabaseTypeMySQL: return {"ALTER TABLE `s`.`t` DROP FOREIGN KEY `fk`"};
        case DatabaseTypeSQLServer: return {"ALTER TABLE [s].[t] DROP CONSTRAINT [fk]"};
        // Empty because SQLite has no statement that drops a constraint from a table.
        case DatabaseTypeSQLite: return {};
        default: return {R"(ALTER TABLE "s"."t" DROP CONSTRAINT "fk")"};
    }
}

// Damages a key in one way per case and runs each case on five databases. Writing, creating and
// altering towards the damaged key must return the case's status, name the key and add no
// statement of the key itself; a drop of the existing key is the one exception, when its column
// was deleted.
TEST(ForeignKeySQL, AKeyThatCannotBeWrittenFailsNamingItselfAndWritesNothing) {
    constexpr PWStatus kColumns = PWStatusModelRelationError;
    const struct {
        const char* what;
        Sample::Change damage;
        PWStatus status;
        // True where the damage changes the column lists that getDiff compares. It stays false for
        // a missing table, and for a deleted column, which the key still lists.
        bool listsDiffer = false;
    } cases[] = {
        {"no target table", [](Sample& s) { s.detach()->setTargetTable(nullptr); },
         PWStatusModelRelationTarTableNotExist},
        {"no source table", [](Sample& s) { s.detach()->setSourceTable(nullptr); },
         PWStatusModelRelationSrcTableNotExist},
        {"an entry without a column",
         [](Sample& s) {
             // The null entry is put straight into the key's list, not through setSourceFields as
             // elsewhere.
             rawSourceColumns(*s.key) = {s.a, nullptr};
         },
         kColumns, true},
        {"no target columns", [](Sample& s) { s.key->setTargetFields({}); }, kColumns, true},
        {"no columns", [](Sample& s) { s.key->setAttributes({}); }, kColumns, true},
        {"two target columns for one", [](Sample& s) { s.key->addTargetField(s.p->modelFieldWithName("b")); }, kColumns,
         true},
        {"a source column deleted", [](Sample& s) { retireHalfway(s.t, s.a); }, kColumns},
        {"a target column deleted", [](Sample& s) { retireHalfway(s.p, s.p->modelFieldWithName("a")); }, kColumns},
    };
    for (const Target& target : {kPostgreSQL, kMySQL, kSQLite, kOracle, kSQLServer}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", database type " + std::to_string(target.type));
            Sample whole(target.type);
            Sample broken(target.type, c.damage);
            // The texts are registered with the damaged sample's model because that is where the
            // failure is recorded, even when the call starts at the whole sample's key.
            broken.model.registerLocalizedFormatFunction(relationTexts);
            // Reads the recorded status and message first and then resets them with succeed().
            // Without the reset, a later call that returned the status but recorded nothing would
            // pass on what an earlier one had left.
            const auto failsNamingIt = [&](PWStatus result) {
                const bool recorded = broken.model.getLastStatus() == c.status &&
                                      broken.model.getLastStatusMessage() == std::string("fk");
                broken.model.succeed();
                return result == c.status && recorded;
            };
            PWSQL sql = bufferFor(target);
            std::string text;
            EXPECT_TRUE(failsNamingIt(broken.key->getSQL(sql, text)));
            EXPECT_TRUE(failsNamingIt(broken.key->getCreateSQL(sql)));
            // The message is built only when the expectation fails, so front() is not reached on
            // an empty list.
            EXPECT_TRUE(sql.empty()) << textsOf(sql).front();
            EXPECT_TRUE(text.empty()) << text;
            // The key that exists stays, unless the design drops a column that it uses.
            EXPECT_TRUE(failsNamingIt(whole.key->getAlterSQL(sql, broken.key)));
            // The case's description decides this: a text that ends in "deleted" expects the
            // existing key to be dropped. Keep that in mind when adding or rewording a case.
            const bool columnGoes = std::string_view(c.what).ends_with("deleted");
            EXPECT_EQ(textsOf(sql), columnGoes ? dropOf(target.type) : Texts{});
            sql.clearSQLs();

            // A key that exists is dropped by its table and name, whatever else it lacks. A column deleted from the
            // design is none in the database.
            if (c.status == PWStatusModelRelationSrcTableNotExist) {
                EXPECT_TRUE(failsNamingIt(broken.key->getDropSQL(sql)));
                EXPECT_TRUE(failsNamingIt(broken.key->getAlterSQL(sql, whole.key)));
                EXPECT_TRUE(sql.empty()) << textsOf(sql).front();
            } else if (target.type == DatabaseTypePostgreSQL && (c.listsDiffer || c.status != kColumns)) {
                EXPECT_EQ(broken.key->getAlterSQL(sql, whole.key), PWStatusSuccess);
                EXPECT_EQ(textsOf(sql), (Texts{R"(ALTER TABLE "s"."t" DROP CONSTRAINT "fk")",
                                               R"(ALTER TABLE "s"."t" ADD CONSTRAINT "fk" FOREIGN KEY ("a") )"
                                               R"(REFERENCES "s"."p" ("a"))"}));
            }

            const std::vector<PWModelObjectProperty> columns{PropertyRelationSourceFields,
                                                             PropertyRelationTargetFields};
            // Limited to the two column lists, so that other differences do not count. Comparing
            // the damaged key with itself must find none, even with a null entry in its list.
            EXPECT_EQ(whole.key->getDiff(sql, broken.key, {}, columns), c.listsDiffer);
            EXPECT_EQ(broken.key->getDiff(sql, broken.key, {}, columns), false);
        }
    }
}

TEST(ForeignKeySQL, ANamelessKeyIsNamedByItsTables) {
    Sample s(DatabaseTypePostgreSQL);
    s.model.registerLocalizedFormatFunction(relationTexts);
    // This key is given its two tables but no columns, so it cannot be written. With no name to
    // report, the message falls back to the source and target tables.
    PWModelRelation nameless(&s.model, "", s.t, s.p);
    PWSQL sql = bufferFor(kPostgreSQL);
    EXPECT_EQ(nameless.getCreateSQL(sql), PWStatusModelRelationError);
    EXPECT_STREQ(s.model.getLastStatusMessage(), "t -> p");
}

/// Statuses of uniques and exclusion constraints read as their argument, which names the constraint.
const char* constraintTexts(const char* key) {
    const std::string_view k(key);
    return k == "PWModelUniqueError" || k == "PWModelExcludeError" ? "%s" : nullptr;
}

// The sample's unique and its exclusion constraint both use column a, so deleting that one column
// damages both. MySQL is not among the targets, since no text is expected for uniques there in any
// case.
TEST(ConstraintSQL, AUniqueOrExclusionThatCannotBeWrittenFailsNamingItselfAndWritesNothing) {
    const struct {
        const char* what;
        Sample::Change damage;
    } cases[] = {
        {"its column deleted", [](Sample& s) { retireHalfway(s.t, s.a); }},
        {"no columns",
         [](Sample& s) {
             s.unique->clearModelUniqueFields();
             s.exclude->clearModelExcludeElements();
         }},
    };
    // Takes the sample, the status and the name, since it serves uniques and exclusion constraints
    // alike. It clears the recorded failure, so that the next call has to record its own.
    const auto failsNamingIt = [](Sample& s, PWStatus result, PWStatus status, const char* name) {
        const bool recorded = s.model.getLastStatus() == status && s.model.getLastStatusMessage() == std::string(name);
        s.model.succeed();
        return result == status && recorded;
    };
    for (const auto& c : cases) {
        for (const Target& target : {kPostgreSQL, kSQLite, kOracle, kSQLServer}) {
            SCOPED_TRACE(std::string(c.what) + ", database type " + std::to_string(target.type));
            Sample whole(target.type);
            Sample broken(target.type, c.damage);
            broken.model.registerLocalizedFormatFunction(constraintTexts);
            PWSQL sql = bufferFor(target);
            std::string text;
            constexpr PWStatus kUnique = PWStatusModelUniqueError;
            EXPECT_TRUE(failsNamingIt(broken, broken.unique->getSQL(sql, text), kUnique, "uq"));
            EXPECT_TRUE(failsNamingIt(broken, broken.unique->getCreateSQL(sql), kUnique, "uq"));
            EXPECT_TRUE(failsNamingIt(broken, whole.unique->getAlterSQL(sql, broken.unique), kUnique, "uq"));
            // Exclusion constraints exist in PostgreSQL only. They write into the same buffer and
            // text as the unique, so the two checks for emptiness below cover both.
            if (target.type == DatabaseTypePostgreSQL) {
                constexpr PWStatus kExclude = PWStatusModelExcludeError;
                EXPECT_TRUE(failsNamingIt(broken, broken.exclude->getSQL(sql, text), kExclude, "ex"));
                EXPECT_TRUE(failsNamingIt(broken, broken.exclude->getCreateSQL(sql), kExclude, "ex"));
                EXPECT_TRUE(failsNamingIt(broken, whole.exclude->getAlterSQL(sql, broken.exclude), kExclude, "ex"));
            }
            EXPECT_TRUE(sql.empty()) << textsOf(sql).front();
            EXPECT_TRUE(text.empty()) << text;

            // Its table is written without them, and fails with the first, in the text that names it.
            PWSQL table(target.version, target.edition, "s");
            // The sample's foreign key uses column a as well and would fail too. Leaving keys out
            // makes the unique the first constraint that can fail, whose status the table must
            // then return.
            table.withForeignKeys = false;
            EXPECT_TRUE(failsNamingIt(broken, broken.t->getCreateSQL(table), kUnique, "uq"));
            const std::string written = table.getAllSQLs(target.type);
            EXPECT_EQ(written.find("UNIQUE"), std::string::npos) << written;
            EXPECT_EQ(written.find("EXCLUDE"), std::string::npos) << written;
        }
    }
}

// The collation's name contains a blank, so it is only valid when quoted. As with the key, the
// options are set without regard to what a database supports.
void everyUniqueOption(Sample& s) {
    s.unique->addModelUniqueField(s.b, PWModelFieldOrderDescending, "no case");
    s.unique->setAttributes({.fillFactor = 70,
                             .enabled = false,
                             .clustered = true,
                             .deferrable = true,
                             .deferred = true,
                             .tablespace = "ts",
                             .onConflict = "REPLACE"});
}

// The status is ignored and the text starts empty, so a database that gets no definition yields an
// empty string.
template <class Object>
std::string definition(Object* Sample::*kind, const Target& target, Sample::Change change) {
    Sample sample(target.type, change);
    PWSQL sql = bufferFor(target);
    std::string text;
    (sample.*kind)->getSQL(sql, text);
    return text;
}

TEST(UniqueSQL, EachDatabaseAndVersionGetsItsOptions) {
    // The PostgreSQL versions step down past one clause at a time: 9 has deferral, 8.2 still has
    // the fill factor, 8.0 only the tablespace, and 7.4 none of them. The DESC of b is written for
    // SQLite and SQL Server but left out for PostgreSQL and Oracle.
    const struct {
        Target target;
        const char* text;
    } cases[] = {
        {{DatabaseTypePostgreSQL, version(9)},
         R"("uq" UNIQUE ("a", "b") WITH (fillfactor = 70) USING INDEX TABLESPACE "ts" DEFERRABLE INITIALLY DEFERRED)"},
        {{DatabaseTypePostgreSQL, version(8, 2)},
         R"("uq" UNIQUE ("a", "b") WITH (fillfactor = 70) USING INDEX TABLESPACE "ts")"},
        {{DatabaseTypePostgreSQL, version(8)}, R"("uq" UNIQUE ("a", "b") USING INDEX TABLESPACE "ts")"},
        {{DatabaseTypePostgreSQL, version(7, 4)}, R"("uq" UNIQUE ("a", "b"))"},
        {kOracle, R"("uq" UNIQUE ("a", "b") DISABLE)"},
        {kSQLite, R"("uq" UNIQUE ("a", "b" COLLATE "no case" DESC) ON CONFLICT REPLACE)"},
        {kSQLServer, "[uq] UNIQUE CLUSTERED ([a], [b] DESC)"},
        {kMySQL, ""},
    };
    for (const auto& [target, text] : cases) EXPECT_EQ(definition(&Sample::unique, target, everyUniqueOption), text);
}

TEST(UniqueSQL, ColumnOrderAndTheDefaultTablespaceCountOnlyWhereTheyMatter) {
    const auto ab = [](Sample& s) { s.unique->addModelUniqueField(s.b, PWModelFieldOrderNone, ""); };
    // Puts b into the first place and appends a, which gives (b, a) against (a, b) in the other
    // design. Oracle is expected to treat the two as equal; SQL Server drops the constraint and
    // adds it again.
    const auto ba = [](Sample& s) {
        s.unique->modelUniqueFieldAtIndex(0)->setField(s.b);
        s.unique->addModelUniqueField(s.a, PWModelFieldOrderNone, "");
    };
    EXPECT_EQ(altered(&Sample::unique, kOracle, ab, ba), Texts{});
    EXPECT_EQ(altered(&Sample::unique, kSQLServer, ab, ba),
              (Texts{"ALTER TABLE [s].[t] DROP CONSTRAINT [uq]",
                     "ALTER TABLE [s].[t] ADD CONSTRAINT [uq] UNIQUE ([b], [a])"}));

    // Static, so that the lambda below can take its address without a capture and the pointer in
    // the buffer stays valid while the statements are written.
    static const PWNameMap kDefaults{{"", "ts"}};
    const auto named = [](Sample& s) { s.unique->setTablespace("ts"); };
    const auto withDefaults = [](PWSQL& sql) { sql.indexTablespaceDefaults = &kDefaults; };
    // One design names the tablespace ts and the other names none. With ts known as the default
    // the two are equal; without that knowledge, as in the next line, the constraint is dropped
    // and added.
    EXPECT_EQ(altered(&Sample::unique, kPostgreSQL, nullptr, named, withDefaults), Texts{});
    EXPECT_EQ(altered(&Sample::unique, kPostgreSQL, nullptr, named).size(), 2u);
}

void everyCheckOption(Sample& s) {
    s.check->setAttributes({.expression = "a > 0", .enabled = false, .notForReplication = true, .noInherit = true});
    s.check->setComment("why");
}

TEST(CheckSQL, EachDatabaseAndVersionGetsItsOptions) {
    const auto check = [](const Target& target) { return created(&Sample::check, target, everyCheckOption); };
    const std::string quoted = R"(ALTER TABLE "s"."t" ADD CONSTRAINT "ck" CHECK (a > 0))";
    const std::string noCheck = "ALTER TABLE [s].[t] NOCHECK CONSTRAINT [ck]";
    // Only the first statement is compared, which keeps the comment out of it. NO INHERIT is
    // written from 9.2 on, hence 9.1 as the counterpart.
    EXPECT_EQ(check({DatabaseTypePostgreSQL, version(9, 2)}).at(0), quoted + " NO INHERIT");
    EXPECT_EQ(check({DatabaseTypePostgreSQL, version(9, 1)}).at(0), quoted);
    EXPECT_EQ(check(kOracle), Texts{quoted + " DISABLE"});
    // NOT FOR REPLICATION stands between CHECK and the condition here, whereas a foreign key has
    // it at the end.
    EXPECT_EQ(check(kSQLServer), (Texts{"ALTER TABLE [s].[t] ADD CONSTRAINT [ck] CHECK NOT FOR REPLICATION (a > 0)",
                                        noCheck, "comment why"}));
    EXPECT_EQ(check(kAzure), (Texts{"ALTER TABLE [s].[t] ADD CONSTRAINT [ck] CHECK (a > 0)", noCheck}));
    EXPECT_EQ(check(kMySQL), Texts{});
}

// SQLite can change a check only by rebuilding its table, so there is no statement to write. A
// single empty entry in the buffer tells that something changed.
TEST(CheckSQL, AChangeInSQLiteOnlyMarksTheBuffer) {
    EXPECT_EQ(altered(&Sample::check, kSQLite, nullptr, [](Sample& s) { s.check->setExpression("b"); }), Texts{""});
    // The options keep the sample's own condition, a > 0. The rest of what they set means nothing
    // to SQLite, so not even the mark is left.
    EXPECT_EQ(altered(&Sample::check, kSQLite, nullptr, everyCheckOption), Texts{});
}

TEST(CheckSQL, OneWithoutAConditionIsWrittenNowhere) {
    const auto blank = [](Sample& s) { s.check->setExpression(" \n\t"); };
    const auto remark = [](const char* name) {
        return "/* Table: t, Check " + std::string(name) + " left out, no expression */";
    };
    // Altering into a check without a condition still drops the existing one and then leaves the
    // remark, so the script says why no ADD follows. SQLite gets the mark alone, and MySQL, which
    // is expected to get no checks at all, gets no remark either.
    const struct {
        Target target;
        Texts created;
        Texts altered;
    } cases[] = {
        {kPostgreSQL, {remark(R"("ck")")}, {R"(ALTER TABLE "s"."t" DROP CONSTRAINT "ck")", remark(R"("ck")")}},
        {kOracle, {remark(R"("ck")")}, {R"(ALTER TABLE "s"."t" DROP CONSTRAINT "ck")", remark(R"("ck")")}},
        {kSQLServer, {remark("[ck]")}, {"ALTER TABLE [s].[t] DROP CONSTRAINT [ck]", remark("[ck]")}},
        {kSQLite, {remark(R"("ck")")}, {""}},
        {kMySQL, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.type);
        EXPECT_EQ(created(&Sample::check, c.target, blank), c.created);
        EXPECT_EQ(created(&Sample::check, c.target, [](Sample& s) { s.check->setExpression(""); }), c.created);
        EXPECT_EQ(altered(&Sample::check, c.target, nullptr, blank), c.altered);
        // It was never made.
        Sample sample(c.target.type, blank);
        PWSQL sql = bufferFor(c.target);
        sample.check->getDropSQL(sql);
        EXPECT_EQ(textsOf(sql), Texts{});
    }
    // Inside a CREATE TABLE.
    Sample sample(DatabaseTypeSQLite, blank);
    PWSQL sql = bufferFor(kSQLite);
    sql.standaloneConstraints = false;
    sql.inCreateTable = true;
    sample.check->getCreateSQL(sql);
    EXPECT_EQ(textsOf(sql), Texts{remark(R"("ck")")});
}

TEST(CheckSQL, CommentsAloneAreNoCondition) {
    const struct {
        Target target;
        const char* expression;
        bool written;
    } cases[] = {
        {kPostgreSQL, "/* none */", false},
        {kSQLite, " -- none", false},
        {kOracle, "/* one */ -- two\n\t/* three", false},
        {kSQLServer, "-- one\n-- two\n", false},
        // PostgreSQL and SQL Server nest block comments; SQLite ends one at the first */.
        {kPostgreSQL, "/* a /* b */ c */", false},
        {kSQLServer, "/* a /* b */ c */", false},
        {kSQLite, "/* a /* b */ c */", true},
        {kPostgreSQL, "--1", false},
        {kPostgreSQL, "# 1", true},
        {kPostgreSQL, "'--' = a", true},
        {kPostgreSQL, "/* why */ a > 0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.type << ": " << c.expression);
        Sample sample(c.target.type);
        sample.check->setExpression(c.expression);
        PWSQL creation = bufferFor(c.target);
        // SQLite has checks only inside CREATE TABLE.
        creation.standaloneConstraints = c.target.type != DatabaseTypeSQLite;
        creation.inCreateTable = !creation.standaloneConstraints;
        sample.check->getCreateSQL(creation);
        const Texts texts = textsOf(creation);
        // Has to stop the test, since the next line reads the first entry.
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].find("left out, no expression") == std::string::npos, c.written) << texts[0];
        PWSQL drop = bufferFor(c.target);
        sample.check->getDropSQL(drop);
        // One drop is expected where the check was written and the database can drop it alone;
        // SQLite cannot, so it gets none either way.
        EXPECT_EQ(textsOf(drop).size(), c.written && c.target.type != DatabaseTypeSQLite ? 1U : 0U);
    }
}

TEST(ExcludeSQL, BufferingNeedsGistAndItsVersion) {
    const auto gist = [](Sample& s) {
        s.exclude->setIndexMethod("GiST");
        s.exclude->setBuffering("ON");
        s.exclude->setIndexTableSpace("ts");
    };
    const auto text = [&](int target) { return definition(&Sample::exclude, {DatabaseTypePostgreSQL, target}, gist); };
    EXPECT_EQ(text(version(9, 2)),
              R"("ex" EXCLUDE USING gist ("a" WITH =) WITH (buffering = on) USING INDEX TABLESPACE "ts")");
    EXPECT_EQ(text(version(9)), R"("ex" EXCLUDE USING gist ("a" WITH =) USING INDEX TABLESPACE "ts")");
    EXPECT_EQ(text(version(8, 4)), "");
}

// The known methods are translated to the server's word and written bare, with R-Tree becoming
// gist. Any other name becomes a quoted identifier with its inner quotes doubled, so the text that
// tries to close the clause and drop a table ends up as one odd name. GIN, and SP-GiST before 9.2,
// give a remark in place of the constraint.
TEST(ExcludeSQL, AMethodIsTheServersWordOrAName) {
    const auto method = [](const char* name, int target = version(15)) {
        Sample sample(DatabaseTypePostgreSQL);
        sample.exclude->setIndexMethod(name);
        PWSQL sql = bufferFor({DatabaseTypePostgreSQL, target});
        sample.exclude->getCreateSQL(sql);
        return textsOf(sql);
    };
    const std::string head = R"(ALTER TABLE "s"."t" ADD CONSTRAINT "ex" EXCLUDE )";
    EXPECT_EQ(method("r-tree"), Texts{head + R"(USING gist ("a" WITH =))"});
    EXPECT_EQ(method("SP-GiST"), Texts{head + R"(USING spgist ("a" WITH =))"});
    EXPECT_EQ(method("bloom"), Texts{head + R"(USING "bloom" ("a" WITH =))"});
    EXPECT_EQ(method(R"(x") ("a" WITH =); DROP TABLE canary; --)"),
              Texts{head + R"(USING "x"") (""a"" WITH =); DROP TABLE canary; --" ("a" WITH =))"});
    EXPECT_EQ(method("Gin"),
              Texts{R"(/* Table: t, Exclude "ex" left out, index method Gin holds no exclusion constraint */)"});
    EXPECT_EQ(method("SP-GiST", version(9, 1)),
              Texts{R"(/* Table: t, Exclude "ex" left out, index method SP-GiST is not on the server */)"});
}

TEST(ExcludeSQL, TheServersSpellingsAreNoDifference) {
    // A design as read back from a server: the default operator class for an int is spelled out
    // with its schema, deferrable is set along with deferred, and the rule's command has a
    // semicolon. None of this differs in meaning from what a user would model.
    const auto reported = [](Sample& s) {
        s.exclude->setIndexMethod("btree");
        s.exclude->modelExcludeElementAtIndex(0)->setOpClassSchema("pg_catalog");
        s.exclude->modelExcludeElementAtIndex(0)->setOpClass("int4_ops");
        s.exclude->setDeferrable(true);
        s.exclude->setDeferred(true);
        s.rule->setCommands("NOTHING;");
        s.rule->setEventType("delete");
    };
    // Leaves the rule alone, so the last comparison sets the sample's own rule, ON DELETE DO ALSO
    // NOTHING, against the reported spelling.
    const auto modelled = [](Sample& s) {
        s.exclude->setIndexMethod("B-Tree");
        s.exclude->setDeferred(true);
    };
    EXPECT_EQ(altered(&Sample::exclude, kPostgreSQL, reported, modelled), Texts{});
    // The index method is not set here at all, which must equal the btree that the server reports.
    EXPECT_EQ(altered(&Sample::exclude, kPostgreSQL, reported, [](Sample& s) { s.exclude->setDeferred(true); }),
              Texts{});
    const auto gist = [](Sample& s) { s.exclude->setIndexMethod("gist"); };
    EXPECT_EQ(altered(&Sample::exclude, kPostgreSQL, gist, [](Sample& s) { s.exclude->setIndexMethod("R-Tree"); }),
              Texts{});
    EXPECT_EQ(altered(&Sample::rule, kPostgreSQL, reported, modelled), Texts{});
}

// Dropping and adding a constraint makes the server check all rows again, so a change of state or
// comment alone must not do it. The key is switched off and the unique is switched on.
TEST(ConstraintSQL, StatesAndCommentsChangeInPlace) {
    const auto change = [](Sample& s) {
        s.key->setEnable(false);
        s.key->setComment("new");
        s.unique->setEnabled(true);
        s.unique->setComment("new");
    };
    // Oracle has no comments on constraints, so the new comment adds no statement and the state is
    // all that is written.
    EXPECT_EQ(altered(&Sample::key, kOracle, nullptr, change),
              Texts{R"(ALTER TABLE "s"."t" MODIFY CONSTRAINT "fk" DISABLE)"});
    EXPECT_EQ(altered(&Sample::unique, kOracle, nullptr, change),
              Texts{R"(ALTER TABLE "s"."t" MODIFY CONSTRAINT "uq" ENABLE)"});
    EXPECT_EQ(altered(&Sample::key, kSQLServer, nullptr, change),
              (Texts{"comment new", "ALTER TABLE [s].[t] NOCHECK CONSTRAINT [fk]"}));
    // Runs the change backwards: the key goes from disabled to enabled, which is CHECK CONSTRAINT,
    // and the lost comment gives no statement for Azure.
    EXPECT_EQ(altered(&Sample::key, kAzure, change, nullptr), Texts{"ALTER TABLE [s].[t] CHECK CONSTRAINT [fk]"});
    // Only the comment is expected, as no enabled state is written for a unique in SQL Server.
    EXPECT_EQ(altered(&Sample::unique, kSQLServer, nullptr, change), Texts{"comment new"});
    EXPECT_EQ(altered(&Sample::key, kMySQL, nullptr, change), Texts{});
}

TEST(ConstraintSQL, WithoutStandaloneStatementsClausesAreWritten) {
    // The buffer is built directly and not by bufferFor, so the constraints come out as clauses
    // for a surrounding statement, each ending in a comma. Inside CREATE TABLE nothing exists yet,
    // so no drop is written there.
    const auto script = [](const Target& target, bool inCreateTable) {
        Sample s(target.type, [](Sample& sample) { sample.key->setDeferred(true); });
        PWSQL sql(target.version, target.edition, "");
        sql.inCreateTable = inCreateTable;
        sql.dropCascade = true;
        if (!inCreateTable) s.key->getDropSQL(sql);
        s.key->getCreateSQL(sql);
        s.check->getCreateSQL(sql);
        return textsOf(sql);
    };
    const std::string key = R"(CONSTRAINT "fk" FOREIGN KEY ("a") REFERENCES "p" ("a") )";
    const std::string check = R"(CONSTRAINT "ck" CHECK (a > 0))";
    EXPECT_EQ(script(kPostgreSQL, true), (Texts{key + "INITIALLY DEFERRED,", check + ","}));
    EXPECT_EQ(script(kPostgreSQL, false),
              (Texts{R"(DROP CONSTRAINT "fk" CASCADE,)", "ADD " + key + "INITIALLY DEFERRED,", "ADD " + check + ","}));
    // SQLite has no drop, and INITIALLY DEFERRED is valid there only after DEFERRABLE, which
    // PostgreSQL can do without.
    EXPECT_EQ(script(kSQLite, false), (Texts{"ADD " + key + "DEFERRABLE INITIALLY DEFERRED,", check + ","}));
    // Oracle keeps writing whole ALTER TABLE statements, without commas, even inside a CREATE
    // TABLE.
    EXPECT_EQ(script(kOracle, true), (Texts{R"(ALTER TABLE "t" ADD )" + key + "INITIALLY DEFERRED",
                                            R"(ALTER TABLE "t" ADD )" + check + " ENABLE"}));
    // MySQL drops a key with its own words and without CASCADE, and it gets no check.
    EXPECT_EQ(script(kMySQL, false),
              (Texts{"DROP FOREIGN KEY `fk`,", "ADD CONSTRAINT `fk` FOREIGN KEY (`a`) REFERENCES `p` (`a`),"}));
}

TEST(ConstraintSQL, NoStatementNamesANamelessConstraint) {
    // Sets comments and disabled states first, because those lead to follow-up statements that
    // refer to the constraint by name. Without them the test could not notice a statement with an
    // empty name in it.
    const auto nameless = [](Sample& s) {
        everyKeyOption(s);
        everyCheckOption(s);
        s.unique->setComment("why");
        s.exclude->setComment("why");
        for (PWModelObject* object : std::initializer_list<PWModelObject*>{s.key, s.unique, s.check, s.exclude})
            plotweave::InPlaceRename::putBack(*object, "");
    };
    for (const Target& target : {kMySQL, kPostgreSQL, kOracle, kSQLServer}) {
        Sample s(target.type, nameless);
        PWSQL sql = bufferFor(target);
        // Writes the drop and then the creation of each object in turn. A drop has nothing to name
        // and must add no text; if it did, the check below would fail, as a drop contains no ADD.
        const auto write = [&sql](auto*... objects) { ((objects->getDropSQL(sql), objects->getCreateSQL(sql)), ...); };
        write(s.key, s.unique, s.check, s.exclude);
        Sample enabled(target.type, nameless);
        // Differs from the first sample in the key's state alone. Enabling it in place would need
        // the key's name, so this alteration is expected to add no such statement.
        enabled.key->setEnable(true);
        s.key->getAlterSQL(sql, enabled.key);
        for (const std::string& text : textsOf(sql))
            EXPECT_TRUE(pwContainStringCS(text, " ADD ") && !pwContainStringCS(text, "CONSTRAINT")) << text;
    }
}

// Puts a line comment at the end of each fragment. The predicate has a # in front of its dashes,
// which PostgreSQL reads as an operator, so only the dashes open the comment there.
void endInLineComments(Sample& s) {
    s.check->setExpression("a > 0 -- positive");
    s.exclude->setPredicate("a > 0 # and -- positive");
    s.exclude->addModelExcludeElement("b + 1 -- next", "<>");
    s.rule->setCondition("old.a > 1 --");
    s.trigger->setWhen("NEW.a > 0\n-- new rows");
    s.trigger->setArguments("'x' -- one");
}

// The writer puts its own text behind a fragment, and an open line comment would swallow it. With
// "a > 0 -- positive" the closing parenthesis of CHECK would become part of the comment, so a line
// break goes in front of it.
TEST(ConstraintSQL, ALineCommentEndsWithTheFragmentThatHoldsIt) {
    EXPECT_EQ(created(&Sample::check, kPostgreSQL, endInLineComments),
              Texts{"ALTER TABLE \"s\".\"t\" ADD CONSTRAINT \"ck\" CHECK (a > 0 -- positive\n)"});
    EXPECT_EQ(created(&Sample::check, kSQLServer, endInLineComments),
              Texts{"ALTER TABLE [s].[t] ADD CONSTRAINT [ck] CHECK (a > 0 -- positive\n)"});
    // The break has to come before whatever follows the fragment: the word ASC after an element,
    // the parenthesis after the predicate.
    EXPECT_EQ(
        created(&Sample::exclude, kPostgreSQL, endInLineComments),
        Texts{"ALTER TABLE \"s\".\"t\" ADD CONSTRAINT \"ex\" EXCLUDE (\"a\" ASC WITH =, b + 1 -- next\n ASC WITH <>) "
              "WHERE (a > 0 # and -- positive\n)"});
    // The condition of a rule has no parentheses, so here the break keeps DO from being swallowed.
    EXPECT_EQ(created(&Sample::rule, kPostgreSQL, endInLineComments),
              Texts{"CREATE OR REPLACE RULE \"ru\" AS ON DELETE TO \"s\".\"t\" WHERE old.a > 1 --\n DO ALSO NOTHING"});
    EXPECT_EQ(created(&Sample::trigger, kPostgreSQL, endInLineComments),
              Texts{"CREATE TRIGGER \"tr\" AFTER UPDATE ON \"s\".\"t\" FOR EACH ROW WHEN (NEW.a > 0\n-- new rows\n) "
                    "EXECUTE PROCEDURE \"f\"('x' -- one\n)"});
    EXPECT_EQ(created(&Sample::trigger, kOracle, endInLineComments),
              Texts{"CREATE OR REPLACE TRIGGER \"s\".\"tr\" AFTER UPDATE ON \"s\".\"t\" FOR EACH ROW ENABLE "
                    "WHEN (NEW.a > 0\n-- new rows\n) BEGIN END"});
    // Only MySQL and MariaDB take # for a comment, and a fragment without a comment stays as it is.
    EXPECT_EQ(created(&Sample::check, kPostgreSQL, [](Sample& s) { s.check->setExpression("a # 1 = 0"); }),
              Texts{"ALTER TABLE \"s\".\"t\" ADD CONSTRAINT \"ck\" CHECK (a # 1 = 0)"});
}

// Copied into a clause as it stands, this would close the list, add an option, start a second
// statement and comment out the rest.
constexpr const char* kClauseEnd = "x) WITH (fillfactor = 70); DROP TABLE canary; --";

// Operators, buffering, conflict actions, timings and events are written as bare words and cannot
// be quoted, so just the forms that the clause knows may pass. Anything else is left out, and a
// remark in the script shows what it was.
TEST(ConstraintSQL, AWordThatTheClauseDoesNotTakeIsLeftOutWithARemark) {
    const std::string remark = "/* Table: t, Exclude \"ex\", ";
    const std::string head = R"(ALTER TABLE "s"."t" ADD CONSTRAINT "ex" EXCLUDE )";
    // Accepted are operator symbols and the form OPERATOR(schema.symbol), in any case and with a
    // quoted schema. "=--" is refused because its dashes would open a comment, and
    // "OPERATOR(a;b.=)" because of the semicolon. Without its operator the element loses the whole
    // WITH part.
    const struct {
        Sample::Change change;
        Texts texts;
    } cases[] = {
        {[](Sample& s) { s.exclude->modelExcludeElementAtIndex(0)->setOperator(kClauseEnd); },
         {remark + "operator left out, unknown: x) WITH (fillfactor = 70); DROP TABLE canary; -- */",
          head + R"(("a" ASC))"}},
        {[](Sample& s) {
             s.exclude->setIndexMethod("GiST");
             s.exclude->setBuffering(kClauseEnd);
         },
         {remark + "buffering left out, unknown: x) WITH (fillfactor = 70); DROP TABLE canary; -- */",
          head + R"(USING gist ("a" WITH =))"}},
        {[](Sample& s) {
             s.exclude->setIndexMethod("Gist");
             s.exclude->setBuffering("Auto");
             s.exclude->modelExcludeElementAtIndex(0)->setOperator("OPERATOR( \"my ops\" . &&)");
             s.exclude->addModelExcludeElement(s.b, "operator(=)");
             s.exclude->addModelExcludeElement("c", "<->");
         },
         {head + R"(USING gist ("a" WITH OPERATOR( "my ops" . &&), "b" WITH operator(=), c WITH <->) )"
                 "WITH (buffering = auto)"}},
        {[](Sample& s) { s.exclude->modelExcludeElementAtIndex(0)->setOperator("=--"); },
         {remark + "operator left out, unknown: =-- */", head + R"(("a" ASC))"}},
        {[](Sample& s) { s.exclude->modelExcludeElementAtIndex(0)->setOperator("OPERATOR(a;b.=)"); },
         {remark + "operator left out, unknown: OPERATOR(a;b.=) */", head + R"(("a" ASC))"}},
    };
    for (const auto& [change, texts] : cases) EXPECT_EQ(created(&Sample::exclude, kPostgreSQL, change), texts);

    Sample s(DatabaseTypeSQLite, [](Sample& sample) { sample.unique->setOnConflict(kClauseEnd); });
    PWSQL sql = bufferFor(kSQLite);
    // Makes the unique a clause, because ON CONFLICT exists only inside SQLite's CREATE TABLE. The
    // remark follows the clause here, behind its comma.
    sql.standaloneConstraints = false;
    s.unique->getCreateSQL(sql);
    EXPECT_EQ(textsOf(sql),
              (Texts{R"(CONSTRAINT "uq" UNIQUE ("a"),)",
                     "/* Table: t, Unique \"uq\", ON CONFLICT left out, unknown: " + std::string(kClauseEnd) + " */"}));

    // The value begins with a valid timing but goes on with more, so a test of its beginning alone
    // would let it through. The whole value must match; two blanks remain where the timing would
    // stand.
    const auto hostileTiming = [](Sample& s) { s.trigger->setFiresTiming("After INSERT ON t FOR EACH ROW DELETE;"); };
    EXPECT_EQ(created(&Sample::trigger, kMySQL, hostileTiming),
              (Texts{"/* Table: t, Trigger `tr`, timing left out, unknown: After INSERT ON t FOR EACH ROW DELETE; */",
                     "CREATE TRIGGER `s`.`tr`  UPDATE ON `s`.`t` FOR EACH ROW BEGIN END"}));
    // The same holds for a rule's event: DELETE is valid, yet the words after it would redirect
    // the rule to another table.
    EXPECT_EQ(created(&Sample::rule, kPostgreSQL, [](Sample& s) { s.rule->setEventType("DELETE TO p DO ALSO"); }),
              (Texts{R"(/* Table: t, Rule "ru", event left out, unknown: DELETE TO p DO ALSO */)",
                     R"(CREATE OR REPLACE RULE "ru" AS ON  TO "s"."t" DO ALSO NOTHING)"}));
}

}  // namespace
}  // namespace plotweave::test
