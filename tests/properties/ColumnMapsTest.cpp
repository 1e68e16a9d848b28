/*
 * Checks which properties a comparison of two columns takes into account, and whether two column
 * types count as the same. A pair of columns is built on one in-memory table, handed to the map of
 * a database type, and the returned list is searched for a property. A property missing from the
 * list means the two columns agree on it or that it does not apply to them. Most rows run in both
 * orders, because the answer must not depend on which column comes first. Versions are plain
 * integers such as 50605, and several tests sit on both sides of a version boundary.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/FieldConditions.h"
#include "plotweave/properties/FieldMaps.h"

namespace {

using testing::ElementsAre;

constexpr auto kLength = PropertyTableFieldLength;
constexpr auto kDefault = PropertyTableFieldDefault;

// A column in short form. The initializer of defaultType reads defaultText, so it must stay
// declared after it: {"int"} gives DefaultNone, {"int", 0, "1"} gives DefaultValue, and a fourth
// value such as DefaultNull overrides both.
struct Column {
    const char* type;
    int length = 0;
    const char* defaultText = nullptr;
    PWDefaultType defaultType = defaultText ? DefaultValue : DefaultNone;
};

/// Two columns of one table, and what the map of a database says about them.
class Pair {
public:
    // The map pointer is dereferenced at once, so the type must be one that has a map;
    // DatabaseTypeGeneric, for one, would not do. The parameter keeps the addresses of this
    // object's own a and b, which ties it to this very Pair.
    Pair(DatabaseType type, int version, const Column& first, const Column& second)
        : m_map(*pwGetModelObjectPropertiesRelatedMapsField(type)), m_param{version, ServerEditionOrdinary, &a, &b} {
        for (const auto& [field, column] : {std::pair(&a, first), std::pair(&b, second)}) {
            field->setType(column.type);
            field->setLength(column.length);
            field->setDefault(column.defaultText);
            field->setDefaultType(column.defaultType);
        }
    }

    bool sameType() const { return m_map.isDataTypeEquivalent(m_param); }
    // Asks the map anew on each call, so changes a test makes to the columns or the table after
    // construction show up in the next result.
    std::vector<PWModelObjectProperty> related() const {
        std::vector<PWModelObjectProperty> properties;
        m_map.getRelatedProperties(properties, m_param);
        return properties;
    }
    bool compares(PWModelObjectProperty property) const { return std::ranges::count(related(), property) > 0; }

    // The order of declaration matters: the table takes the model's address, the columns take the
    // table's, and m_param further down takes those of the columns. They are public so that tests
    // can set what Column does not carry.
    PWModel model{PWModelTypeDocument, PWModelLevelPhysical};
    PWModelTable table{&model, "t"};
    PWModelField a{&table, "a"};
    PWModelField b{&table, "b"};

private:
    const PWModelObjectPropertiesRelatedMapsField& m_map;
    PWModelObjectConditionParam m_param;
};

// One row of a table test; compared tells whether property is expected in the list for a and b.
struct Case {
    PWModelObjectProperty property;
    bool compared;
    Column a, b;
};

// Builds a fresh Pair for each check, so no state leaks between rows. The rows must hold types the
// map treats as equivalent, since that is asserted as well, though just in the order a, b; the
// property is checked in both orders.
void expectBothWays(DatabaseType type, int version, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The row number comes from pointer distance, which works because c is a reference into
        // the list and not a copy.
        SCOPED_TRACE(testing::Message() << "row " << &c - cases.begin() << ", " << c.a.type);
        EXPECT_TRUE(Pair(type, version, c.a, c.b).sameType());
        EXPECT_EQ(Pair(type, version, c.a, c.b).compares(c.property), c.compared);
        EXPECT_EQ(Pair(type, version, c.b, c.a).compares(c.property), c.compared);
    }
}

TEST(ColumnMaps, MySQLAndMariaDBIgnoreDefaultWidthsAndTheSpellingOfBits) {
    for (const DatabaseType type : {DatabaseTypeMySQL, DatabaseTypeMariaDB}) {
        // A missing width equals the server's own: int against 11 is no difference, against 10 it
        // is. Bit defaults are compared by value, so 5 equals b'101' while 1 differs from b'10',
        // which is 2. The 64-bit rows guard against truncation: 4294967296 is 2 to the power of
        // 32, whose low 32 bits are all zero, so a 32-bit reading would take it for 0. A default
        // of 0 still differs from having no default.
        expectBothWays(type, 50605,
                       {
                           {kLength, false, {"int"}, {"INTEGER", 11}},
                           {kLength, true, {"int"}, {"int", 10}},
                           {kLength, false, {"bool"}, {"tinyint", 1}},
                           {kLength, false, {"numeric"}, {"decimal", 10}},
                           {kLength, false, {"year"}, {"year", 4}},
                           {kLength, true, {"year", 2}, {"year", 4}},
                           {kLength, true, {"varchar", 0}, {"varchar", 1}},
                           {kDefault, false, {"bit", 8, "5"}, {"bit", 8, "b'101'"}},
                           {kDefault, true, {"bit", 8, "1"}, {"bit", 8, "b'10'"}},
                           {kDefault, true, {"bit", 8, "0x01"}, {"bit", 8, "0"}},
                           {kDefault, true, {"bit", 64, "0"}, {"bit", 64, "b'100000000000000000000000000000000'"}},
                           {kDefault, true, {"bit", 64, "4294967296"}, {"bit", 64, "0"}},
                           {kDefault, true, {"bit", 1, "0"}, {"bit", 1}},
                           {kLength, false, {"char"}, {"char", 1}},
                           {kLength, false, {"binary"}, {"BINARY", 1}},
                       });
        // The server's width leaves room for a sign only where the column has one.
        const struct {
            const char* type;
            // For tinyint, -128 takes four characters, while the largest unsigned value, 255,
            // takes three.
            int signedWidth;
            int unsignedWidth;
        } integers[] = {
            {"tinyint", 4, 3}, {"smallint", 6, 5}, {"mediumint", 9, 8}, {"int", 11, 10}, {"bigint", 20, 20}};
        for (const auto& integer : integers) {
            for (const bool isUnsigned : {false, true}) {
                SCOPED_TRACE(std::string(integer.type) + (isUnsigned ? " unsigned" : ""));
                const int width = isUnsigned ? integer.unsignedWidth : integer.signedWidth;
                const int otherWidth = isUnsigned ? integer.signedWidth : integer.unsignedWidth;
                // Tries the right width and the one that belongs to the other signedness. A signed
                // tinyint gives 4 as no difference and 3 as one; for bigint both widths are 20, so
                // neither may count.
                for (const auto& [length, compared] : {std::pair{width, false}, {otherWidth, width != otherWidth}}) {
                    Pair pair(type, 50605, {integer.type}, {integer.type, length});
                    // Both columns get the same sign, which leaves the width as the one thing that
                    // differs.
                    pair.a.setUnsigned(isUnsigned);
                    pair.b.setUnsigned(isUnsigned);
                    EXPECT_EQ(pair.compares(kLength), compared) << "width " << length;
                }
            }
        }
    }
}

// Starts from two plain int columns and changes them step by step, so each expectation builds on
// the setters above it.
TEST(ColumnMaps, MySQLPropertiesFollowEngineVersionAndGeneration) {
    Pair pair(DatabaseTypeMySQL, 50700, {"int"}, {"int"});
    pair.table.setTableType("InnoDB");
    // ElementsAre fixes the order as well as the content, so a property added to or moved within
    // the map shows up here.
    EXPECT_THAT(pair.related(), ElementsAre(kLength, PropertyTableFieldNotNull, kDefault, PropertyTableFieldComment,
                                            PropertyTableFieldUnsigned, PropertyTableFieldAutoInc,
                                            PropertyTableFieldZeroFill, PropertyTableFieldVirtual));
    // With one generated column, neither the default nor the expression can be set against a
    // counterpart, so both drop out.
    pair.b.setVirtual(true);
    EXPECT_FALSE(pair.compares(kDefault));
    EXPECT_FALSE(pair.compares(PropertyTableFieldVirtualExpr));
    // Once both are generated, the expression counts. The kind does not: b has none set, and that
    // equals an explicit "virtual".
    pair.a.setVirtual(true);
    pair.a.setVirtualType("virtual");
    EXPECT_TRUE(pair.compares(PropertyTableFieldVirtualExpr));
    EXPECT_FALSE(pair.compares(PropertyTableFieldVirtualType));
    // The engine belongs to the table both columns share, and under "memory" generation is no
    // longer compared at all.
    pair.table.setTableType("memory");
    EXPECT_FALSE(pair.compares(PropertyTableFieldVirtual));

    // The length of a time column starts to count at 50604, so the same pair gives opposite
    // answers one version apart.
    EXPECT_FALSE(Pair(DatabaseTypeMySQL, 50603, {"time"}, {"time", 3}).compares(kLength));
    EXPECT_TRUE(Pair(DatabaseTypeMySQL, 50604, {"time"}, {"time", 3}).compares(kLength));
    // Update timestamps have their boundary between 100000 and 100001 on MariaDB.
    EXPECT_FALSE(
        Pair(DatabaseTypeMariaDB, 100000, {"datetime"}, {"datetime"}).compares(PropertyTableFieldOnUpdateTimestamp));
    EXPECT_TRUE(
        Pair(DatabaseTypeMariaDB, 100001, {"datetime"}, {"datetime"}).compares(PropertyTableFieldOnUpdateTimestamp));
}

// A trailing cast is dropped before defaults are compared, so 'abc' equals 'abc'::character
// varying, but 'n' and 'N' stay different. Case is ignored for inet, yet counts for jsonb, json
// and xml. Some defaults match by meaning: 'yes' equals true, and a serial equals an int4 fed by
// nextval. A NULL default against none counts for a varchar of length 9, but not for one without a
// length.
TEST(ColumnMaps, PostgreSQLIgnoresCastsButNotTheLiteralsCase) {
    // The length rows follow how the server stores a type. Lengths 10 and 20 of float both mean
    // single precision, while 30 means double, so just the last counts. A timestamp length of -1
    // acts as "none given" and equals the default precision of 6.
    expectBothWays(
        DatabaseTypePostgreSQL, 150000,
        {
            {kDefault, false, {"varchar", 9, "'abc'"}, {"character varying", 9, "'abc'::character varying"}},
            {kDefault, true, {"varchar", 9, "'n'"}, {"varchar", 9, "'N'::character varying"}},
            {kDefault, false, {"varchar", 9, nullptr, DefaultNull}, {"varchar", 9, "NULL::character varying"}},
            {kDefault, false, {"varchar", 0, nullptr, DefaultNull}, {"varchar"}},
            {kDefault, true, {"varchar", 9, nullptr, DefaultNull}, {"varchar", 9}},
            {kDefault, true, {"text", 0, "'a'"}, {"text", 0, "'b'::text"}},
            {kDefault, false, {"text", 0, "'a'"}, {"text", 0, "'a'::text"}},
            {kDefault, false, {"text", 0, nullptr, DefaultEmptyString}, {"text", 0, "''::text"}},
            {kDefault, true, {"text", 0, nullptr, DefaultEmptyString}, {"text", 0, nullptr, DefaultNull}},
            {kDefault, true, {"jsonb", 0, R"('"a"')"}, {"jsonb", 0, R"('"A"'::jsonb)"}},
            {kDefault, true, {"json", 0, R"('"a"')"}, {"json", 0, R"('"A"'::json)"}},
            {kDefault, true, {"xml", 0, "'<a/>'"}, {"xml", 0, "'<A/>'::xml"}},
            {kDefault, false, {"inet", 0, "'::FF'"}, {"inet", 0, "'::ff'::inet"}},
            {kDefault, false, {"bit", 3, "B'101'"}, {"bit", 3, R"('101'::"bit")"}},
            {kDefault, false, {"bool", 0, "'yes'"}, {"boolean", 0, "true"}},
            {kDefault, true, {"bool", 0, "false"}, {"bool", 0, "true"}},
            {kDefault, false, {"serial"}, {"int4", 0, "nextval('t_a_seq'::regclass)"}},
            {kLength, false, {"char"}, {"character", 1}},
            {kLength, false, {"float", 10}, {"float", 20}},
            {kLength, true, {"float", 10}, {"float", 30}},
            {kLength, false, {"timestamp", -1}, {"timestamp without time zone", 6}},
            {kLength, true, {"timestamp", 7}, {"timestamp", 8}},
        });
}

TEST(ColumnMaps, OracleAndSQLServerIgnoreDefaultSizesAndParentheses) {
    // Length -1 again means "none given" and matches timestamp's 6, whereas 0 is a real precision
    // and differs. The scale of a number counts as soon as one side has a precision, as in
    // number(10) against a bare number.
    expectBothWays(DatabaseTypeOracle, 120000,
                   {
                       {kLength, false, {"CHAR"}, {"character", 1}},
                       {kLength, true, {"varchar2"}, {"varchar2", 1}},
                       {PropertyTableFieldDecimal, false, {"number", -1}, {"numeric"}},
                       {PropertyTableFieldDecimal, true, {"number", 10}, {"number"}},
                       {kLength, false, {"timestamp", -1}, {"timestamp", 6}},
                       {kLength, true, {"timestamp", 0}, {"timestamp", 6}},
                   });
    // The server stores defaults in parentheses, so 0 equals ((0)). The text type is an exception
    // here: 'x' and ('x') are reported as different. A missing length means 1 for varchar but not
    // for nvarchar, and time defaults to 7.
    expectBothWays(DatabaseTypeSQLServer, 120000,
                   {
                       {kDefault, false, {"int", 0, "0"}, {"int", 0, "((0))"}},
                       {kDefault, true, {"int", 0, "1"}, {"int", 0, "((0))"}},
                       {kDefault, false, {"datetime", 0, "getdate()"}, {"datetime", 0, "(getdate())"}},
                       {kDefault, true, {"text", 0, "'x'"}, {"text", 0, "('x')"}},
                       {kLength, false, {"varchar"}, {"varchar", 1}},
                       {kLength, true, {"nvarchar"}, {"nvarchar", 1}},
                       {kLength, false, {"time", -1}, {"time", 7}},
                       {PropertyTableFieldSparse, false, {"VARCHAR(max)", 0, "'x'"}, {"varchar(MAX)"}},
                   });
    // An empty pair of parentheses is kept, not reduced to an empty string.
    EXPECT_EQ(remove_brackets("()"), "()");
}

TEST(ColumnMaps, SQLServerLeavesOutWhatSparseAndComputedColumnsCannotHave) {
    Pair plain(DatabaseTypeSQLServer, 120000, {"int"}, {"int"});
    EXPECT_TRUE(plain.compares(PropertyTableFieldAutoInc));
    // One sparse column is enough to take the identity property out of the comparison.
    plain.b.setSparse(true);
    EXPECT_FALSE(plain.compares(PropertyTableFieldAutoInc));
    EXPECT_TRUE(plain.compares(PropertyTableFieldSparse));

    Pair computed(DatabaseTypeSQLServer, 120000, {"Computed Column"}, {"Computed Column"});
    computed.a.setComputedExpr("a+1");
    computed.b.setComputedExpr("(a+1)");
    computed.a.setPersisted(true);
    // The expressions a+1 and (a+1) count as equal, so the expression is absent from the list; the
    // columns differ in being persisted, and nullability is left out while one of them is not.
    EXPECT_THAT(computed.related(), ElementsAre(PropertyTableFieldComment, PropertyTableFieldPersisted));
    // The case of the letter is enough to make the expressions differ. With both columns
    // persisted, nullability comes into play too.
    computed.b.setComputedExpr("(A+1)");
    computed.b.setPersisted(true);
    EXPECT_TRUE(computed.compares(PropertyTableFieldComputedExpr));
    EXPECT_TRUE(computed.compares(PropertyTableFieldNotNull));
}

// Checks type equivalence by itself, in both orders. Old MySQL servers change types on their own:
// up to a certain version a varchar(70000) becomes a mediumtext, so the pair is equal at 50100 and
// different at 50500. In PostgreSQL, float(30) is a float8, but float(24) still fits single
// precision.
TEST(ColumnMaps, SomeTypesAreTheSameOnlyForCertainLengthsAndVersions) {
    const struct {
        DatabaseType type;
        int version;
        bool same;
        Column a, b;
    } cases[] = {
        {DatabaseTypeMySQL, 40101, true, {"char", 10}, {"varchar", 10}},
        {DatabaseTypeMySQL, 40101, false, {"char", 10}, {"varchar", 20}},
        {DatabaseTypeMySQL, 50003, false, {"char", 10}, {"varchar", 10}},
        {DatabaseTypeMySQL, 40101, true, {"varbinary", 300}, {"blob"}},
        {DatabaseTypeMySQL, 50100, true, {"varchar", 70000}, {"mediumtext"}},
        {DatabaseTypeMySQL, 50500, false, {"varchar", 70000}, {"mediumtext"}},
        {DatabaseTypeMySQL, 80000, true, {"json"}, {"JSON"}},
        {DatabaseTypePostgreSQL, 150000, true, {"float", 30}, {"float8"}},
        {DatabaseTypePostgreSQL, 150000, false, {"float", 24}, {"float8"}},
        {DatabaseTypePostgreSQL, 150000, true, {"real"}, {"float4"}},
        {DatabaseTypeOracle, 120000, true, {"number"}, {"integer"}},
        {DatabaseTypeOracle, 120000, false, {"number", 10}, {"integer"}},
        {DatabaseTypeSQLServer, 120000, true, {"timestamp"}, {"rowversion"}},
        {DatabaseTypeSQLite, 30000, false, {"INTEGER"}, {"TEXT"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pair(c.type, c.version, c.a, c.b).sameType(), c.same) << "row " << &c - cases;
        EXPECT_EQ(Pair(c.type, c.version, c.b, c.a).sameType(), c.same) << "row " << &c - cases;
    }
}

TEST(ColumnMaps, ColumnsWithoutACommonGroupGetTheSupportedDefaults) {
    // INTEGER and TEXT are not equivalent, so no rule for a shared type applies and a general list
    // is returned, again checked in order.
    EXPECT_THAT(Pair(DatabaseTypeSQLite, 20800, {"INTEGER"}, {"TEXT"}).related(),
                ElementsAre(PropertyTableFieldDefaultType, kLength, PropertyTableFieldDecimal,
                            PropertyTableFieldNotNull, kDefault));
    // Databases without a map give a null pointer, as does a number converted to the enum, so
    // callers must test the result before using it.
    EXPECT_EQ(pwGetModelObjectPropertiesRelatedMapsField(DatabaseTypeGeneric), nullptr);
    EXPECT_EQ(pwGetModelObjectPropertiesRelatedMapsField(DatabaseType{7}), nullptr);
}

}  // namespace
