/*
 * Checks the text of single column definitions, dialect by dialect and often on both sides of a
 * server version where the text changes. Most tests hand rows of column, expected text and version
 * to expectDefinitions, which compares the whole string, so the order of clauses, the spacing and
 * the clauses left out are all covered. A few tests call definition or getSQL themselves, where a
 * row is not enough: when one column is written under several buffer settings, or when the remarks
 * left in the buffer's lists matter.
 */
#include <gtest/gtest.h>

#include "columnsql/Columns.h"
#include "plotweave/dialect/PWIdentifier.h"

using namespace plotweave;
using namespace plotweave::test;

namespace {

// The expected text starts after the quoted column name and its space, which expectDefinitions
// puts in front.
struct Case {
    Column column;
    std::string expected;
    int version = 0;
};

void expectDefinitions(DatabaseType type, std::initializer_list<Case> cases,
                       const std::function<void(PWSQL&)>& setOptions = nullptr) {
    for (const Case& c : cases) {
        // A new table for each row keeps what a step does to the table, such as setting its type,
        // its identity seed or a second key column, out of the next row.
        Table table(type);
        PWSQL sql = table.buffer(c.version);
        // Runs after the buffer has its version, edition and schema, so the options can override
        // any of them.
        if (setOptions) setOptions(sql);
        EXPECT_EQ(definition(table.add("c", c.column), sql), pwFormatIdent(type, "c") + " " + c.expected)
            << "at version " << sql.databaseVersion;
    }
}

// The digits travel as the column's length: stamped("DateTime", 3) is expected as DateTime(3)
// where the server version takes fractional seconds.
Column stamped(const char* type, int digits = 0) {
    return Column(type, digits).with(&Field::setOnUpdateTimestamp);
}

// The last step changes the table, not the column, because both clauses depend on the table's
// type. A column with the same COLUMN_FORMAT in a table that is not ndb is expected as plain int
// NULL.
Column inCluster() {
    return Column("int")
        .with(&Field::setColumnFormat, "FIXED")
        .with(&Field::setStorage, "DISK")
        .with([](Field& column) { column.getModelTable()->setTableType("ndb"); });
}

}  // namespace

// Clauses that do not fit the column are expected to disappear: AUTO_INCREMENT drops the default
// 1, varchar drops UNSIGNED and AUTO_INCREMENT, NOT NULL drops DEFAULT NULL, and text drops its
// default. A scale of -1 is unset while 0 is written, so decimal with 10 and -1 gives decimal(10),
// but fixed with 10 and 0 gives fixed(10,0). An empty default text writes no clause, whereas
// DefaultEmptyString writes DEFAULT ''.
TEST(ColumnDefinition, MySQL) {
    // The NOT NULL set here must not appear once the column is generated. Without
    // setGeneratedAlways the clause begins with a plain AS, as in the PERSISTENT row.
    const Column generated = Column("int").notNull().with(&Field::setGeneratedAlways);
    // MySQL requires the precision of CURRENT_TIMESTAMP to match the column's, so the 3 has to
    // appear in the type, the default and ON UPDATE alike.
    const Column now = stamped("DateTime", 3).with(&Field::setDefault, "current_timestamp");
    // Versions such as 5.6.99 and 5.7 sit on either side of a boundary. The column named now gains
    // its digits at 5.6.4 and ON UPDATE only at 5.6.5, while a timestamp has ON UPDATE from 4.1. A
    // collation that is already one quoted name is kept as it is; a text that merely starts with a
    // quoted name is quoted as a whole, with its backquotes doubled.
    expectDefinitions(
        DatabaseTypeMySQL,
        {
            {Column("int", 11).with(&Field::setUnsigned).notNull().autoInc().byDefault("1").comment("it's a\\b"),
             "int(11) UNSIGNED NOT NULL AUTO_INCREMENT COMMENT 'it''s a\\\\b'"},
            {Column("int").charset("utf8").byDefault(DefaultNull), "int NULL DEFAULT NULL"},
            // A size that the design does not set is the server's to choose, or to ask for.
            {Column("varchar").notNull().autoInc().with(&Field::setUnsigned), "varchar NOT NULL"},
            {Column("char"), "char NULL"},
            {Column("BINARY", -1), "BINARY NULL"},
            {Column("varbinary", 16), "varbinary(16) NULL"},
            {Column("decimal", 10, -1).notNull().byDefault(DefaultNull), "decimal(10) NOT NULL"},
            {Column("fixed", 10).with(&Field::setZeroFill).byDefault(""), "fixed(10,0) ZEROFILL NULL"},
            {Column("double precision", 8, 2).with(&Field::setUnsigned), "double precision(8,2) UNSIGNED NULL"},
            {Column("enum"), "enum NULL"},
            {Column("set").with(&Field::setEnumValue, "'a','b'").collate("x").byDefault(DefaultEmptyString),
             "set('a','b') COLLATE x NULL DEFAULT ''"},
            {Column("text").with(&Field::setBinary).charset("utf8").collate("`a b`").byDefault("'x'"),
             "text BINARY CHARACTER SET utf8 COLLATE `a b` NULL"},
            {Column("char", 1).charset("a; --").collate("`a`, DROP `b`"),
             "char(1) CHARACTER SET `a; --` COLLATE ```a``, DROP ``b``` NULL"},
            {now, "DateTime NULL DEFAULT CURRENT_TIMESTAMP", version(5, 6, 3)},
            {now, "DateTime(3) NULL DEFAULT CURRENT_TIMESTAMP(3)", version(5, 6, 4)},
            {now, "DateTime(3) NULL DEFAULT CURRENT_TIMESTAMP(3) ON UPDATE CURRENT_TIMESTAMP(3)", version(5, 6, 5)},
            {stamped("timestamp"), "timestamp NULL", version(4, 0, 99)},
            {stamped("timestamp", 14), "timestamp NULL ON UPDATE CURRENT_TIMESTAMP", version(4, 1)},
            {stamped("time", 7), "time NULL"},
            {inCluster(), "int NULL", version(5, 0, 99)},
            {inCluster(), "int NULL STORAGE DISK", version(5, 6, 99)},
            {inCluster(), "int NULL COLUMN_FORMAT FIXED", version(5, 7)},
            {Column("int").with(&Field::setColumnFormat, "FIXED"), "int NULL"},
            {generated.generated("virtual"), "int", version(5, 6, 99)},
            {generated.generated("virtual"), "int GENERATED ALWAYS AS (id + 1) VIRTUAL", version(5, 7)},
            {Column("char", 2).charset("utf8").collate("x").generated("PERSISTENT"),
             "char(2) CHARACTER SET utf8 AS (id + 1) STORED"},
        });
}

// The limits differ from MySQL's: a datetime has ON UPDATE already at 5.2.99 and its digits from
// 5.3, and text and longblob take a default from 10.2.1. STORED is written as PERSISTENT, the
// reverse of the MySQL row that turns PERSISTENT into STORED. The cluster clauses are left out
// even for an ndb table.
TEST(ColumnDefinition, MariaDB) {
    expectDefinitions(
        DatabaseTypeMariaDB,
        {
            {stamped("datetime", 6), "datetime NULL ON UPDATE CURRENT_TIMESTAMP", version(5, 2, 99)},
            {stamped("datetime", 6), "datetime(6) NULL ON UPDATE CURRENT_TIMESTAMP(6)", version(5, 3)},
            {inCluster(), "int NULL"},
            {Column("int").generated("STORED"), "int", version(5, 1, 99)},
            {Column("int").generated("STORED"), "int AS (id + 1) PERSISTENT", version(5, 2)},
            {Column("text").byDefault("'x'"), "text NULL", version(10, 2)},
            {Column("text").byDefault("'x'"), "text NULL DEFAULT 'x'", version(10, 2, 1)},
            {Column("longblob").notNull().byDefault("'y'"), "longblob NOT NULL DEFAULT 'y'", version(10, 2, 1)},
        });
}

// A nullable column gets no NULL here, and DEFAULT NULL stays even beside NOT NULL. Each array
// dimension adds one pair of brackets, so 2 gives [][], but a domain drops its dimension and keeps
// its collation. At 8.2 the short type names are spelled out: timetz with 3 digits becomes time(3)
// with time zone. A bpchar without a length keeps its name, since char alone would mean char(1).
TEST(ColumnDefinition, PostgreSQL) {
    expectDefinitions(DatabaseTypePostgreSQL,
                      {
                          {Column("char varying", 20).array(2).collate("a\"b").notNull().byDefault(DefaultNull),
                           R"(char varying(20)[][] COLLATE "a""b" NOT NULL DEFAULT NULL)"},
                          {Column("varchar"), "varchar"},
                          {Column("int4", 10).collate("C"), "int4"},
                          {Column("text").collate("C"), "text", version(9, 0, 99)},
                          {Column("numeric", 10), "numeric(10)"},
                          {Column("numeric", 10, 2), "numeric(10,2)"},
                          {Column("timestamp"), "timestamp(0)"},
                          {Column("timestamp", -1), "timestamp"},
                          {Column("Time with time zone", 3), "Time (3) with time zone"},
                          {Column("timetz", 3), "timetz(3)", version(8, 3)},
                          {Column("timetz", 3), "time(3) with time zone", version(8, 2)},
                          {Column("varbit", 3), "bit varying(3)", version(8, 2)},
                          {Column("bpchar", 5), "char(5)", version(8, 2)},
                          {Column("bpchar"), "bpchar", version(8, 2)},
                          {Column("(type)").named("s", "mood").array(), R"("s"."mood"[])"},
                          {Column("(domain)").named("s", "code").array().collate("C"), R"("s"."code" COLLATE "C")"},
                      });
}

// DEFAULT comes before NOT NULL in this dialect. Length and scale become the two precisions of an
// interval, each left out at -1: 2 and -1 give INTERVAL DAY(2) TO SECOND, while -1 and 6 give
// INTERVAL DAY TO SECOND(6). A NUMBER of length 0 loses its scale as well. The object name
// replaces the type only for COMPLEX, so DATE ignores it.
TEST(ColumnDefinition, Oracle) {
    expectDefinitions(
        DatabaseTypeOracle,
        {
            {Column("VARCHAR2", 20).unit("BYTE").byDefault("0").notNull(), "VARCHAR2(20 BYTE) DEFAULT 0 NOT NULL",
             version(9)},
            {Column("VARCHAR2", 20).unit("BYTE"), "VARCHAR2(20) NULL", version(8, 1)},
            {Column("VARCHAR2"), "VARCHAR2 NULL"},
            {Column("varchar2").unit("CHAR"), "varchar2 NULL", version(9)},
            {Column("NVARCHAR2", -1), "NVARCHAR2 NULL"},
            {Column("NVARCHAR2", 5).unit("CHAR"), "NVARCHAR2(5) NULL"},
            {Column("CHAR", 10), "CHAR(10 ) NULL"},
            {Column("NCHAR"), "NCHAR NULL"},
            {Column("NUMBER", 10, -2), "NUMBER(10,-2) NULL"},
            {Column("NUMBER", 0, 2), "NUMBER NULL"},
            {Column("FLOAT", 53), "FLOAT NULL", version(10, 2)},
            {Column("FLOAT", 53), "FLOAT(53) NULL", version(11)},
            {Column("RAW"), "RAW NULL"},
            {Column("RAW", 16), "RAW(16) NULL"},
            {Column("timestamp", 6), "timestamp NULL", version(8, 1)},
            {Column("timestamp with local time zone"), "TIMESTAMP(0) WITH LOCAL TIME ZONE NULL", version(9)},
            {Column("TIMESTAMP WITH TIME ZONE", -1), "TIMESTAMP WITH TIME ZONE NULL"},
            {Column("INTERVAL DAY TO SECOND", 2, -1), "INTERVAL DAY(2) TO SECOND NULL"},
            {Column("INTERVAL DAY TO SECOND", -1, 6), "INTERVAL DAY TO SECOND(6) NULL"},
            {Column("INTERVAL YEAR TO MONTH"), "INTERVAL YEAR(0) TO MONTH NULL"},
            {Column("COMPLEX").named("S", "POINT"), R"("S"."POINT" NULL)"},
            {Column("DATE").named("S", "POINT"), "DATE NULL"},
        });
}

TEST(ColumnDefinition, SQLite) {
    // The key is written inside the definition only if the type is integer, the version is 3 and
    // no other column belongs to the key. The length 11 is then dropped, because SQLite accepts
    // AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY.
    const Column counter = Column("integer", 11).autoInc().key();
    // Makes the primary key span two columns. PRIMARY KEY in a column definition can name just
    // that one column, so the clause has to go and integer(11) remains.
    const auto withSecondKeyColumn = [](Field& column) {
        Field* other = nullptr;
        column.getModelTable()->createModelField(&other, "other");
        other->setModelFieldPrimaryKey(true);
    };
    expectDefinitions(
        DatabaseTypeSQLite,
        {
            {counter.notNull(), "integer PRIMARY KEY AUTOINCREMENT NOT NULL", version(3)},
            {counter.collate("NOCASE"), "integer(11)", version(2, 8)},
            {counter.with(withSecondKeyColumn), "integer(11)"},
            {Column("INT").autoInc().key(), "INT"},
            {Column("REAL", 10, 2).notNull().with(&Field::setNotNullOnConflict, "FAIL").collate("1x").byDefault("0"),
             R"(REAL(10,2) NOT NULL ON CONFLICT FAIL COLLATE "1x" DEFAULT 0)"},
        });
}

TEST(ColumnDefinition, SQLServer) {
    // NOT NULL is expected only together with PERSISTED, from version 9, and the default never. At
    // version 7 there is no expression at all, just the type name as it was set.
    const Column stored = computed("a+b").with(&Field::setPersisted).notNull().byDefault("0");
    const Column columnSet = Column("xml").with(&Field::setXMLColumnSet);
    // The type already carries its size in parentheses, so the length 5 must not be added to it.
    const Column stream = Column("varbinary(MAX)", 5).with(&Field::setFileStream).with(&Field::setSparse);
    const Column guid = Column("uniqueidentifier").with(&Field::setRowGUID).byDefault("newid()");
    // The seed and increment are stored on the table, not on the column. The seed is larger than a
    // 32-bit integer can hold, so a narrower type on the way to IDENTITY(5000000000,-1) would
    // change the number.
    const auto countDown = [](Field& column) {
        column.getModelTable()->setIdentitySeed(5'000'000'000);
        column.getModelTable()->setIdentityInc(-1);
    };
    // SPARSE is dropped beside NOT NULL, and IDENTITY is dropped for a float. The xml column set
    // shows three stages: ntext at version 8, xml at 9, and the COLUMN_SET clause at 10. Setting
    // default-with-values leaves the definition unchanged.
    expectDefinitions(
        DatabaseTypeSQLServer,
        {
            {Column("bigint", 8).notNull().autoInc().with(countDown), "bigint NOT NULL IDENTITY(5000000000,-1)"},
            {Column("decimal", 10, 2).notNull().with(&Field::setSparse), "decimal(10,2) NOT NULL"},
            {Column("float", 53, 2).autoInc().collate("x"), "float(53) NULL"},
            {Column("varchar").collate("a]b"), "varchar COLLATE [a]]b] NULL"},
            {Column("datetime2"), "datetime2(0) NULL"},
            {Column("datetime2", -1), "datetime2 NULL"},
            {stored, "Computed Column", version(7)},
            {stored, "AS a+b", version(8)},
            {stored, "AS a+b PERSISTED NOT NULL", version(9)},
            {columnSet, "ntext NULL", version(8)},
            {columnSet, "xml NULL", version(9)},
            {columnSet, "xml COLUMN_SET FOR ALL_SPARSE_COLUMNS NULL", version(10)},
            {stream, "varbinary(MAX) NULL", version(9)},
            {stream, "varbinary(MAX) SPARSE FILESTREAM NULL", version(10)},
            {guid.with(&Field::setDefaultWithValues), "uniqueidentifier NULL DEFAULT newid() ROWGUIDCOL"},
        });
    // The edition matters apart from the version: for Azure the column set, SPARSE, FILESTREAM and
    // ROWGUIDCOL are all left out, while the types and the default stay.
    expectDefinitions(
        DatabaseTypeSQLServer,
        {{columnSet, "xml NULL"}, {stream, "varbinary(MAX) NULL"}, {guid, "uniqueidentifier NULL DEFAULT newid()"}},
        [](PWSQL& sql) { sql.serverEdition = ServerEditionAzure; });
}

TEST(ColumnDefinition, WithoutADatabase) {
    // With no dialect to follow, the digits of a time type still go before its suffix: 3 gives
    // TIME(3) WITH TIME ZONE. A length of 0 leaves the type exactly as it was spelled. INTEGER
    // loses its length, and the collation is dropped although the character set is kept.
    expectDefinitions(DatabaseTypeGeneric,
                      {
                          {Column("NUMERIC", 10, 2).notNull(), "NUMERIC(10,2) NOT NULL"},
                          {Column("time with time zone", 3), "TIME(3) WITH TIME ZONE NULL"},
                          {Column("time with time zone"), "time with time zone NULL"},
                          {Column("INTEGER", 10).byDefault("0"), "INTEGER NULL DEFAULT 0"},
                          {Column("varchar", 20).charset("utf8").collate("x"), "varchar(20) CHARACTER SET utf8 NULL"},
                      });

    // A conceptual document model has no column SQL, so getSQL must report success without writing
    // anything.
    PWModel conceptual(PWModelTypeDocument, PWModelLevelConceptual);
    PWModelTable table(&conceptual, "t");
    PWSQL sql(0, ServerEditionOrdinary, "");
    // Starting with some text shows that getSQL neither clears the string nor appends to it; an
    // empty string could not show the first.
    std::string text = "untouched";
    EXPECT_EQ(Field(&table, "c").getSQL(sql, text), PWStatusSuccess);
    EXPECT_EQ(text, "untouched");
}

TEST(ColumnDefinition, OptionsLeaveClausesOut) {
    // Turns off four groups of clauses at once. What remains is the name and the type with its
    // length.
    const auto bare = [](PWSQL& sql) {
        sql.withCharsetCollation = sql.withNullability = sql.withDefaultValue = sql.withAutoIncrement = false;
    };
    const Column text = Column("varchar", 5).charset("a").collate("b").notNull().byDefault("CURRENT_TIMESTAMP");
    for (const DatabaseType type :
         {DatabaseTypeGeneric, DatabaseTypeMySQL, DatabaseTypeOracle, DatabaseTypeSQLite, DatabaseTypeSQLServer}) {
        expectDefinitions(type, {{text, "varchar(5)"}, {Column("int").autoInc(), "int"}}, bare);
    }
    // PostgreSQL stands apart from the loop because its COLLATE is expected to stay even with
    // withCharsetCollation off.
    expectDefinitions(DatabaseTypePostgreSQL, {{text, R"(varchar(5) COLLATE "b")"}}, bare);
}

TEST(ColumnDefinition, AUserTypeBesideItsTableFollowsItIntoTheBuffersSchema) {
    Table table(DatabaseTypeSQLServer);
    table.table->cmdSetModelDBSchema("dbo");
    // DBO and dbo differ only in case and must count as the same schema; the table's spelling is
    // the one written. This type therefore moves with the table, while the one in acct does not.
    Field* near = table.add("a", Column("User Defined Type").named("DBO", "Cash"));
    Field* far = table.add("b", Column("User Defined Type").named("acct", "Cash"));
    EXPECT_EQ(definition(near, table.buffer()), "[a] [dbo].[Cash] NULL");

    // The buffer's schema takes the place of the table's, so [dbo].[Cash] becomes [sales].[Cash].
    PWSQL sql = table.buffer(0, "sales");
    EXPECT_EQ(definition(near, sql), "[a] [sales].[Cash] NULL");
    // Without schema names the type beside the table loses its qualifier, but the type in acct
    // must keep it, or the name would point to a different schema.
    sql.useDBSchemaName = false;
    EXPECT_EQ(definition(near, sql), "[a] [Cash] NULL");
    EXPECT_EQ(definition(far, sql), "[b] [acct].[Cash] NULL");
}

TEST(ColumnDefinition, ALineCommentEndsWithTheFragmentThatHoldsIt) {
    // The newline has to come before whatever follows the fragment. Otherwise the comment would
    // swallow the closing parenthesis in the first two rows and the COMMENT clause in the third.
    expectDefinitions(
        DatabaseTypeMariaDB,
        {{Column("int").generated("VIRTUAL", "id + 1 # next"), "int AS (id + 1 # next\n) VIRTUAL"},
         {Column("enum").with(&Field::setEnumValue, "'a' -- first").notNull(), "enum('a' -- first\n) NOT NULL"},
         {Column("int").byDefault("1 -- one").comment("c"), "int NULL DEFAULT 1 -- one\n COMMENT 'c'"}});
    // The newline is expected even when the default ends the definition, because a comma or
    // parenthesis may follow in the full statement.
    expectDefinitions(DatabaseTypePostgreSQL, {{Column("int4").byDefault("0 -- none"), "int4 DEFAULT 0 -- none\n"}});
    expectDefinitions(DatabaseTypeSQLServer,
                      {{computed("a + b -- sum").with(&Field::setPersisted), "AS a + b -- sum\n PERSISTED"}});
}

// Known words are matched without regard to case and written as the design spells them, such as
// char, dynamic and Ignore. An unknown word removes only its own clause: the length or NOT NULL
// around it stays. An unknown type leaves nothing in its place, so the MySQL row keeps just NULL
// after the name. In PostgreSQL a backslash does not escape a double quote, so the quoted name in
// the last rejected type ends early and the rest is not part of it.
TEST(ColumnDefinition, AWordThatTheClauseDoesNotTakeIsLeftOutWithARemark) {
    // Copied as it stands into VARCHAR2(10 ...), this text would close the parenthesis, start a
    // second column and comment out the rest.
    const std::string hostile = "BYTE), X NUMBER --";
    const struct {
        DatabaseType type;
        int version;
        Column column;
        std::string text;
        Texts remarks;
    } cases[] = {
        {DatabaseTypeOracle,
         version(9),
         Column("VARCHAR2", 10).unit(hostile),
         R"(VARCHAR2(10) NULL)",
         {R"(/* Table: t, Column: "c", length unit left out, unknown: BYTE), X NUMBER -- */)"}},
        {DatabaseTypeOracle,
         version(9),
         Column("CHAR", 10).unit(hostile),
         R"(CHAR(10) NULL)",
         {R"(/* Table: t, Column: "c", length unit left out, unknown: BYTE), X NUMBER -- */)"}},
        {DatabaseTypeOracle, version(9), Column("CHAR", 10).unit("char"), "CHAR(10 char) NULL", {}},
        {DatabaseTypeMySQL,
         version(5, 7),
         inCluster().with(&Field::setColumnFormat, "FIXED, DROP a"),
         "int NULL",
         {"/* Table: t, Column: `c`, COLUMN_FORMAT left out, unknown: FIXED, DROP a */"}},
        {DatabaseTypeMySQL,
         version(5, 7),
         inCluster().with(&Field::setColumnFormat, "dynamic"),
         "int NULL COLUMN_FORMAT dynamic",
         {}},
        {DatabaseTypeMySQL,
         version(5, 1),
         inCluster().with(&Field::setStorage, "DISK */ --"),
         "int NULL",
         {"/* Table: t, Column: `c`, STORAGE left out, unknown: DISK * / -- */"}},
        {DatabaseTypeSQLite,
         version(3, 40),
         Column("INT").notNull().with(&Field::setNotNullOnConflict, hostile),
         "INT NOT NULL",
         {R"(/* Table: t, Column: "c", NOT NULL ON CONFLICT left out, unknown: BYTE), X NUMBER -- */)"}},
        {DatabaseTypeSQLite,
         version(3, 40),
         Column("INT").notNull().with(&Field::setNotNullOnConflict, "Ignore"),
         "INT NOT NULL ON CONFLICT Ignore",
         {}},
        {DatabaseTypeSQLite,
         version(3, 40),
         Column("INT); DROP TABLE x; --"),
         "",
         {R"(/* Table: t, Column: "c", type left out, unknown: INT); DROP TABLE x; -- */)"}},
        {DatabaseTypeMySQL,
         version(8),
         Column("int -- \n, d int"),
         " NULL",
         {"/* Table: t, Column: `c`, type left out, unknown: int --  , d int */"}},
        {DatabaseTypePostgreSQL, version(15), Column(R"("char")"), R"("char")", {}},
        {DatabaseTypePostgreSQL, version(15), Column("public.citext"), "public.citext", {}},
        {DatabaseTypePostgreSQL, version(15), Column("geometry(Point,4326)"), "geometry(Point,4326)", {}},
        {DatabaseTypePostgreSQL,
         version(15),
         Column(R"("a\"); DROP TABLE x; --")"),
         "",
         {R"(/* Table: t, Column: "c", type left out, unknown: "a\"); DROP TABLE x; --" */)"}},
        {DatabaseTypeSQLServer, version(15), Column("varchar(max)"), "varchar(max) NULL", {}},
    };
    for (const auto& [type, version, column, text, remarks] : cases) {
        Table table(type);
        PWSQL sql = table.buffer(version);
        sql.inCreateTable = true;
        std::string written;
        // Calls getSQL directly, because definition works on a copy of the buffer and the remarks
        // would be lost with that copy.
        table.add("c", column)->getSQL(sql, written);
        EXPECT_EQ(written, pwFormatIdent(type, "c") + " " + text);
        // For accepted words the expected list is empty, which also shows that no needless remark
        // or other statement was added.
        EXPECT_EQ(entries(sql), remarks);
    }
}
