/*
 * Checks how a table is written to its protobuf record and read back. The load helper parses a
 * record from text, which allows input that the model's own calls would refuse, such as unknown
 * columns or repeated names. Other tests save a table and load the result into a second one, to
 * see that null, empty and set values stay distinct. The last one reads the message of a save that
 * fails.
 */
#include <google/protobuf/text_format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/table/TableFixture.h"
#include "plotweave/base/plotweave.pb.h"

namespace plotweave::test {
namespace {

using ::testing::ElementsAre;

class TableRecord : public TableFixture {
protected:
    // The table is first created under the record's name and then filled by load, so that name
    // should be free in the model. The model keeps the table; the caller gets a plain pointer.
    PWModelTable* load(const std::string& text) {
        GModelTable record;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &record));
        PWModelTable* loaded = addTable(record.name().c_str());
        EXPECT_EQ(loaded->load(&record), PWStatusSuccess);
        return loaded;
    }

    std::string saveError() {
        // Each format becomes a bare "%s", so the message holds the detail alone and does not
        // depend on localized text.
        model->registerLocalizedFormatFunction([](const char*) { return "%s"; });
        GModelTable record;
        EXPECT_EQ(table->save(&record), PWStatusModelSaveError);
        return model->getLastStatusMessage();
    }
};

TEST_F(TableRecord, WhatIsWrittenWhenNothingIsSet) {
    // b gets a default type and empty texts, while a stays untouched, so the two records show the
    // difference between empty and never set.
    b->setDefaultType(DefaultValue);
    b->setDefault("");
    b->setCharset("");
    GModelTable record;
    ASSERT_EQ(table->save(&record), PWStatusSuccess);

    // These column fields are written even when they hold nothing, so they appear for a and b
    // alike.
    const std::string emptyTexts =
        R"(columnFormat: "" storage: "" virtualType: "" virtualExpr: "" objSchema: "" objType: "" unit: "" )"
        R"(notNullOnConflict: "" computedExpr: "")";
    // No default, defaultType or charset appears here, because a never had one.
    EXPECT_EQ(record.field(0).ShortDebugString(), R"(name: "a" type: "" )" + emptyTexts);
    EXPECT_EQ(record.field(1).ShortDebugString(),
              R"(name: "b" type: "" default: "" defaultType: 3 charset: "" )" + emptyTexts);
    EXPECT_EQ(record.primarykey().ShortDebugString(),
              R"(name: "" tableName: "t" tablespace: "" fillFactor: -1 deferrable: false deferred: false)");
    // Not all unset options are treated alike: the table type and comment are left out, while
    // tablespace, checksum and max rows are written.
    EXPECT_FALSE(record.has_tabletype() || record.has_comment() || record.has_dbschemaname());
    EXPECT_TRUE(record.has_tablespace() && record.has_checksum() && record.has_maxrows());
}

TEST_F(TableRecord, LoadingPassesOverWhatItCannotResolve) {
    // Under MySQL "X" names the column x. The key list "unknown", "x", "X" therefore shrinks to x:
    // the first is not found and the last is a repeat.
    model->setDatabaseType(DatabaseTypeMySQL);
    const PWModelTable* loaded = load(R"(
        name: "u" dbSchemaName: "unknown"
        field { name: "x" type: "int" }
        primaryKey { fieldName: "unknown" fieldName: "x" fieldName: "X" }
        index { name: "ix" indexType: 1
                indexField { fieldName: "unknown" order: 0 }
                indexField { fieldName: "x" order: 2 }
                indexField { fieldName: "x" fieldExpr: "x + 1" order: 0 } })");

    EXPECT_EQ(loaded->getModelDBSchema(), nullptr);
    EXPECT_TRUE(loaded->options() == TableOptions{});
    EXPECT_THAT(namesOf(*loaded->getFields()), ElementsAre("x"));
    EXPECT_THAT(namesOf(*loaded->getModelPrimaryKey()->getModelFields()), ElementsAre("x"));
    const PWModelIndex* index = loaded->modelIndexAtIndex(0);
    // Of three entries, the one with the unknown column is dropped, so the entry for x moves up to
    // position 0.
    ASSERT_EQ(index->numberOfModelIndexFields(), 2);
    EXPECT_EQ(index->modelIndexFieldAtIndex(0)->getOrder(), PWModelFieldOrderDescending);
    // The last entry names both a column and an expression, and the expression wins, so it has no
    // column.
    EXPECT_EQ(index->modelIndexFieldAtIndex(1)->getField(), nullptr);
    EXPECT_EQ(loaded->modelFieldAtIndex(0)->getContainInIndex(), 1);
}

TEST_F(TableRecord, AChildWhoseNameIsTakenGetsANumber) {
    // Takes "ix" in t before the load, so the clash is with another table.
    addIndex("ix", a);
    const PWModelTable* loaded = load(R"(name: "u" index { name: "ix" indexType: 0 }
                                                   index { name: "ix" indexType: 0 schema: "own" }
        unique { name: "ix" } unique { name: "uq" } unique { name: "uq" } unique { name: "" } unique { name: "" }
        checkConstraint { name: "ck" expression: "a > 0" } checkConstraint { name: "ck" expression: "a > 1" }
        exclude { name: "ix" }
        rule { name: "r" eventType: "DELETE" doInstead: true } rule { name: "r" eventType: "UPDATE" doInstead: true }
        trigger { name: "tr" statement: "" } trigger { name: "tr" statement: "" })");
    // The first loaded "ix" meets the one of t and gets a number. The second is in the schema
    // "own" and keeps its name.
    EXPECT_THAT(namesOf(*loaded->getIndexes()), ElementsAre("ix_copy_1", "ix"));
    // PostgreSQL holds the names of indexes, uniques and exclusion constraints across the schema.
    EXPECT_THAT(namesOf(*loaded->getUniques()), ElementsAre("ix_copy_2", "uq", "uq_copy_1", "", ""));
    EXPECT_THAT(namesOf(*loaded->getChecks()), ElementsAre("ck", "ck_copy_1"));
    EXPECT_THAT(namesOf(*loaded->getExcludes()), ElementsAre("ix_copy_3"));
    EXPECT_THAT(namesOf(*loaded->getRules()), ElementsAre("r", "r_copy_1"));
    EXPECT_THAT(namesOf(*loaded->getTriggers()), ElementsAre("tr", "tr_copy_1"));
}

TEST_F(TableRecord, AnIndexEntryThatWasGivenAColumnReloadsWithIt) {
    PWModelIndex* index = addIndex("ix", a);
    // The entry begins as an expression and is then given b, which saving and loading must not
    // lose.
    index->addModelIndexField("lower(a)")->setField(b);
    GModelIndex record;
    index->save(&record);
    index->load(&record);
    EXPECT_EQ(index->modelIndexFieldAtIndex(1)->getField(), b);
}

TEST_F(TableRecord, AnEntryIsAColumnOrAnExpressionWhicheverCallMadeIt) {
    PWModelIndex* index = addIndex("ix", a);
    PWModelExclude* exclude = nullptr;
    ASSERT_EQ(table->createModelExclude(&exclude, "ex"), PWStatusSuccess);
    PWModelExcludeElement* element = exclude->addModelExcludeElement(b, "=");
    PWModelUnique* unique = nullptr;
    ASSERT_EQ(table->createModelUnique(&unique, "uq"), PWStatusSuccess);
    PWModelUniqueField* uniqueEntry = unique->addModelUniqueField(c, PWModelFieldOrderNone, {});
    // Each case pairs a description with a call that must be refused, and yields true if the
    // object is unchanged. The comma operator drops the setter's result and returns the check made
    // after it.
    const std::vector<std::pair<std::string, std::function<bool()>>> refused = {
        {"an index entry of an empty expression", [&] { return index->addModelIndexField("") == nullptr; }},
        {"an exclusion element of an empty expression",
         [&] { return exclude->addModelExcludeElement(std::string(), "=") == nullptr; }},
        {"an index column taken from its entry",
         [&] {
             return index->modelIndexFieldAtIndex(0)->setField(nullptr),
                    index->modelIndexFieldAtIndex(0)->getField() == a;
         }},
        {"an element's column taken from it", [&] { return element->setField(nullptr), element->getField() == b; }},
        {"an index expression emptied",
         [&] {
             // The new entry is found at position 1 only because the empty expression of the first
             // case added none. The cases thus depend on their order, as do those for the
             // exclusion.
             return index->addModelIndexField("lower(a)")->setFieldExpr(""),
                    index->modelIndexFieldAtIndex(1)->getFieldExpr() == "lower(a)";
         }},
        {"an element's expression emptied",
         [&] {
             return exclude->addModelExcludeElement("lower(a)", "=")->setExpression(""),
                    exclude->modelExcludeElementAtIndex(1)->getExpression() == "lower(a)";
         }},
        {"a unique entry's column taken from it",
         [&] { return uniqueEntry->setField(nullptr), uniqueEntry->getField() == c; }},
    };
    for (const auto& [what, call] : refused) {
        // Clears the status left by the case before, so each call has to report the error itself.
        model->succeed();
        EXPECT_TRUE(call()) << what;
        EXPECT_EQ(model->getLastStatus(), PWStatusModelFieldNotExist) << what;
    }
    // The column entry and "lower(a)" are all that remain; the refused calls left nothing behind.
    EXPECT_EQ(index->getModelIndexFields()->size(), 2U);
    EXPECT_EQ(exclude->getModelExcludeElements()->size(), 2U);

    // An expression entry may drop its column: the expression is what the file names.
    PWModelIndexField* expression = index->addModelIndexField("lower(b)");
    expression->setField(b);
    expression->setField(nullptr);
    EXPECT_EQ(expression->getField(), nullptr);
    GModelTable record;
    ASSERT_EQ(table->save(&record), PWStatusSuccess) << model->getLastStatusMessage();
    PWModelTable* loaded = addTable("u");
    ASSERT_EQ(loaded->load(&record), PWStatusSuccess);
    // The entries are a, "lower(a)" and "lower(b)"; the last must survive although its column was
    // taken away.
    EXPECT_EQ(loaded->getIndexes()->front()->getModelIndexFields()->size(), 3U);
    EXPECT_EQ(loaded->getExcludes()->front()->getModelExcludeElements()->size(), 2U);
}

TEST_F(TableRecord, AKeyReloadsWithTheNameItHadOrWithoutOne) {
    // A change of level leaves a key without a name, which a new table's key, named "", must not take on.
    for (const char* name : {static_cast<const char*>(nullptr), "", "pk"}) {
        table->getModelPrimaryKey()->setName(name);
        GModelTable record;
        ASSERT_EQ(table->save(&record), PWStatusSuccess);
        // The count of tables makes the name unique on each round: u1, u2, u3.
        PWModelTable* loaded = addTable(("u" + std::to_string(model->numberOfModelTables())).c_str());
        loaded->load(&record);
        const char* reloaded = loaded->getModelPrimaryKeyName();
        // A null name is turned into the word "null", since a std::string cannot be built from a
        // null pointer and "" has to stay distinct from it.
        EXPECT_EQ(reloaded ? std::string(reloaded) : "null", name ? std::string(name) : "null");
    }
}

TEST_F(TableRecord, ANullIndexNameIsNoName) {
    PWModelIndex* index = addIndex("ix", a);
    // Unlike a primary key, an index does not keep null apart from empty: the name becomes "".
    ASSERT_TRUE(index->setName(nullptr));
    EXPECT_STREQ(index->getName(), "");
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

TEST_F(TableRecord, ASaveErrorSaysWhereTheFaultIs) {
    // The table is put in a schema so that the message can name all three levels: field, table and
    // schema.
    table->cmdSetModelDBSchema("s");
    b->setType(nullptr);
    EXPECT_EQ(saveError(), "model field type cannot be null at field b in table t of schema s.");
    EXPECT_FALSE(a->setName(nullptr)) << "no column of a table is nameless";
    // The refused rename must leave a as it was, otherwise the save would stop at a, which comes
    // before b, with another message.
    EXPECT_EQ(saveError(), "model field type cannot be null at field b in table t of schema s.");
}

}  // namespace
}  // namespace plotweave::test
