/*
 * Checks a table column from its plain setters, through its undoable commands, to the text that a
 * diagram shows for it. Fixture tests use the columns a, b and c of a table t inside a model,
 * while the loose tests build objects with a null owner. Setters such as setName act directly,
 * whereas cmd calls are wrapped in expectOneStep or expectNoStep to check what reaches the undo
 * history. Display and guessing run over tables of cases that set the column up afresh for each
 * row.
 */
#include <memory>
#include <string>
#include <vector>

#include "model/table/TableFixture.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/Recording.h"

namespace plotweave::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Column = TableFixture;

/// Each setter of a column's name refuses a sibling's name, and the empty one.
TEST_F(Column, SetNameAndRenameRefuseAnotherColumnsName) {
    EXPECT_FALSE(a->setName("b"));
    EXPECT_FALSE(a->setName(""));
    EXPECT_EQ(a->rename(nullptr, nullptr), PWStatusNewNameCannotBeEmpty);
    // A column does not clash with itself. The argument may also point into the column's own
    // storage, so the setter must not lose the old text before it has taken the new one.
    EXPECT_TRUE(a->setName(a->getName()));
    EXPECT_STREQ(a->getName(), "a");
    EXPECT_EQ(a->rename("b", nullptr), PWStatusModelFieldAlreadyExist);
    // The refusal is returned and also kept as the model's last status.
    EXPECT_EQ(model->getLastStatus(), PWStatusModelFieldAlreadyExist);
    EXPECT_STREQ(a->getName(), "a");
    EXPECT_EQ(a->rename("z", nullptr), PWStatusSuccess);
    EXPECT_STREQ(a->getName(), "z");
}

TEST_F(Column, ACopyHasTheAttributesAndALifeOfItsOwn) {
    a->setType("a type with a very long name");
    // Setting a value from itself, here and in setModelField(a) below, must leave it intact; the
    // copy is compared with the first values.
    a->setType(a->getType());
    a->setCollation("C");
    a->setComment("why");
    a->setModelFieldPrimaryKey(true);
    a->setModelField(a);

    // The caller owns the copy. It carries neither the name nor the place in the key: the name is
    // empty and the key position is -1, although a is in the key.
    const std::unique_ptr<PWModelField> copy(a->copy());
    EXPECT_STREQ(copy->getName(), "");
    EXPECT_STREQ(copy->getType(), "a type with a very long name");
    EXPECT_STREQ(copy->getComment(), "why");
    EXPECT_EQ(copy->getPrimaryKey(), -1);
    copy->setUnit("CHAR");
    EXPECT_STREQ(copy->getCollation(), "C");
    EXPECT_EQ(a->getUnit(), "");
}

// With no table there are no siblings to clash with, so a new name is accepted, but the empty name
// is still refused.
TEST(LooseColumn, WorksWithoutATable) {
    PWModelField column(nullptr, "x");
    EXPECT_TRUE(column.setName("y"));
    EXPECT_EQ(column.rename("", nullptr), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(column.setModelField(nullptr), PWStatusModelFieldError);
    // This rename succeeds without a model, unlike cmdRename, which LooseObjects expects to be
    // refused.
    EXPECT_EQ(column.cmdRenameModelField("price"), PWStatusSuccess);
    pwGuessFieldType(&column);
    EXPECT_EQ(column.getDiaplayType(PWDiagramNotationDefault), ": DECIMAL");
    EXPECT_EQ(column.getDiaplayType(PWDiagramNotationIDEF1X), " (O)");
    EXPECT_EQ(column.getModelDBSchemaName(), "");
}

TEST_F(Column, EditsAreUndoable) {
    expectOneStep([&] { return a->cmdSetModelFieldType("varchar"); });
    expectNoStep(PWStatusSuccess, [&] { return a->cmdSetModelFieldType("varchar"); });
    // Types are compared with case, so varchar to VARCHAR is a change and makes a step, while
    // repeating varchar succeeds without one.
    expectOneStep([&] { return a->cmdSetModelFieldType("VARCHAR"); });
    expectOneStep([&] { return a->cmdSetModelFieldLength(10); });
    expectNoStep(PWStatusSuccess, [&] { return a->cmdSetModelFieldLength(10); });
    expectOneStep([&] { return a->cmdSetModelFieldDecimal(2); });
    expectOneStep([&] { return b->cmdSetModelField(a); });
    expectNoStep(PWStatusModelFieldError, [&] { return b->cmdSetModelField(nullptr); });
    expectNoStep(PWStatusModelFieldAlreadyExist, [&] { return a->cmdRenameModelField("b"); });
    expectNoStep(PWStatusNewNameCannotBeEmpty, [&] { return a->cmdRenameModelField(nullptr); });

    // A null type is stored as the empty string and is not an error, unlike a null name.
    expectOneStep([&] { return a->cmdSetModelFieldType(nullptr); });
    EXPECT_STREQ(a->getType(), "");
    EXPECT_STREQ(a->getName(), "a");
}

TEST_F(Column, ARenameRewritesTheViewsThatReadIt) {
    PWModelView* view = nullptr;
    model->cmdCreateModelView(&view, "v", nullptr);
    view->setSelectSQL("SELECT t.a FROM t");
    // The column and the view's SQL change within one step, so a single undo covers both.
    expectOneStep([&] { return a->cmdRenameModelField("renamed"); });
    EXPECT_THAT(view->getSelectSQL(), HasSubstr("renamed"));
}

TEST_F(Column, TheGeneralRenameKeepsColumnNamesApartAndRewritesTheViews) {
    PWModelView* view = nullptr;
    model->cmdCreateModelView(&view, "v", nullptr);
    view->setSelectSQL("SELECT t.a FROM t");
    // Drops whatever creating the view recorded, so the checks below start from an empty history.
    model->resetHistory();
    expectNoStep(PWStatusModelFieldAlreadyExist, [&] { return a->cmdRename("b", nullptr); });
    expectNoStep(PWStatusNewNameCannotBeEmpty, [&] { return a->cmdRename("", nullptr); });
    expectOneStep([&] { return a->cmdRename("renamed", nullptr); });
    // The new name is written in quotes, and the qualifier t stays as it was.
    EXPECT_THAT(view->getSelectSQL(), HasSubstr(R"(t."renamed")"));
}

TEST(LooseObjects, ARenameWithoutAModelIsRefused) {
    PWModelField column(nullptr, "x");
    EXPECT_EQ(column.cmdRename("y", nullptr), PWStatusModelFieldError);
    EXPECT_STREQ(column.getName(), "x");
    PWModelTable table(nullptr, "t");
    EXPECT_EQ(table.cmdRename("u", "s"), PWStatusModelTableNotExist);
    EXPECT_STREQ(table.getName(), "t");
}

TEST_F(Column, CommandsNameTheTableAndTheColumn) {
    // Supplies the format for a key, or null for a key it does not know. The placeholders must
    // match the arguments that the command passes in number and order.
    model->registerLocalizedFormatFunction([](const char* key) -> const char* {
        if (pwEqualStringsCS(key, "PWCMDSetModelField")) return "set %s.%s (%s)";
        if (pwEqualStringsCS(key, "PWCMDRenameModelField")) return "%s.%s to %s.%s";
        return pwEqualStringsCS(key, "PWCMDSetModelTableDBSchema") ? "%s from %s to %s" : nullptr;
    });
    CMDList commands;
    a->cmdSetModelFieldLength(1, &commands);
    a->cmdRenameModelField("z", &commands);
    table->cmdSetModelDBSchema("s", &commands);
    // The texts are read after all three commands have run. The first still says t.a although the
    // column is z by then, and the rename keeps both names.
    std::vector<std::string> texts;
    for (CMDBase* command : commands) texts.push_back(command->getDescription());
    EXPECT_THAT(texts, ElementsAre("set t.a (a)", "t.a to t.z", "t from default to s"));
    // Commands gathered in a caller's list are the caller's to undo.
    rollBack(model.get(), commands);
}

// A length of -1 is never shown, while 0 depends on the type: time gives time(0), but nvarchar
// gives no parentheses. A scale of 0 depends on the database: 10 and 0 give decimal(10, 0) on
// MySQL and numeric(10) on PostgreSQL.
TEST_F(Column, TheDisplayedTypeFollowsTheDatabaseOfTheMoment) {
    const struct {
        DatabaseType database;
        const char* type;
        int length;
        int decimal;
        const char* shown;
    } kCases[] = {
        {DatabaseTypeGeneric, "VARCHAR", 20, 0, "VARCHAR"},
        {DatabaseTypeMySQL, "int", 0, 0, "int"},
        {DatabaseTypeMySQL, "int", 11, 0, "int(11)"},
        {DatabaseTypeMySQL, "decimal", 0, 0, "decimal"},
        {DatabaseTypeMySQL, "Decimal", 10, 2, "Decimal(10, 2)"},
        {DatabaseTypePostgreSQL, "int4", 11, 0, "int4"},
        {DatabaseTypePostgreSQL, "TIMESTAMP", -1, 0, "TIMESTAMP"},
        {DatabaseTypePostgreSQL, "varchar", -1, 0, "varchar"},
        {DatabaseTypePostgreSQL, "year", 0, 0, "year"},
        {DatabaseTypePostgreSQL, "mpaa_rating", 0, 0, "mpaa_rating"},
        {DatabaseTypePostgreSQL, "bpchar", 1, 0, "bpchar(1)"},
        {DatabaseTypeSQLite, "VARCHAR", 45, 0, "VARCHAR(45)"},
        {DatabaseTypeSQLite, "NUMERIC", 10, 2, "NUMERIC(10, 2)"},
        {DatabaseTypeMySQL, "decimal", 10, 0, "decimal(10, 0)"},
        // The scales that the export leaves out: 0 where the database takes it as the default, and one below 0.
        {DatabaseTypePostgreSQL, "numeric", 10, 0, "numeric(10)"},
        {DatabaseTypeSQLServer, "decimal", 10, 0, "decimal(10)"},
        {DatabaseTypeSQLite, "INTEGER", 11, 0, "INTEGER(11)"},
        {DatabaseTypeMySQL, "decimal", 10, -1, "decimal(10)"},
        {DatabaseTypeOracle, "NUMBER", 10, -2, "NUMBER(10, -2)"},
        {DatabaseTypePostgreSQL, "time", 0, 0, "time(0)"},
        {DatabaseTypeSQLServer, "datetime2", 0, 0, "datetime2(0)"},
        {DatabaseTypeSQLServer, "nvarchar", 0, 0, "nvarchar"},
        {DatabaseTypeOracle, "NUMBER", 0, 0, "NUMBER"},
        {DatabaseTypeSQLServer, "datetime2", -1, 0, "datetime2"},
        {DatabaseTypeSQLServer, "datetime2", 3, 0, "datetime2(3)"},
        {DatabaseTypeOracle, "interval day to second", 2, 6, "INTERVAL DAY (2) TO SECOND(6)"},
        {DatabaseTypeOracle, "INTERVAL DAY TO SECOND", -1, 6, "INTERVAL DAY TO SECOND(6)"},
        {DatabaseTypeOracle, "TIMESTAMP WITH TIME ZONE", 0, 0, "TIMESTAMP (0) WITH TIME ZONE"},
    };
    // Each row sets all four inputs, because the same column serves every row and would otherwise
    // keep values from the row before.
    for (const auto& given : kCases) {
        a->setType(given.type);
        a->setLength(given.length);
        a->setDecimal(given.decimal);
        model->setDatabaseType(given.database);
        // Oracle intervals put the numbers inside the name: length 2 and decimal 6 give DAY (2) TO
        // SECOND(6), and length -1 drops just the first pair of parentheses.
        EXPECT_EQ(a->getDisplayType(), given.shown);
    }

    model->setDatabaseType(DatabaseTypeMySQL);
    a->setType("int");
    a->setUnsigned(true);
    // The last row left length and decimal at 0, so int appears without parentheses.
    EXPECT_EQ(a->getDiaplayType(PWDiagramNotationUML), ": int UNSIGNED");
}

TEST_F(Column, NotationsMarkKeys) {
    a->cmdSetModelFieldPrimaryKey(true);
    addRelation("fk", b, a);
    // Each bit stands for one index: 0b101 has bits 0 and 2, shown as AK1 and AK3, and the last
    // bit is shown as AKN. The shift binds tighter than the bitwise or.
    b->setContainInIndex(0b101 | 1 << kLastIndexBit);
    EXPECT_EQ(a->getDiaplayType(PWDiagramNotationIDEF1X), "");
    EXPECT_EQ(b->getDiaplayType(PWDiagramNotationIDEF1X), " (O) (FK) (AK1) (AK3) (AKN)");
    EXPECT_EQ(a->getDiaplayName(PWDiagramNotationCrowsFoot), "* a");
    // A column outside the key gets two spaces where a key column gets a star and a space, so the
    // names line up.
    EXPECT_EQ(b->getDiaplayName(PWDiagramNotationCrowsFoot), "  b");
    // The joined text is empty only if both parts are.
    EXPECT_EQ(a->getDiaplayName(PWDiagramNotationSimple) + a->getDiaplayType(PWDiagramNotationSimple), "");
}

// Names are matched by whole words, whatever their case: Age gives int4, but PAGE falls back to
// varchar, and NUMERIC_CODE is not taken for NUM. Where two words match, one wins: WIDTH_DATE
// becomes float8, not a date.
TEST_F(Column, ItsTypeIsGuessedFromItsName) {
    constexpr int kOwn = 7;
    const struct {
        DatabaseType database;
        const char* name;
        const char* type;
        int length;
        int decimal = 0;
    } kCases[] = {
        {DatabaseTypeMariaDB, "customer_id", "int", 11},
        {DatabaseTypeMySQL, "ITEM_NUM", "int", kOwn},
        {DatabaseTypePostgreSQL, "START_TIME_NO", "int4", kOwn},
        {DatabaseTypePostgreSQL, "Age", "int4", kOwn},
        {DatabaseTypePostgreSQL, "PAGE", "varchar", 255},
        {DatabaseTypePostgreSQL, "WIDTH_DATE", "float8", kOwn},
        {DatabaseTypeSQLServer, "UPDATED_BY", "datetime2", kOwn},
        {DatabaseTypeSQLServer, "TOTAL_PRICE", "money", kOwn},
        {DatabaseTypeOracle, "NUMERIC_CODE", "VARCHAR2", 255},
        {DatabaseTypeSQLite, "description", "TEXT", kOwn},
        {static_cast<DatabaseType>(99), "salary", "DECIMAL", 10, 2},
    };
    for (const auto& given : kCases) {
        SCOPED_TRACE(given.name);
        start(given.database);
        b->setName(given.name);
        // Gives b a known length before the guess. Rows that expect kOwn show that the guess left
        // the length alone, as for int4, while varchar sets 255.
        b->setLength(kOwn);
        pwGuessFieldType(b);
        EXPECT_STREQ(b->getType(), given.type);
        EXPECT_EQ(b->getLength(), given.length);
        EXPECT_EQ(b->getDecimal(), given.decimal);
        // A name that merely ends in id, such as customer_id, must not put the column in the key.
        EXPECT_FALSE(table->hasPrimaryKeyConstraint());
    }

    // The bare name id does more than choose a type: it also makes the column the key and not
    // null.
    a->setName("id");
    pwGuessFieldType(a);
    EXPECT_THAT(keyColumns(), ElementsAre("id"));
    EXPECT_TRUE(a->getNotNull());
}

TEST(DataTypes, EveryListIsFullAndAnUnknownDatabaseGetsTheGenericOne) {
    int count = 0;
    for (int database = DatabaseTypeGeneric; database <= DatabaseTypeMariaDB; ++database) {
        const char** names = getSupportedDataTypes(static_cast<DatabaseType>(database), count);
        // A null last entry would mean that the count is larger than the number of names filled
        // in.
        EXPECT_NE(names[count - 1], nullptr);
    }
    // This compares pointers, so the generic array itself must come back, not an equal list.
    EXPECT_EQ(getSupportedDataTypes(static_cast<DatabaseType>(7), count), pwDataTypesGeneric);
}

}  // namespace
}  // namespace plotweave::test
