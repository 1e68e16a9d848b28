/*
 * Checks the text of column statements in several dialects without connecting to a database. A
 * test puts an existing and a wanted column into small tables in memory and sets options on a
 * PWSQL buffer that stand for the server, such as its version, edition, schema and inherited
 * defaults. expectAlterations then compares the statements that lead from one column to the other,
 * and addAndDrop those that create and remove a single column. Options must be set before a
 * statement is written. Lists are compared whole and in order, so an empty one asserts that the
 * difference counts as no change.
 */
#include <gtest/gtest.h>

#include "columnsql/Columns.h"
#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/sql/column/ColumnDiff.h"

using namespace plotweave;
using namespace plotweave::test;

namespace {

using SetOptions = std::function<void(PWSQL&)>;

/// In `expected`, "~" stands for the head of the statement.
struct Case {
    // `from` is the column as it exists and `to` the one in the design.
    Column from;
    Column to;
    Texts expected;
    // Passed to buffer() as it is; the failure message prints the version that the buffer then
    // holds.
    int version = 0;
};

Texts shortened(Texts texts, DatabaseType type) {
    // The name is quoted as the dialect does it, so ALTER TABLE `t` DROP COLUMN `c` becomes ~DROP
    // COLUMN `c`. A head with a schema, like "s"."t", does not match and stays written out in the
    // expectations.
    for (std::string& text : texts) text = pwReplaceString(text, "ALTER TABLE " + pwFormatIdent(type, "t") + " ", "~");
    return texts;
}

void expectAlterations(DatabaseType type, std::initializer_list<Case> cases, const SetOptions& setOptions = nullptr) {
    for (const Case& c : cases) {
        // New tables for each case keep columns and table settings from reaching the next one.
        // Both columns are called "c", so a difference of name plays no part.
        Table existing(type);
        Table wanted(type);
        Field* from = existing.add("c", c.from);
        Field* to = wanted.add("c", c.to);
        PWSQL sql = existing.buffer(c.version);
        if (setOptions) setOptions(sql);
        EXPECT_EQ(shortened(alteration(from, to, sql), type), c.expected)
            << definition(from, sql) << " to " << definition(to, sql) << " at version " << sql.databaseVersion;
    }
}

Texts addAndDrop(DatabaseType type, const Column& description, const SetOptions& setOptions = nullptr) {
    Table table(type);
    Field* column = table.add("c", description);
    PWSQL sql = table.buffer();
    if (setOptions) setOptions(sql);
    // Both calls write into one buffer, so the result lists the statements of the creation before
    // those of the removal.
    column->getCreateSQL(sql);
    column->getDropSQL(sql);
    return shortened(entries(sql), type);
}

void asClauses(PWSQL& sql) {
    // Yields clauses for a larger statement: the head is missing and a comma may follow, as in
    // DROP COLUMN `c`, for MySQL. SQL Server's DROP keeps its head even so.
    sql.standaloneConstraints = false;
}

void onAzure(PWSQL& sql) {
    sql.serverEdition = ServerEditionAzure;
}

// The text is an SQL comment, so a script that contains it leaves the property as it was. `column`
// must come already quoted, as the quotes differ between dialects.
std::string remark(const std::string& column, const std::string& subject) {
    return "/* Table: t, Column: " + column + ", " + subject + " change requires drop & create column. */";
}

const Column kInt("int");
// Keys give the table before the column. The second entry has the two swapped, so a lookup that
// confused them would return DF_other for column c of table t.
const PWColumnNameMap kDefaultConstraints = {{{"", "t", "c"}, "DF_c"}, {{"", "c", "t"}, "DF_other"}};

void withDefaultConstraints(PWSQL& sql) {
    sql.defaultConstraintNames = &kDefaultConstraints;
}

}  // namespace

TEST(ColumnStatement, AddAndDrop) {
    EXPECT_EQ(addAndDrop(DatabaseTypeGeneric, kInt), Texts{});
    EXPECT_EQ(addAndDrop(DatabaseTypeMySQL, kInt, asClauses),
              (Texts{"ADD COLUMN `c` int NULL FIRST,", "DROP COLUMN `c`,"}));
    EXPECT_EQ(addAndDrop(DatabaseTypeOracle, kInt, asClauses),
              (Texts{R"(ADD ("c" int NULL) )", R"(DROP COLUMN "c",)"}));
    EXPECT_EQ(addAndDrop(DatabaseTypeOracle, kInt.comment("it's"), [](PWSQL& sql) { sql.defaultSchemaName = "s"; }),
              (Texts{R"(ALTER TABLE "s"."t" ADD ("c" int NULL) )", R"(COMMENT ON COLUMN "s"."t"."c" IS 'it''s')",
                     R"(ALTER TABLE "s"."t" DROP COLUMN "c")"}));
    // PostgreSQL before 8.0 cannot add a column with a default or NOT NULL in one statement, so
    // these follow as steps of their own.
    EXPECT_EQ(addAndDrop(DatabaseTypePostgreSQL, kInt.notNull().byDefault("0"),
                         [](PWSQL& sql) { sql.databaseVersion = version(7, 4); }),
              (Texts{R"(~ADD COLUMN "c" int)", R"(~ALTER COLUMN "c" SET DEFAULT 0)",
                     R"(~ALTER COLUMN "c" SET NOT NULL)", R"(~DROP COLUMN "c")"}));

    // WITH VALUES makes SQL Server fill existing rows of a nullable column with the default. The
    // Azure case below has no default and so comes out without it.
    const Column filled = kInt.with(&Field::setDefaultWithValues);
    // SQL Server refuses to drop a column that a constraint still uses, so the default's
    // constraint goes first, under the name from the map.
    EXPECT_EQ(addAndDrop(DatabaseTypeSQLServer, filled.byDefault("0"), withDefaultConstraints),
              (Texts{"~ADD [c] int NULL DEFAULT 0 WITH VALUES", "~DROP CONSTRAINT [DF_c]", "~DROP COLUMN [c]"}));
    EXPECT_EQ(addAndDrop(DatabaseTypeSQLServer, filled.comment("x"), onAzure),
              (Texts{"~ADD [c] int NULL", "~DROP COLUMN [c]"}));
    EXPECT_EQ(addAndDrop(DatabaseTypeSQLServer, kInt, asClauses), (Texts{"ADD [c] int NULL,", "~DROP COLUMN [c],"}));
    EXPECT_TRUE(pwContainStringCS(addAndDrop(DatabaseTypeSQLServer, kInt.comment("a note")).at(1), "a note"));
}

TEST(ColumnStatement, AlterMySQL) {
    const Texts generation = {remark("`c`", "VIRTUAL properties")};
    // An int without a width equals the server's default, 11 signed and 10 unsigned, so int(10) is
    // a change for a signed column alone. Expressions and character set names are compared without
    // regard to case, comments with it. STORED and persistent are one kind. Version 4 gets no
    // position, 4.0.1 does. At 5.6, before generated columns, that difference is ignored; at 5.7
    // it gets a remark.
    expectAlterations(
        DatabaseTypeMySQL,
        {
            {Column("integer", 11).byDefault(DefaultNull), kInt, {}},
            {Column("bit", 3).byDefault("b'101'"), Column("bit", 3).byDefault("5"), {}},
            {Column("char", 1).charset("UTF8"), Column("char", 1).charset("utf8"), {}},
            {kInt.generated("STORED", "A+1"), kInt.generated("persistent", "a+1"), {}},
            {Column("integer", 11), Column("int", 5), {"~MODIFY COLUMN `c` int(5) NULL FIRST"}},
            // The server's width of an unsigned column, and its size of a char, are no change.
            {Column("int", 10).with(&Field::setUnsigned), kInt.with(&Field::setUnsigned), {}},
            {Column("mediumint", 8).with(&Field::setUnsigned), Column("mediumint").with(&Field::setUnsigned), {}},
            {Column("int", 10), kInt, {"~MODIFY COLUMN `c` int NULL FIRST"}},
            {Column("char", 1), Column("char"), {}},
            {Column("char", 2), Column("char"), {"~MODIFY COLUMN `c` char NULL FIRST"}},
            {kInt.comment("a"), kInt.comment("A"), {"~MODIFY COLUMN `c` int NULL COMMENT 'A' FIRST"}},
            {kInt, kInt.autoInc(), {"~MODIFY COLUMN `c` int NULL AUTO_INCREMENT FIRST"}},
            {kInt, kInt.notNull(), {"~MODIFY COLUMN `c` int NOT NULL"}, version(4)},
            {kInt, kInt.notNull(), {"~MODIFY COLUMN `c` int NOT NULL FIRST"}, version(4, 0, 1)},
            {kInt, kInt.generated("STORED"), {"~MODIFY COLUMN `c` int AS (id + 1) STORED FIRST"}},
            {kInt, kInt.generated(""), {}, version(5, 6)},
            {kInt, kInt.generated(""), generation, version(5, 7)},
            {kInt.generated("VIRTUAL"), kInt.generated("STORED"), generation},
        });
    expectAlterations(DatabaseTypeMySQL, {{kInt, Column("date"), {"MODIFY COLUMN `c` date NULL FIRST,"}}}, asClauses);
    // Version 5.1 has no generated columns, so the difference is ignored there, while 5.2 gets a
    // remark. Going from STORED to a plain or VIRTUAL column is likewise remarked on and not
    // altered.
    expectAlterations(DatabaseTypeMariaDB, {
                                               {kInt, kInt.generated("PERSISTENT"), generation, version(5, 2)},
                                               {kInt, kInt.generated("PERSISTENT"), {}, version(5, 1)},
                                               {kInt.generated("STORED"), kInt, generation},
                                               {kInt.generated("STORED"), kInt.generated("VIRTUAL"), generation},
                                               {kInt.generated(""), kInt.generated("VIRTUAL"), {}},
                                           });
}

TEST(ColumnStatement, AlterPostgreSQL) {
    const Column mood = Column("(type)").named("s", "mood");
    // A serial is built from parts whose order counts: an old default goes before the type
    // changes, and the sequence exists before a default calls it. With a maximum of 5, setval gets
    // 6 and false, which makes 6 the next value. On an empty table MAX is NULL, GREATEST skips it,
    // and numbering starts at 1, as it does if the values are negative. Version 7.4 cannot change
    // a type, so the column is dropped and added, and each action is a statement of its own.
    expectAlterations(
        DatabaseTypePostgreSQL,
        {
            {kInt, kInt.notNull(), {R"(~ALTER COLUMN "c" SET NOT NULL)"}},
            {kInt.notNull(),
             kInt.byDefault("1"),
             {R"(~ALTER COLUMN "c" DROP NOT NULL, ALTER COLUMN "c" SET DEFAULT 1)"}},
            {kInt.comment("x"), kInt, {R"(COMMENT ON COLUMN "t"."c" IS '')"}},
            {kInt,
             Column("serial8"),
             {R"(~ALTER COLUMN "c" TYPE int8 USING "c"::int8)", R"(CREATE SEQUENCE "t_c_seq")",
              R"(~ALTER COLUMN "c" SET DEFAULT nextval('"t_c_seq"'::regclass), ALTER COLUMN "c" SET NOT NULL)",
              R"(SELECT setval('"t_c_seq"', GREATEST(MAX("c"), 0) + 1, false) FROM "t")"},
             version(8)},
            {kInt.byDefault("1"),
             Column("serial2"),
             {R"(~ALTER COLUMN "c" DROP DEFAULT, ALTER COLUMN "c" TYPE int2 USING "c"::int2)",
              R"(CREATE SEQUENCE "t_c_seq" AS int2 OWNED BY "t"."c")",
              R"(~ALTER COLUMN "c" SET DEFAULT nextval('"t_c_seq"'::regclass), ALTER COLUMN "c" SET NOT NULL)",
              R"(SELECT setval('"t_c_seq"', GREATEST(MAX("c"), 0) + 1, false) FROM "t")"}},
            {mood, mood, {}},
            {mood, mood.named("s", "Mood"), {R"(~ALTER COLUMN "c" TYPE "s"."Mood" USING "c"::"s"."Mood")"}},
            {kInt, Column("text"), {R"(~DROP COLUMN "c")", R"(~ADD COLUMN "c" text)"}, version(7, 4)},
            {kInt.byDefault("1"),
             kInt.notNull(),
             {R"(~ALTER COLUMN "c" DROP DEFAULT)", R"(~ALTER COLUMN "c" SET NOT NULL)"},
             version(7, 4)},
        });
    expectAlterations(DatabaseTypePostgreSQL,
                      {
                          {mood, mood.named("", "mood"), {}},
                          {mood,
                           mood.named("x", "mood"),
                           {R"(ALTER TABLE "s"."t" ALTER COLUMN "c" TYPE "x"."mood" USING "c"::"x"."mood")"}},
                      },
                      [](PWSQL& sql) { sql.defaultSchemaName = "s"; });
}

TEST(ColumnStatement, APostgreSQLDefinitionInAnAlterListsItsActions) {
    Table table(DatabaseTypePostgreSQL);
    Field* column = table.add("c", kInt.byDefault("1"));
    PWSQL sql = table.buffer();
    std::string text;
    // The first action starts at the column name and later ones bring their own ALTER COLUMN, so
    // the text fits behind a head that ends in those words. The third argument points into a
    // temporary Table, which lives until this statement ends.
    column->getSQL(sql, text, Table(DatabaseTypePostgreSQL).add("c", kInt.notNull()));
    EXPECT_EQ(text, R"("c" SET NOT NULL, ALTER COLUMN "c" DROP DEFAULT)");
}

TEST(ColumnStatement, AlterOracle) {
    const Column date("DATE");
    const Column point = Column("COMPLEX").named("S", "POINT");
    // A synonym or an omitted size equals what Oracle reports: REAL is FLOAT(63), character is
    // CHAR(1 BYTE), a timestamp has 6 digits. Oracle rejects NOT NULL on a column that already has
    // it, so nullability is written just when it changes; the NUMBER(5) row, NOT NULL on both
    // sides, omits it. A default is removed by setting it to NULL.
    expectAlterations(
        DatabaseTypeOracle,
        {
            {Column("NUMBER"), Column("INTEGER"), {}},
            {Column("FLOAT", 63), Column("REAL"), {}},
            {Column("CHAR", 1).unit("BYTE"), Column("character"), {}},
            {Column("TIMESTAMP", 6), Column("TIMESTAMP", -1), {}},
            {Column("INTERVAL DAY TO SECOND", 2, 6), Column("INTERVAL DAY TO SECOND", -1, -1), {}},
            {Column("NUMBER", 5).notNull(), Column("INTEGER").notNull(), {R"(~MODIFY ("c" INTEGER) )"}},
            {Column("CHAR", 1).unit("BYTE"), Column("CHAR", 1).unit("CHAR"), {R"(~MODIFY ("c" CHAR(1 CHAR)) )"}},
            {date.notNull(), date, {R"(~MODIFY ("c" DATE NULL) )"}},
            {date.byDefault("SYSDATE"), date, {R"(~MODIFY ("c" DATE DEFAULT NULL) )"}},
            {date, date.comment("it's"), {R"(COMMENT ON COLUMN "t"."c" IS 'it''s')"}},
            {point, point.named("S", "LINE"), {R"(~MODIFY ("c" "S"."LINE") )"}},
        });
    expectAlterations(DatabaseTypeOracle, {{date, date.notNull(), {R"(MODIFY ("c" DATE NOT NULL) )"}}}, asClauses);
}

TEST(ColumnStatement, AlterSQLite) {
    const Column text("TEXT");
    // Collation names are compared without regard to case, default literals with it, and a comment
    // makes no difference. The size given to INTEGER is ignored for an auto-increment key but
    // counts for a plain one.
    expectAlterations(DatabaseTypeSQLite,
                      {
                          {text.collate("nocase").comment("x"), Column("text").collate("NOCASE"), {}},
                          {Column("INTEGER").autoInc().key(), Column("INTEGER", 11, 1).autoInc().key(), {}},
                          {Column("INTEGER").key(), Column("INTEGER", 11).key(), {R"(~"c" INTEGER(11))"}},
                          {text.byDefault("'a'"), text.byDefault("'A'"), {R"(~"c" TEXT DEFAULT 'A')"}},
                      });
}

TEST(ColumnStatement, AlterSQLServer) {
    const Column date("datetime");
    const Column guid("uniqueidentifier");
    const Column rowGuid = guid.with(&Field::setRowGUID);
    const Column sparse = kInt.with(&Field::setSparse);
    const Column text("varchar", 5);
    // The server reports defaults and expressions in parentheses, so ((0)) equals 0. A default is
    // a constraint that cannot be changed in place, so the old one is dropped by name before the
    // new one is added. ROWGUIDCOL is removed before the column is altered and added after it.
    // SPARSE has an action of its own, but joins the type change if there is one. It is ignored at
    // version 9, as PERSISTED is at 8.
    expectAlterations(
        DatabaseTypeSQLServer,
        {
            {kInt.byDefault("((0))"), kInt.byDefault("0"), {}},
            {date.byDefault("(getdate())"), date.byDefault("getdate()"), {}},
            {Column("decimal", 18), Column("DECIMAL"), {}},
            {Column("datetime2", 7), Column("datetime2", -1), {}},
            {computed("([a]+[b])"), computed("[a]+[b]"), {}},
            {kInt.byDefault("((1))"), kInt.byDefault("2"), {"~DROP CONSTRAINT [DF_c]", "~ADD DEFAULT 2 FOR [c]"}},
            {text.byDefault(DefaultEmptyString), text, {"~DROP CONSTRAINT [DF_c]"}},
            {kInt.notNull().autoInc(), Column("bigint").notNull().autoInc(), {"~ALTER COLUMN [c] bigint NOT NULL"}},
            {text.byDefault("('a')"), Column("varchar", 9).byDefault("'a'"), {"~ALTER COLUMN [c] varchar(9) NULL"}},
            {guid,
             rowGuid.notNull(),
             {"~ALTER COLUMN [c] uniqueidentifier NOT NULL", "~ALTER COLUMN [c] ADD ROWGUIDCOL"}},
            {rowGuid,
             guid.notNull(),
             {"~ALTER COLUMN [c] DROP ROWGUIDCOL", "~ALTER COLUMN [c] uniqueidentifier NOT NULL"}},
            {kInt, sparse, {}, version(9)},
            {kInt, sparse, {"~ALTER COLUMN [c] ADD SPARSE"}, version(10)},
            {date, sparse, {"~ALTER COLUMN [c] int SPARSE NULL"}},
            {computed("a"), computed("A").with(&Field::setPersisted), {}, version(8)},
            {computed("a"), computed("A").with(&Field::setPersisted), {"~ALTER COLUMN [c] ADD PERSISTED"}, version(9)},
        },
        withDefaultConstraints);
    expectAlterations(DatabaseTypeSQLServer, {{guid, rowGuid, {}}, {kInt, sparse.comment("x"), {}}}, onAzure);
}

TEST(ColumnStatement, SQLServerOnlyRemarksOnWhatItCannotAlter) {
    // Identity settings are kept on the table model and reached through the column. They count
    // once the column is an identity: the row below without autoInc gets nothing but its NOT NULL.
    const auto seeded = [](Field& column) {
        column.getModelTable()->setIdentitySeed(100);
        column.getModelTable()->setIdentityInc(2);
    };
    const auto unreplicated = [](Field& column) { column.getModelTable()->setNotForReplication(true); };
    const auto on = [](const char* subject) { return remark("[c]", subject); };
    const Column counter = kInt.autoInc();
    const Column stored = computed("a").with(&Field::setPersisted);
    const Column binary("varbinary(MAX)");
    // A remark stands in place of an ALTER: the first row also becomes NOT NULL, yet no statement
    // for that appears. NOT FOR REPLICATION is remarked on at version 8 but not at 9, FILESTREAM
    // at 10 but not at 9.
    expectAlterations(DatabaseTypeSQLServer,
                      {
                          {kInt,
                           counter.notNull().with(seeded),
                           {on("IDENTITY Seed value"), on("IDENTITY Increment value"), on("IDENTITY Column")}},
                          {kInt, kInt.notNull().with(seeded), {"~ALTER COLUMN [c] int NOT NULL"}},
                          {counter, counter.with(unreplicated), {on("IDENTITY NOT FOR REPLICATION")}, version(8)},
                          {counter, counter.with(unreplicated), {}, version(9)},
                          {stored, kInt, {on("Computed Column")}},
                          {stored, computed("b"), {on("Computed Column Expression")}},
                          {stored, stored.notNull(), {on("Persisted Computed Column NOT NULL")}},
                          {Column("xml"), Column("xml").with(&Field::setXMLColumnSet), {on("COLUMN_SET")}},
                          {binary, binary.with(&Field::setFileStream), {}, version(9)},
                          {binary, binary.with(&Field::setFileStream), {on("FILESTREAM")}, version(10)},
                      });
}

TEST(ColumnStatement, TheDefaultConstraintIsThatOfTheExistingColumn) {
    Table existing(DatabaseTypeSQLServer);
    Table wanted(DatabaseTypeSQLServer, "T");
    PWSQL sql = existing.buffer();
    withDefaultConstraints(sql);
    // DF_c belongs to column c of table t and DF_other to column t of table c, so column t of
    // table t has no constraint. A match on one part of the key is not enough.
    EXPECT_EQ(getFieldDefaultValueName_MSSQL(sql, existing.add("t", kInt)), "");
    // The wanted names differ by case, T and C, but the constraint is found and dropped under the
    // existing ones.
    EXPECT_EQ(alteration(existing.add("c", kInt.byDefault("1")), wanted.add("C", kInt), sql),
              Texts{"ALTER TABLE [t] DROP CONSTRAINT [DF_c]"});
}

TEST(ColumnStatement, ARemovedSQLServerCommentIsWrittenEmpty) {
    Table existing(DatabaseTypeSQLServer);
    Table wanted(DatabaseTypeSQLServer);
    Field* column = existing.add("c", kInt.comment("old"));
    const PWSQL sql = existing.buffer(0, "dbo");
    // The expectation comes from the comment method itself, given an empty text. This checks that
    // the removal passes on the right schema, table and column, not the wording of the statement.
    EXPECT_EQ(alteration(column, wanted.add("c", kInt), sql),
              Texts{column->getCommentSQL_MSSQL(DatabaseTypeSQLServer, sql.databaseVersion, PWModelObjectTypeField,
                                                "dbo", "t", "c", "")});
    EXPECT_EQ(alteration(column, nullptr, sql), Texts{});
}

TEST(ColumnStatement, ANameCannotEndARemark) {
    Table existing(DatabaseTypeMariaDB, "a*/b");
    Table wanted(DatabaseTypeMariaDB);
    Field* column = existing.add("/*/", kInt.generated("VIRTUAL"));
    PWSQL sql = existing.buffer();
    bool kindChange = false;
    // The call answers in three ways: by its return value, through the flag, and by writing the
    // remark into the buffer.
    EXPECT_TRUE(column->needDropMariaDB(sql, wanted.add("c", kInt.generated("STORED")), &kindChange));
    EXPECT_TRUE(kindChange);
    EXPECT_EQ(entries(sql),
              Texts{"/* Table: a* /b, Column: `/ * /`, VIRTUAL properties change requires drop & create column. */"});
}

TEST(ColumnStatement, AnUnnamedEncodingIsTheOneThatTheServerGives) {
    const PWTableNameMap charsets = {{{"", "t"}, "latin1"}};
    const PWTableNameMap collations = {{{"", "t"}, "LATIN1_BIN"}};
    const PWNameMap serverCollation = {{"", "Latin1_bin"}};
    const auto withDefaults = [&](PWSQL& sql) {
        sql.columnCharsetDefaults = &charsets;
        sql.columnCollationDefaults = &collations;
        sql.serverCollationDefaults = &serverCollation;
    };
    const Column plain("char", 2);
    const Column reported = plain.charset("latin1").collate("latin1_bin");
    const Texts reset = {"~MODIFY COLUMN `c` char(2) NULL FIRST"};
    // Without known defaults, a named encoding counts as different from none, and the column is
    // rewritten.
    expectAlterations(DatabaseTypeMySQL, {{reported, plain, reset}});
    expectAlterations(DatabaseTypeMySQL, {{reported, plain, {}}}, [](PWSQL& sql) { sql.withCharsetCollation = false; });
    // Now `plain` stands for latin1 with latin1_bin, in whatever letter case the maps spell it.
    // The first pair is equal; another character set or collation brings the rewrite back.
    expectAlterations(
        DatabaseTypeMySQL,
        {{reported, plain, {}}, {reported.charset("utf8"), plain, reset}, {reported.collate("x"), plain, reset}},
        withDefaults);
    expectAlterations(DatabaseTypeSQLServer,
                      {{reported, plain, {}}, {reported.collate("x"), plain, {"~ALTER COLUMN [c] char(2) NULL"}}},
                      withDefaults);

    // A column that names its character set alone has that set's default collation, whatever its table's; one that
    // names its collation alone has the character set of that collation.
    const Column utf8 = plain.charset("utf8mb4");
    // Naming a set is not the same as inheriting it: the second row asks for latin1 and so for
    // latin1_swedish_ci, although the table's default is the reported latin1_bin.
    expectAlterations(
        DatabaseTypeMySQL,
        {
            {reported.collate("latin1_swedish_ci"), plain.charset("Latin1"), {}},
            {reported, plain.charset("latin1"), {"~MODIFY COLUMN `c` char(2) CHARACTER SET latin1 NULL FIRST"}},
            {utf8.collate("utf8mb4_general_ci"), utf8, {}, version(5, 7, 44)},
            {utf8.collate("utf8mb4_0900_ai_ci"), utf8, {}, version(8)},
            {utf8.collate("utf8mb4_general_ci"),
             utf8,
             {"~MODIFY COLUMN `c` char(2) CHARACTER SET utf8mb4 NULL FIRST"},
             version(8)},
            {plain.charset("utf8mb3").collate("utf8mb3_general_ci"), plain.charset("utf8mb3"), {}},
            {utf8.collate("utf8mb4_bin"), plain.collate("UTF8MB4_BIN"), {}},
            {reported, plain.collate("utf8mb4_bin"), {"~MODIFY COLUMN `c` char(2) COLLATE utf8mb4_bin NULL FIRST"}},
        },
        withDefaults);
}

TEST(ColumnStatement, Utf8IsUtf8mb3AndAUcaCollationIsOfTheColumnsCharacterSet) {
    const PWTableNameMap charsets = {{{"", "t"}, "utf8mb4"}};
    const PWTableNameMap collations = {{{"", "t"}, "utf8mb4_general_ci"}};
    const auto withDefaults = [&](PWSQL& sql) {
        sql.columnCharsetDefaults = &charsets;
        sql.columnCollationDefaults = &collations;
    };
    const Column plain("varchar", 9);
    const Column utf8mb3 = plain.charset("utf8mb3");
    const Column utf8 = plain.charset("utf8");
    for (const DatabaseType type : {DatabaseTypeMySQL, DatabaseTypeMariaDB}) {
        SCOPED_TRACE(type);
        // Both spellings compare as one, so utf8mb3_bin equals utf8_bin. A collation named alone
        // brings its set along: UTF8_unicode_ci means utf8mb3 although the table has utf8mb4.
        expectAlterations(
            type,
            {
                // As newer servers report utf8, and older ones.
                {utf8mb3.collate("utf8mb3_general_ci"), utf8, {}},
                {utf8.collate("utf8_general_ci"), plain.charset("UTF8MB3"), {}},
                {utf8mb3.collate("utf8mb3_bin"), utf8.collate("utf8_bin"), {}},
                {utf8mb3.collate("utf8mb3_unicode_ci"), plain.collate("UTF8_unicode_ci"), {}},
                // The design's names are written as they are.
                {utf8mb3.collate("utf8mb3_bin"), utf8, {"~MODIFY COLUMN `c` varchar(9) CHARACTER SET utf8 NULL FIRST"}},
                {plain.charset("utf8mb4").collate("utf8mb4_general_ci"),
                 utf8,
                 {"~MODIFY COLUMN `c` varchar(9) CHARACTER SET utf8 NULL FIRST"}},
                {utf8mb3.collate("utf8mb3_general_ci"),
                 plain.collate("utf8_bin"),
                 {"~MODIFY COLUMN `c` varchar(9) COLLATE utf8_bin NULL FIRST"}},
            },
            withDefaults);
    }

    // A collation that names no character set is of the column's own, or else of its table's.
    const Column uca = plain.collate("uca1400_ai_ci");
    const Texts reset = {"~MODIFY COLUMN `c` varchar(9) COLLATE uca1400_ai_ci NULL FIRST"};
    // The short name is completed before comparing. In this table uca1400_ai_ci becomes
    // utf8mb4_uca1400_ai_ci, which equals the first row; with ucs2 named it becomes
    // ucs2_uca1400_ai_ci. The utf8mb3 column in the fourth row differs, as the design names no set
    // and gets the table's.
    expectAlterations(DatabaseTypeMariaDB,
                      {
                          {plain.charset("utf8mb4").collate("utf8mb4_uca1400_ai_ci"), uca, {}},
                          {utf8mb3.collate("utf8mb3_uca1400_ai_ci"), utf8.collate("UCA1400_AI_CI"), {}},
                          {plain.charset("ucs2").collate("ucs2_uca1400_ai_ci"), uca.charset("ucs2"), {}},
                          {utf8mb3.collate("utf8mb3_uca1400_ai_ci"), uca, reset},
                          {plain.charset("utf8mb4").collate("utf8mb4_uca1400_as_cs"), uca, reset},
                          {plain.charset("utf8mb4").collate("utf8mb4_general_ci"), uca, reset},
                      },
                      withDefaults);
}

TEST(ColumnDiff, OldSQLServersHaveLargeTypesForThoseOfLengthMax) {
    Table table(DatabaseTypeSQLServer);
    const Field* text = table.add("a", Column("text"));
    const Field* varchar = table.add("b", Column("varchar(MAX)"));
    // The arguments are not interchangeable. Version 8 has no MAX length, so text passes for
    // varchar(MAX) there but not the reverse, and at version 9 the two differ.
    EXPECT_TRUE(sameDataType_Length(version(8), text, varchar));
    EXPECT_FALSE(sameDataType_Length(version(8), varchar, text));
    EXPECT_FALSE(sameDataType_Length(version(9), text, varchar));
    EXPECT_TRUE(sameDataType_Length(version(9), text, table.add("c", Column("TEXT"))));
    EXPECT_FALSE(sameDataType_Length(version(9), text, table.add("d", Column("text", 1))));
}

// What the script writes alike is no change: rewriting it would not change the column, and the next comparison would
// write it again. A server that reads numeric(p) as numeric(p,0) reports the 0, which the design may hold as none, or
// as a negative scale that the server takes as none.
TEST(ColumnDiff, SizesThatTheScriptWritesAlikeAreNoChange) {
    // PostgreSQL accepts a negative scale from 15 on, so numeric(10,-5) is written there. For 14
    // it would come out as numeric(10), which equals the reported column.
    const struct {
        DatabaseType type;
        const char* name;
        int version;
        Texts negative;  ///< For a reported scale of 0 that is to become -5.
        Texts scaled;    ///< For a scale of 2 that is to become 0.
    } dialects[] = {
        {DatabaseTypePostgreSQL,
         "numeric",
         version(14),
         {},
         {R"(~ALTER COLUMN "c" TYPE numeric(10) USING "c"::numeric)"}},
        {DatabaseTypePostgreSQL,
         "numeric",
         version(15),
         {R"(~ALTER COLUMN "c" TYPE numeric(10,-5) USING "c"::numeric)"},
         {R"(~ALTER COLUMN "c" TYPE numeric(10) USING "c"::numeric)"}},
        {DatabaseTypeSQLServer, "decimal", 0, {}, {"~ALTER COLUMN [c] decimal(10) NULL"}},
        {DatabaseTypeSQLite, "DECIMAL", 0, {R"(~"c" DECIMAL(10,-5))"}, {R"(~"c" DECIMAL(10))"}},
        {DatabaseTypeMariaDB, "decimal", 0, {}, {"~MODIFY COLUMN `c` decimal(10,0) NULL FIRST"}},
    };
    for (const auto& d : dialects) {
        SCOPED_TRACE(d.name + std::string(" at ") + std::to_string(d.version));
        // The scale of 0 is what a server reports; -1 below stands for none given, and the two are
        // compared in both directions.
        const Column reported(d.name, 10, 0);
        const Column none(d.name, 10, -1);
        // The last row guards against too much leniency: from scale 2 to 0 is a real change, even
        // where the statement leaves the 0 out.
        expectAlterations(d.type, {
                                      {reported, none, {}, d.version},
                                      {none, reported, {}, d.version},
                                      {reported, Column(d.name, 10, -5), d.negative, d.version},
                                      {Column(d.name, 10, 2), reported, d.scaled, d.version},
                                  });
    }
}
