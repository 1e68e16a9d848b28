/*
 * Converts one column's type between databases and compares the result as text: type, length and
 * decimal. The fixture builds a MySQL model with a single table and column and empties its undo
 * history. The command takes both databases as arguments, so the cases need not change the model's
 * own. The first test runs a table of conversions and undoes each of them. The others check which
 * attributes a conversion keeps or drops, and that a failed one changes neither the column nor the
 * history.
 */
#include <gtest/gtest.h>

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

constexpr DatabaseType kGeneric = DatabaseTypeGeneric;
constexpr DatabaseType kMySQL = DatabaseTypeMySQL;
constexpr DatabaseType kMariaDB = DatabaseTypeMariaDB;
constexpr DatabaseType kPostgreSQL = DatabaseTypePostgreSQL;
constexpr DatabaseType kOracle = DatabaseTypeOracle;
constexpr DatabaseType kSQLite = DatabaseTypeSQLite;
constexpr DatabaseType kSQLServer = DatabaseTypeSQLServer;
// A database the conversion has no types for: as a target it leaves the type alone, as a source it
// makes the conversion fail.
constexpr auto kUnknownDatabase = static_cast<DatabaseType>(42);

class ColumnType : public testing::Test {
protected:
    ColumnType() {
        model->cmdCreateModelTable(&table, "t", "");
        table->createModelField(&column, "c");
        // Forgets the creation of the table and column, as a later test expects an undo count of
        // 0.
        model->resetHistory();
    }

    std::string typeText() const {
        return pwToString(column->getType()) + ' ' + pwToString(column->getLength()) + ' ' +
               pwToString(column->getDecimal());
    }

    std::unique_ptr<PWModel> model = makeModel(kMySQL);
    PWModelTable* table = nullptr;
    PWModelField* column = nullptr;
};

TEST_F(ColumnType, BecomesTheNearestOfTheTarget) {
    const struct {
        DatabaseType from;
        // SQLite types go by what the name contains: FLOATING POINT becomes int for the INT in
        // POINT, and varchar(20) becomes a text type for its CHAR. A missing name counts as binary
        // data there, but as varchar 255 when it comes from MySQL.
        const char* type;
        // MySQL's limits are in bytes: 21845 national characters of three bytes make 65535 and
        // still fit text, while one more needs longtext. For a varchar, 0 and -1 mean no limit and
        // lead to the large types; for a char they become the shortest length, as in char 1.
        int length;
        // A negative scale adds digits before the point, so 5 with -2 becomes 7 with 0. A scale
        // above the precision raises the precision, so 5 with 7 becomes 7 with 7.
        int decimal;
        // Numbers too large for the target are cut to its limit: TIMESTAMP 9 becomes datetime2 7,
        // and that becomes datetime 6. An Oracle NUMBER without a precision takes the most that
        // MySQL allows, 65 with 30.
        DatabaseType to;
        const char* expected;
        const char* charset = nullptr;
    } cases[] = {
        // Character types at their limits.
        {kMySQL, "VARCHAR", 300, 0, kSQLServer, "varchar 300 0", "utf8"},
        {kPostgreSQL, "varchar", 255, 0, kMySQL, "varchar 255 0"},
        {kPostgreSQL, "varchar", 65535, 0, kMySQL, "text 65535 0"},
        {kPostgreSQL, "varchar", 65536, 0, kMariaDB, "longtext 65536 0"},
        {kPostgreSQL, "varchar", 0, 0, kOracle, "CLOB 0 0"},
        {kPostgreSQL, "varchar", 4001, 0, kOracle, "CLOB 4001 0"},
        {kPostgreSQL, "varchar", 8001, 0, kSQLServer, "varchar(MAX) 8001 0"},
        {kPostgreSQL, "varchar", -1, 0, kSQLServer, "varchar(MAX) -1 0"},
        {kPostgreSQL, "char", 0, 0, kMySQL, "char 1 0"},
        {kPostgreSQL, "char", -1, 0, kSQLServer, "char 0 0"},
        {kSQLServer, "nchar", -1, 0, kMariaDB, "char 1 0"},
        {kSQLServer, "nvarchar", 21845, 0, kMySQL, "text 21845 0"},
        {kSQLServer, "nvarchar", 21846, 0, kMySQL, "longtext 21846 0"},
        {kSQLServer, "nvarchar", 1 << 30, 0, kOracle, "NCLOB 1073741824 0"},
        {kSQLServer, "sysname", 0, 0, kOracle, "NVARCHAR2 128 0"},
        {kMySQL, "char", 500, 0, kOracle, "NCHAR 500 0", "LATIN1"},
        {kMySQL, "char", 501, 0, kOracle, "NCLOB 501 0", "latin1"},
        {kMySQL, "year", 0, 0, kSQLServer, "varchar 4 0", "latin1"},
        {kMySQL, "text", 9, 9, kGeneric, "CLOB 0 0"},
        // Exact numbers.
        {kOracle, "NUMBER", 0, 0, kMySQL, "decimal 65 30"},
        {kOracle, "NUMBER", 0, 0, kPostgreSQL, "numeric 1000 53"},
        {kOracle, "NUMBER", 0, 0, kGeneric, "DECIMAL 0 0"},
        {kOracle, "NUMBER", 5, -2, kPostgreSQL, "numeric 7 0"},
        {kOracle, "NUMBER", 1 << 30, -84, kSQLServer, "decimal 38 0"},
        {kPostgreSQL, "numeric", 5, 7, kMySQL, "decimal 7 7"},
        {kMySQL, "decimal", 0, 0, kPostgreSQL, "numeric 0 0"},
        {kMySQL, "decimal", 10, 2, kOracle, "NUMBER 0 0"},
        {kSQLServer, "money", 0, 0, kSQLite, "REAL 19 4"},
        {kPostgreSQL, "serial2", 0, 0, kMySQL, "smallint 0 0"},
        {kMySQL, "bigint", 20, 0, kGeneric, "DECIMAL 19 0"},
        {kMySQL, "int", 0, 0, kOracle, "NUMBER 11 0"},
        // Floating-point numbers.
        {kSQLServer, "float", 0, 0, kPostgreSQL, "float8 0 0"},
        {kSQLServer, "float", 24, 0, kPostgreSQL, "float4 24 0"},
        {kSQLServer, "float", 53, 0, kMySQL, "double 0 0"},
        {kSQLServer, "float", 53, 0, kOracle, "NUMBER 0 0"},
        {kMySQL, "float", 7, 2, kOracle, "NUMBER 7 2"},
        {kMySQL, "double", 10, 2, kSQLServer, "float 0 0"},
        {kOracle, "FLOAT", 126, 0, kSQLServer, "float 0 0"},
        {kOracle, "FLOAT", 53, 0, kSQLServer, "float 53 0"},
        // The rest.
        {kOracle, "TIMESTAMP", 9, 0, kSQLServer, "datetime2 7 0"},
        {kSQLServer, "datetime2", 7, 0, kMariaDB, "datetime 6 0"},
        {kSQLServer, "time", 3, 0, kMySQL, "time 3 0"},
        {kPostgreSQL, "uuid", 0, 0, kSQLite, "TEXT 36 0"},
        {kSQLite, "varchar(20)", 0, 0, kMySQL, "longtext 0 0"},
        {kSQLite, "FLOATING POINT", 0, 0, kMySQL, "int 0 0"},
        {kSQLite, nullptr, 0, 0, kPostgreSQL, "bytea 0 0"},
        {kMySQL, "point", 0, 0, kPostgreSQL, "varchar 255 0"},
        {kMySQL, nullptr, 0, 0, kPostgreSQL, "varchar 255 0"},
        {kMySQL, "int", 11, 0, kUnknownDatabase, "int 11 0"},
    };
    for (const auto& test : cases) {
        column->setType(test.type);
        column->setLength(test.length);
        column->setDecimal(test.decimal);
        column->setCharset(test.charset);
        const std::string before = typeText();
        ASSERT_EQ(column->cmdConvertModelFieldToDatabaseType(test.from, test.to), PWStatusSuccess) << before;
        EXPECT_EQ(typeText(), test.expected) << before;
        // One undo must take back the type, length and decimal together.
        model->undo();
        EXPECT_EQ(typeText(), before);
    }
}

TEST_F(ColumnType, LosesWhatBelongedToTheFormerDatabase) {
    column->setType("int");
    column->setUnsigned(true);
    column->setCollation("C");
    column->setCharset("utf8");
    column->setObjSchema("types");
    column->setObjType("amount");

    column->cmdConvertModelFieldToDatabaseType(kPostgreSQL, kMariaDB);
    // MariaDB has unsigned integers, so the flag stays. PostgreSQL has none, so the way back
    // clears it.
    EXPECT_TRUE(column->getUnsigned());
    EXPECT_STREQ(column->getCollation(), "");
    EXPECT_STREQ(column->getCharset(), "utf8");
    // The joined text is empty just when both parts are.
    EXPECT_EQ(column->getObjSchema() + column->getObjType(), "");

    column->cmdConvertModelFieldToDatabaseType(kMariaDB, kPostgreSQL);
    EXPECT_FALSE(column->getUnsigned());
    EXPECT_STREQ(column->getType(), "int4");

    column->convertFromQorFieldTypeStruct(kPostgreSQL, {.code = PWNeutralTypeBigInt, .isUnsigned = true});
    // An unsigned 64-bit integer goes up to 18446744073709551615. Those twenty digits are too many
    // for int8, hence the numeric.
    EXPECT_EQ(typeText(), "numeric 20 0");
}

TEST_F(ColumnType, WithoutAnEquivalentFailsAndChangesNothing) {
    // The error message is built from this format, with the column's name, c, in place of %s.
    model->registerLocalizedFormatFunction([](const char*) { return "cannot convert %s"; });
    column->setCollation("C");
    EXPECT_EQ(column->cmdConvertModelFieldToDatabaseType(kUnknownDatabase, kMySQL), PWStatusModelFieldConversionError);
    EXPECT_STREQ(model->getLastStatusMessage(), "cannot convert c");
    EXPECT_EQ(model->cmdConvertTableFieldsToDatabaseType({table}, kUnknownDatabase, kMySQL),
              PWStatusModelFieldConversionError);
    // A conversion that went through would have cleared the collation, as the test before shows.
    EXPECT_STREQ(column->getCollation(), "C");
    EXPECT_EQ(model->getUndoCount(), 0);
}

}  // namespace
}  // namespace plotweave::test
