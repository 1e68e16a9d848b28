// Column statements on the real servers.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "columnsql/Columns.h"
#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWIdentifier.h"
#include "support/Server.h"

using namespace plotweave;
using namespace plotweave::test;

namespace {

const Column kInt("int");
// Holds both SQL quotes, a backtick, a backslash, a comment end and a non-ASCII letter. It serves
// as a column name and as comment text, so a quoting slip in either place breaks the script or
// alters what is read back.
const char* const kHostile = "é'; \"`\\ */ DROP TABLE t; --";

/// A table "t" of a column "id" and one more.
struct Subject : Table {
    // "id" goes in first, so the column under test is second: MariaDB places it AFTER `id`, and a
    // generated column has another column to compute from.
    Subject(DatabaseType type, const Column& description, const std::string& name = "c") : Table(type) {
        add("id", kInt);
        column = add(name, description);
    }

    /// Replaces the server's table.
    testing::AssertionResult createIn(Database& database) const {
        // The buffer is set to write constraints inside CREATE TABLE and not as statements of
        // their own. The DROP in front lets one database serve many subjects in a row; without it
        // the second CREATE TABLE t would fail.
        PWSQL sql = buffer();
        sql.standaloneConstraints = false;
        sql.inCreateTable = true;
        table->getCreateSQL(sql);
        return database.run("DROP TABLE IF EXISTS t;\n" + sql.getAllSQLs(model->getDatabaseType()));
    }

    Field* column;
};

testing::AssertionResult run(Database& database, const PWSQL& sql, DatabaseType type) {
    return database.run(sql.getAllSQLs(type));
}

// `value` is SQL source pasted into an INSERT, so a string brings its own quotes and DEFAULT is
// allowed; `kept` is the plain text that a SELECT returns afterwards. For text to int[] they are
// '7' and {7}.
struct Change {
    Column from;
    Column to;
    std::string value;
    std::string kept;
};

/// Each change must leave what creating the wanted table would, and the value.
void expectChanges(DatabaseType type, std::initializer_list<Change> changes, const char* setup = "SELECT 1") {
    // `altered` goes from the old definition through the ALTER, while `fresh` gets the wanted
    // table at once and supplies the expected catalogue. Setup runs in both, because a type that a
    // column names must exist before its table is made.
    Database altered(type);
    Database fresh(type);
    ASSERT_TRUE(altered.run(setup));
    ASSERT_TRUE(fresh.run(setup));
    for (const Change& change : changes) {
        const Subject existing(type, change.from);
        const Subject wanted(type, change.to);
        PWSQL sql = existing.buffer();
        existing.column->getAlterSQL(sql, wanted.column);
        SCOPED_TRACE(definition(existing.column, existing.buffer()) + ": " + sql.getAllSQLs(type));
        // An empty buffer would mean that the comparison saw no difference. ASSERT leaves the
        // function, so the changes after a failed one are not tried, whereas the EXPECTs at the
        // end report together.
        ASSERT_FALSE(sql.empty());
        ASSERT_TRUE(existing.createIn(altered));
        ASSERT_TRUE(wanted.createIn(fresh));
        ASSERT_TRUE(altered.run("INSERT INTO t VALUES (1, " + change.value + ")"));
        EXPECT_TRUE(run(altered, sql, type));
        EXPECT_EQ(altered.catalogue(), fresh.catalogue());
        EXPECT_EQ(altered.column("SELECT c FROM t"), Row{change.kept});
    }
}

// SQL NULL arrives as the word NULL, on which std::stoi would throw.
int numberOr(const std::string& text, int missing) {
    return text == "NULL" ? missing : std::stoi(text);
}

/// The column "c" as a host would read it from the catalogue.
Column reportedByPostgreSQL(Database& database) {
    // COALESCE picks the one size that applies: the length of a string, else the fractional digits
    // of a time, else the numeric precision. So varchar(9) gives 9, and numeric(6,2) gives 6 with
    // a scale of 2.
    const Row row =
        database
            .query(
                "SELECT udt_name, COALESCE(character_maximum_length, datetime_precision, numeric_precision),"
                " numeric_scale, is_nullable, column_default, COALESCE(collation_name, 'default'), data_type"
                " FROM information_schema.columns WHERE table_name = 't' AND column_name = 'c'")
            .at(0);
    // The internal name bpchar is replaced by the SQL name in data_type; other types keep
    // udt_name, such as int4. A size or scale that the server does not report becomes 0.
    Column column(row[0] == "bpchar" ? row[6] : row[0], numberOr(row[1], 0), numberOr(row[2], 0));
    if (row[3] == "NO") column = column.notNull();
    if (row[4] != "NULL") column = column.byDefault(row[4]);
    return column.collate(row[5]);
}

Column reportedByMariaDB(Database& database) {
    // column_type holds what data_type leaves out: width or precision, scale, and the words
    // unsigned and zerofill. The filter on DATABASE() keeps out columns named "c" in other
    // schemas.
    const Row row = database
                        .query(
                            "SELECT data_type, column_type, is_nullable, column_default, character_set_name,"
                            " collation_name FROM information_schema.columns"
                            " WHERE table_schema = DATABASE() AND column_name = 'c'")
                        .at(0);
    // Reads the number behind the first such mark, or 0 if there is none. For decimal(6,2), '('
    // gives 6, as std::stoi stops at the comma, and ',' gives 2. What follows the mark must start
    // with a number, or std::stoi throws.
    const auto numberAfter = [&type = row[1]](char mark) {
        const std::size_t position = type.find(mark);
        return position == std::string::npos ? 0 : std::stoi(type.substr(position + 1));
    };
    Column column(row[0], numberAfter('('), numberAfter(','));
    if (pwContainStringCS(row[1], "unsigned")) column = column.with(&Field::setUnsigned);
    if (pwContainStringCS(row[1], "zerofill")) column = column.with(&Field::setZeroFill);
    if (row[3] != "NULL") column = column.byDefault(row[3]);
    if (row[2] == "NO") column = column.notNull();
    // A nullable column without a default of its own defaults to NULL, so the model says so. A NOT
    // NULL column has no such fallback and is left without one.
    if (row[2] == "YES" && row[3] == "NULL") column = column.byDefault(DefaultNull);
    return row[4] == "NULL" ? column : column.charset(row[4]).collate(row[5]);
}

struct Spelling {
    Column modelled;
    Column changed;
    std::string statement;  ///< What the change, and nothing else, takes.
};

void expectSpellings(DatabaseType type, Column (*reported)(Database&), std::initializer_list<Spelling> spellings) {
    Database database(type);
    PWTableNameMap charsets;
    PWTableNameMap collations;
    // The catalogue names a character set and collation even for a column declared without them.
    // These maps tell the comparison what such a column inherits from its table; without them
    // plain text columns would seem to differ. For PostgreSQL they stay empty.
    if (type == DatabaseTypeMariaDB) {
        charsets[{"", "t"}] = database.column("SELECT @@character_set_database").at(0);
        collations[{"", "t"}] = database.column("SELECT @@collation_database").at(0);
    }
    for (const Spelling& spelling : spellings) {
        const Subject modelled(type, spelling.modelled);
        ASSERT_TRUE(modelled.createIn(database));
        const Subject existing(type, reported(database));
        PWSQL sql = existing.buffer();
        sql.columnCharsetDefaults = &charsets;
        sql.columnCollationDefaults = &collations;
        SCOPED_TRACE(definition(modelled.column, sql) + " is reported as " + definition(existing.column, sql));
        EXPECT_EQ(alteration(existing.column, modelled.column, sql), Texts{});
        const std::string head =
            type == DatabaseTypeMariaDB ? "ALTER TABLE `t` MODIFY COLUMN `c` " : R"(ALTER TABLE "t" ALTER COLUMN "c" )";
        // This second comparison shows that the first did not pass by being too lenient. The
        // temporary Subject lives until the end of the full expression, so its column pointer
        // stays valid during the comparison.
        EXPECT_EQ(alteration(existing.column, Subject(type, spelling.changed).column, sql),
                  Texts{head + spelling.statement});
    }
}

class ColumnOnServer : public testing::TestWithParam<DatabaseType> {};

}  // namespace

TEST_P(ColumnOnServer, IsAddedAndDroppedUnderAnyName) {
    const DatabaseType type = GetParam();
    const Subject before(type, kInt);
    Subject after(type, kInt);
    // Added last, so it is the third column, which the comment queries below rely on through their
    // 3. The row inserted before it exists can satisfy NOT NULL only if the server fills in the
    // default, x.
    Field* column = after.add(kHostile, Column("varchar", 9).notNull().byDefault("'x'").comment(kHostile));
    Database database(type);
    ASSERT_TRUE(before.createIn(database));
    ASSERT_TRUE(database.run("INSERT INTO t VALUES (1, 2)"));
    const auto original = database.catalogue();

    PWSQL sql = after.buffer();
    column->getCreateSQL(sql);
    ASSERT_TRUE(run(database, sql, type));
    EXPECT_EQ(database.query("SELECT id, c, " + pwFormatIdent(type, kHostile) + " FROM t"), (Rows{{"1", "2", "x"}}));
    if (type != DatabaseTypeSQLite) {
        const char* comments = type == DatabaseTypePostgreSQL
                                   ? "SELECT col_description('t'::regclass, 3)"
                                   : "SELECT column_comment FROM information_schema.columns"
                                     " WHERE table_schema = DATABASE() AND ordinal_position = 3";
        EXPECT_EQ(database.column(comments), Row{kHostile});
    }
    Database fresh(type);
    ASSERT_TRUE(after.createIn(fresh));
    EXPECT_EQ(database.catalogue(), fresh.catalogue());

    // Without clearing, the ADD would run again before the DROP and fail on the existing column.
    sql.clearSQLs();
    column->getDropSQL(sql);
    ASSERT_TRUE(run(database, sql, type));
    EXPECT_EQ(database.catalogue(), original);
    EXPECT_EQ(database.query("SELECT * FROM t"), (Rows{{"1", "2"}}));
}

INSTANTIATE_TEST_SUITE_P(Each, ColumnOnServer, testing::ValuesIn(kServerTypes),
                         [](const auto& info) { return databaseName(info.param); });

TEST(ColumnOnPostgreSQL, ReachesTheWantedDefinitionWithItsValue) {
    const Column text("text");
    // The setup script at the end makes the types that the last rows name. Some values come back
    // in the server's own form: 7 as numeric(6,2) reads 7.00, and an array of a}b quotes its
    // element because of the brace. A precision of -1 stands for none given.
    expectChanges(DatabaseTypePostgreSQL,
                  {
                      {text, Column("char", 5), "'abcde'", "abcde"},
                      {text, Column("bit", 4), "'1010'", "1010"},
                      // A scalar becomes an array of itself, whatever it looks like.
                      {text, kInt.array(), "'7'", "{7}"},
                      {text, text.array(), "'a}b'", R"({"a}b"})"},
                      {text, text.array(2), "NULL", "NULL"},
                      {text.array(), Column("character", 2).array().collate("C"), "'{ab}'", "{ab}"},
                      {text, Column("char varying", 7).collate("POSIX").notNull().byDefault("'a'"), "'abc'", "abc"},
                      {kInt.notNull().byDefault("1"), Column("numeric", 6, 2).comment(kHostile), "7", "7.00"},
                      {text.byDefault("'a'"), text.byDefault(DefaultEmptyString), "'b'", "b"},
                      // An old default that the new type cannot take goes before the type changes.
                      {Column("varchar", 9).byDefault("'x'"), kInt.byDefault("0"), "'5'", "5"},
                      {Column("varchar", 9).byDefault("'x'"), kInt.notNull(), "'5'", "5"},
                      {Column("varchar", 9).byDefault("'5'"), kInt.byDefault("'5'"), "'3'", "3"},
                      {text.byDefault("'x'"), Column("bigserial"), "'5'", "5"},
                      {Column("timestamp", -1), Column("timestamp without time zone", 1), "'2001-02-03 04:05:06.7'",
                       "2001-02-03 04:05:06.7"},
                      {text, Column("(type)").named("public", "mood"), "'sad'", "sad"},
                      {Column("(domain)").named("public", "code"),
                       Column("(domain)").named("public", "word").collate("C"), "'x'", "x"},
                  },
                  "CREATE TYPE mood AS ENUM ('sad'); CREATE DOMAIN code AS text; CREATE DOMAIN word AS varchar(9)");
}

// PostgreSQL cuts a string silently in an explicit cast to varchar(2), but raises an error when
// storing it in such a column would lose characters. The USING clause for varchar therefore casts
// without the length. With abcde against a length of 2, the statement must fail and leave the
// value whole.
TEST(ColumnOnPostgreSQL, AValueThatDoesNotFitIsRefusedRatherThanCut) {
    Database database(DatabaseTypePostgreSQL);
    const Subject existing(DatabaseTypePostgreSQL, Column("text"));
    ASSERT_TRUE(existing.createIn(database));
    ASSERT_TRUE(database.run("INSERT INTO t VALUES (1, 'abcde')"));
    for (const char* type : {"char", "varchar"}) {
        const Subject wanted(DatabaseTypePostgreSQL, Column(type, 2));
        EXPECT_FALSE(database.run(alteration(existing.column, wanted.column, existing.buffer()).at(0)));
    }
    EXPECT_EQ(database.column("SELECT c FROM t"), Row{"abcde"});
}

TEST(ColumnOnPostgreSQL, AnIntegerThatBecomesSerialCountsOnFromItsValues) {
    const DatabaseType type = DatabaseTypePostgreSQL;
    for (const auto& [from, to] : {std::pair{"int2", "serial"}, {"int4", "bigserial"}, {"int8", "smallserial"}}) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        const Subject existing(type, Column(from));
        const Subject wanted(type, Column(to));
        Database database(type);
        ASSERT_TRUE(existing.createIn(database));
        // The sequence has to go on at 6, one above the maximum of 5 and -3. Left at its start it
        // would hand out 1.
        ASSERT_TRUE(database.run("INSERT INTO t VALUES (1, 5), (2, -3)"));
        PWSQL sql = existing.buffer();
        existing.column->getAlterSQL(sql, wanted.column);
        ASSERT_TRUE(run(database, sql, type));

        Database fresh(type);
        ASSERT_TRUE(wanted.createIn(fresh));
        EXPECT_EQ(database.catalogue(), fresh.catalogue());
        // Reads pg_sequence without a condition, so a surplus sequence would show as an extra row.
        // pg_get_serial_sequence finds a sequence by its ownership link to the column; a default
        // that calls nextval is not enough.
        const char* sequence =
            "SELECT pg_get_serial_sequence('t', 'c')::regclass::text, seqtypid::regtype::text"
            " FROM pg_sequence";
        EXPECT_EQ(database.query(sequence), fresh.query(sequence));
        ASSERT_TRUE(database.run("INSERT INTO t (id) VALUES (3)"));
        EXPECT_EQ(database.column("SELECT c FROM t ORDER BY id"), (Row{"5", "-3", "6"}));
        // The catalogue shows a plain integer with a nextval default and NOT NULL, which must
        // compare equal to the serial in the design.
        EXPECT_EQ(alteration(Subject(type, reportedByPostgreSQL(database)).column, wanted.column, existing.buffer()),
                  Texts{});
    }
    // The comparison leaves out a serial column's default and NOT NULL, so the same width is no change.
    EXPECT_EQ(
        alteration(Subject(type, Column("int4")).column, Subject(type, Column("serial")).column, Table(type).buffer()),
        Texts{});
}

TEST(ColumnOnPostgreSQL, TheServersSpellingIsNoDifference) {
    const Column varchar("character varying", 9);
    const Column text("text");
    const Column flag("boolean");
    // The server adds a cast to defaults, as in 'abc'::character varying, and uses its own type
    // names. Both must compare as equal, while another letter case inside the literal must not. A
    // float is stored by precision range: 10 lies in 1 to 24 and comes back as float4, while 40
    // lies in 25 to 53 and means float8.
    expectSpellings(
        DatabaseTypePostgreSQL, reportedByPostgreSQL,
        {
            {varchar.byDefault("'abc'"), varchar.byDefault("'ABC'"), "SET DEFAULT 'ABC'"},
            {varchar.byDefault(DefaultNull), varchar.byDefault(DefaultEmptyString), "SET DEFAULT ''"},
            {varchar.byDefault(DefaultEmptyString), varchar, "DROP DEFAULT"},
            {varchar, Column("varchar", 8), R"(TYPE varchar(8) USING "c"::varchar)"},
            {Column("char").byDefault("'n'"), Column("char").byDefault("'N'"), "SET DEFAULT 'N'"},
            {text.byDefault("'a'"), text.byDefault("'b'"), "SET DEFAULT 'b'"},
            {text.byDefault(DefaultEmptyString), text.byDefault(DefaultNull), "SET DEFAULT NULL"},
            {text, text.collate("C"), R"(TYPE text COLLATE "C" USING "c"::text)"},
            {Column("integer").byDefault(DefaultNull), Column("integer").notNull(), "SET NOT NULL"},
            {Column("serial"), Column("bigserial"), R"(TYPE int8 USING "c"::int8)"},
            {flag.byDefault("'yes'"), flag.byDefault("'no'"), "SET DEFAULT 'no'"},
            {Column("float", 10), Column("float", 40), R"(TYPE float(40) USING "c"::float)"},
            {Column("decimal", 6, 2), Column("decimal", 6, 3), R"(TYPE decimal(6,3) USING "c"::decimal)"},
            {Column("bit").byDefault("B'1'"), Column("bit").byDefault("B'0'"), "SET DEFAULT B'0'"},
            {Column("timestamp with time zone", -1), Column("timestamptz", 3),
             R"(TYPE timestamptz(3) USING "c"::timestamptz)"},
            {Column("date").byDefault("'2001-02-03'"), Column("date").byDefault("now()"), "SET DEFAULT now()"},
        });
}

TEST(ColumnOnMariaDB, ReachesTheWantedDefinitionWithItsValue) {
    const Column stamp("datetime", 3);
    // Generated rows compute id + 1 unless they name another expression, so id 1 gives 2, and
    // after the change to id + 5 it gives 6. A generated column accepts no value, hence DEFAULT.
    // For the blob, y must outlive the default that produced it.
    expectChanges(DatabaseTypeMariaDB,
                  {
                      {stamp, stamp.notNull().byDefault("CURRENT_TIMESTAMP").with(&Field::setOnUpdateTimestamp),
                       "'2001-02-03 04:05:06.789'", "2001-02-03 04:05:06.789"},
                      {Column("time", 2), Column("time", 4).comment(kHostile), "'04:05:06.78'", "04:05:06.7800"},
                      {kInt.byDefault("1"), Column("dec", 6, 2).with(&Field::setUnsigned), "7", "7.00"},
                      {Column("char", 3), Column("varchar", 9).collate("utf8mb4_bin"), "'abc'", "abc"},
                      {Column("char", 3), Column("enum").with(&Field::setEnumValue, "'x','abc'").charset("ascii"),
                       "'abc'", "abc"},
                      {kInt, kInt.generated("STORED"), "2", "2"},
                      {kInt.generated("STORED"), kInt.generated("PERSISTENT", "id + 5"), "DEFAULT", "6"},
                      {Column("text"), Column("text").byDefault("'x'"), "'abc'", "abc"},
                      {Column("blob").byDefault("'y'"), Column("blob"), "DEFAULT", "y"},
                  });
}

TEST(ColumnOnMariaDB, TheServersSpellingIsNoDifference) {
    const Column text("varchar", 9);
    const Column bits("bit", 8);
    // MODIFY replaces the whole definition, so a statement repeats type, nullability and position
    // even if one attribute differs. The server respells several rows: boolean comes back as
    // tinyint(1), numeric as decimal(10,0), real as double.
    expectSpellings(
        DatabaseTypeMariaDB, reportedByMariaDB,
        {
            {Column("integer"), Column("integer", 5), "integer(5) NULL AFTER `id`"},
            {Column("bigint").notNull(), Column("bigint"), "bigint NULL AFTER `id`"},
            {Column("boolean"), Column("smallint"), "smallint NULL AFTER `id`"},
            {Column("numeric"), Column("numeric", 10, 2), "numeric(10,2) NULL AFTER `id`"},
            {Column("real"), Column("real").with(&Field::setUnsigned), "real UNSIGNED NULL AFTER `id`"},
            {bits.byDefault("5"), bits.byDefault("0x06"), "bit(8) NULL DEFAULT 0x06 AFTER `id`"},
            {Column("year"), Column("year").byDefault("2000"), "year NULL DEFAULT 2000 AFTER `id`"},
            {Column("datetime", 3), Column("datetime"), "datetime NULL AFTER `id`"},
            {text.byDefault("'a'"), text.byDefault("'A'"), "varchar(9) NULL DEFAULT 'A' AFTER `id`"},
            {text, text.collate("ascii_bin"), "varchar(9) COLLATE ascii_bin NULL AFTER `id`"},
            {Column("text").byDefault("'a'"), Column("text").byDefault("'b'"), "text NULL DEFAULT 'b' AFTER `id`"},
            {Column("tinyblob").byDefault("'a'"), Column("tinyblob"), "tinyblob NULL AFTER `id`"},
        });
}

TEST(ColumnOnMariaDB, WhatTheServerFillsInConverges) {
    const DatabaseType type = DatabaseTypeMariaDB;
    const auto unsignedColumn = [](const char* type) { return Column(type).with(&Field::setUnsigned); };
    const Column text("varchar", 9);
    // In these cases the server completes or respells what the design asks for in `to`. An int
    // without a width, for example, is reported with width 11, but with 10 once it is unsigned.
    const struct {
        Column from;
        Column to;
        const char* reached;  ///< As the server reports the column.
    } cases[] = {
        {kInt, unsignedColumn("tinyint"), "tinyint(3) unsigned"},
        {kInt, unsignedColumn("smallint"), "smallint(5) unsigned"},
        {kInt, unsignedColumn("mediumint"), "mediumint(8) unsigned"},
        {kInt, unsignedColumn("int"), "int(10) unsigned"},
        {kInt, unsignedColumn("bigint"), "bigint(20) unsigned"},
        {Column("int", 3), kInt, "int(11)"},
        {text, Column("char"), "char(1) utf8mb4_general_ci"},
        {text, Column("binary"), "binary(1)"},
        // As a column converted from PostgreSQL has it: no precision.
        {kInt, Column("datetime", -1), "datetime"},
        {kInt, Column("char", -1), "char(1) utf8mb4_general_ci"},
        {kInt, Column("decimal", 10, -1), "decimal(10,0)"},
        {kInt, Column("double", 0, -1), "double"},
        {kInt, Column("int").with(&Field::setZeroFill), "int(10) unsigned zerofill"},
        {kInt, Column("decimal", 5, 2).with(&Field::setZeroFill), "decimal(5,2) unsigned zerofill"},
        // The table's character set is utf8mb4.
        {text, text.charset("latin1"), "varchar(9) latin1_swedish_ci"},
        {text.charset("latin1").collate("latin1_bin"), text.charset("latin1"), "varchar(9) latin1_swedish_ci"},
        {text, text.collate("latin1_bin"), "varchar(9) latin1_bin"},
        // utf8 is utf8mb3, and a collation that names no character set is of the column's, or else of the table's.
        {text, text.charset("utf8"), "varchar(9) utf8mb3_general_ci"},
        {text, text.charset("utf8").collate("utf8_bin"), "varchar(9) utf8mb3_bin"},
        {text, text.collate("utf8_unicode_ci"), "varchar(9) utf8mb3_unicode_ci"},
        {text, text.collate("uca1400_ai_ci"), "varchar(9) utf8mb4_uca1400_ai_ci"},
        {text, text.charset("utf8").collate("uca1400_as_cs"), "varchar(9) utf8mb3_uca1400_as_cs"},
        {text, text.charset("ucs2").collate("uca1400_ai_ci"), "varchar(9) ucs2_uca1400_ai_ci"},
    };
    Database database(type);
    PWTableNameMap charsets;
    PWTableNameMap collations;
    charsets[{"", "t"}] = database.column("SELECT @@character_set_database").at(0);
    collations[{"", "t"}] = database.column("SELECT @@collation_database").at(0);
    // Reads the catalogue anew on each call, so the same design can be compared with the column
    // before and after the statement. The buffer gets the server's real version, on which the
    // comparison's rules depend.
    const auto compared = [&](const Column& wanted) {
        const Subject existing(type, reportedByMariaDB(database));
        PWSQL sql = existing.buffer(database.version());
        sql.columnCharsetDefaults = &charsets;
        sql.columnCollationDefaults = &collations;
        return alteration(existing.column, Subject(type, wanted).column, sql);
    };
    for (const auto& c : cases) {
        const Subject wanted(type, c.to);
        SCOPED_TRACE(definition(wanted.column, wanted.buffer()));
        ASSERT_TRUE(Subject(type, c.from).createIn(database));
        const Texts first = compared(c.to);
        // After this one statement has run, nothing may be left to change; otherwise each later
        // comparison would write an ALTER again.
        ASSERT_EQ(first.size(), 1U);
        ASSERT_TRUE(database.run(first.front()));
        EXPECT_EQ(compared(c.to), Texts{}) << "after " << first.front();
        // CONCAT_WS skips NULL, so a column without a collation yields its type alone, as in
        // binary(1).
        EXPECT_EQ(database.column("SELECT CONCAT_WS(' ', column_type, collation_name) FROM information_schema.columns"
                                  " WHERE table_schema = DATABASE() AND column_name = 'c'"),
                  Row{c.reached});

        // Made from the design, the column is the same.
        Database fresh(type);
        ASSERT_TRUE(wanted.createIn(fresh));
        EXPECT_EQ(database.catalogue(), fresh.catalogue());
    }
}

TEST(ColumnOnMariaDB, EveryOrderIsReached) {
    Database database(DatabaseTypeMariaDB);
    // Must start sorted: std::next_permutation returns false after the last order, so starting
    // from the first visits all 24.
    Row order = {"a", "b", "c", "n"};
    do {
        // The design says b where the server has B, so the search for a counterpart must ignore
        // case, or b would be added as new. The column gone is missing from the design and stays
        // in the table, where the placing of the others has to cope with it.
        ASSERT_TRUE(database.run("CREATE OR REPLACE TABLE t (a int, gone int, B int, c int) ENGINE = MEMORY"));
        Table existing(DatabaseTypeMariaDB);
        Table wanted(DatabaseTypeMariaDB);
        for (const char* name : {"a", "gone", "B", "c"}) existing.add(name, kInt);
        for (const std::string& name : order) wanted.add(name, kInt);

        PWSQL sql = existing.buffer();
        // Goes through the design from left to right, so a column's predecessor is in place by the
        // time the column is put after it.
        for (Field* column : *wanted.table->getFields()) {
            if (Field* counterpart = existing.table->modelFieldWithName(column->getName())) {
                counterpart->getAlterSQL(sql, column);
            } else {
                // A new column is placed by the temporary order of its own table.
                *wanted.table->getTempOrderedFields() = *existing.table->getTempOrderedFields();
                // Works on the order copied in above; copying it back afterwards lets later
                // columns see the place of the new one.
                column->getCreateSQL(sql);
                *existing.table->getTempOrderedFields() = *wanted.table->getTempOrderedFields();
            }
            // Each column's statements run before the next column is compared, and clearing the
            // buffer keeps them from running twice.
            for (const std::string& statement : entries(sql)) ASSERT_TRUE(database.run(statement));
            sql.clearSQLs();
        }
        EXPECT_EQ(database.column("SELECT LOWER(column_name) FROM information_schema.columns WHERE table_schema = "
                                  "DATABASE() AND column_name <> 'gone' ORDER BY ordinal_position"),
                  order);
    } while (std::next_permutation(order.begin(), order.end()));
}
