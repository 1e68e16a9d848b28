// The table options of MySQL and MariaDB.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "plotweave/dialect/Collations.h"
#include "plotweave/sql/table/TableWriter.h"

namespace plotweave {
namespace {

/// How a clause writes its value. A number is written as stored; a word, a count and a list of tables only when they
/// are one.
enum class Form { AsStored, Flag, Name, Identifier, Literal, Word, Count, Tables };

// The one word that a count may be instead of digits.
constexpr std::string_view kDefault[] = {"DEFAULT"};
constexpr std::string_view kSwitches[] = {"DEFAULT", "0", "1"};
constexpr std::string_view kInsertMethods[] = {"NO", "FIRST", "LAST"};
constexpr std::string_view kRowFormats[] = {"DEFAULT",   "DYNAMIC", "FIXED", "COMPRESSED",
                                            "REDUNDANT", "COMPACT", "PAGE"};
constexpr std::string_view kStorages[] = {"DISK", "MEMORY"};

// One table option: where its value comes from, the text before the value, and how the value is
// written. `head` carries its own separator, either " = " or a space.
struct Clause {
    PWModelObjectProperty property;
    const char* head;
    Form form = Form::AsStored;
    bool PWSQLParams::*option = nullptr;        ///< What the buffer must have on, if anything.
    std::span<const std::string_view> words{};  ///< Of a word or a count.
};

// The order here is the order of the clauses in both CREATE and ALTER. Except for the comment, a
// property listed here must be known to `findTableOption`, whose result `valueOf` uses without a
// test.
constexpr Clause kClauses[] = {
    {PropertyTableType, "ENGINE = ", Form::Name},
    {PropertyTableAutoIncValue, "AUTO_INCREMENT = ", Form::AsStored, &PWSQLParams::withAutoIncValue},
    {PropertyTableAvgRowLength, "AVG_ROW_LENGTH = "},
    {PropertyTableCharset, "DEFAULT CHARACTER SET = ", Form::Name, &PWSQLParams::withCharsetCollation},
    {PropertyTableChecksum, "CHECKSUM = ", Form::Flag},
    {PropertyTableCollation, "COLLATE = ", Form::Name, &PWSQLParams::withCharsetCollation},
    {PropertyTableComment, "COMMENT = ", Form::Literal},
    {PropertyTableConnection, "CONNECTION = ", Form::Literal},
    {PropertyTableDataDirectory, "DATA DIRECTORY = ", Form::Literal},
    {PropertyTableDelayKeyWrite, "DELAY_KEY_WRITE = ", Form::Flag},
    {PropertyTableIndexDirectory, "INDEX DIRECTORY = ", Form::Literal},
    {PropertyTableInsertMethod, "INSERT_METHOD = ", Form::Word, nullptr, kInsertMethods},
    {PropertyTableKeyBlockSize, "KEY_BLOCK_SIZE = "},
    {PropertyTableMaxRows, "MAX_ROWS = "},
    {PropertyTableMinRows, "MIN_ROWS = "},
    {PropertyTablePackKeys, "PACK_KEYS = ", Form::Word, nullptr, kSwitches},
    {PropertyTablePageChecksum, "PAGE_CHECKSUM = ", Form::Flag},
    {PropertyTableRowFormat, "ROW_FORMAT = ", Form::Word, nullptr, kRowFormats},
    {PropertyTableStatsAutoRecalc, "STATS_AUTO_RECALC = ", Form::Word, nullptr, kSwitches},
    {PropertyTableStatsPersistent, "STATS_PERSISTENT = ", Form::Word, nullptr, kSwitches},
    {PropertyTableStatsSamplePages, "STATS_SAMPLE_PAGES = ", Form::Count, nullptr, kDefault},
    {PropertyTableStorage, "STORAGE ", Form::Word, nullptr, kStorages},
    {PropertyTableTablespace, "TABLESPACE ", Form::Identifier},
    {PropertyTableTransactional, "TRANSACTIONAL = ", Form::Flag},
    {PropertyTableUnions, "UNION = ", Form::Tables},
};

// A clause without a switch is always wanted; the others follow the buffer, so with
// `withCharsetCollation` off neither the character set nor the collation is written.
bool isAskedFor(const SQLContext& out, const Clause& clause) {
    return !clause.option || out.sql().*clause.option;
}

/// "" for an option that is unset or off.
std::string valueOf(const PWModelTable& table, PWModelObjectProperty property) {
    // The comment belongs to the table and not to its options, so it is answered before the
    // lookup.
    if (property == PropertyTableComment) return pwToString(table.getComment());
    const TableOptionValue value = findTableOption(property)->get(table.options());
    if (const auto* number = std::get_if<long long>(&value)) return *number == kUnsetOption ? "" : pwToString(*number);
    // A flag that is off looks the same as an unset option. `addOptions` can therefore skip it,
    // while `alterOptions` has to look at the form to write the 0.
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "";
    // Only text is left at this point; `std::get` throws if the variant holds another type.
    return std::get<OptionalText>(value).value_or("");
}

bool isCount(std::string_view value) {
    // `all_of` is true for an empty range, hence the first test. "20" is a count; "-1" and "2 0"
    // are not.
    return !value.empty() && std::ranges::all_of(value, isAsciiDigit);
}

/// The clause; "" with a remark for a value that it cannot hold.
std::string clauseText(const SQLContext& out, const Clause& clause, const std::string& value) {
    const std::string head = clause.head;
    // The name used in remarks: "ROW_FORMAT = " gives "ROW_FORMAT". "STORAGE " has no equals sign,
    // so `find` returns `npos`, `substr` takes the whole head and the trim removes the space.
    const std::string name = pwTrimAsString(head.substr(0, head.find('=')));
    switch (clause.form) {
        case Form::Flag: return head + (value.empty() ? "0" : "1");
        case Form::Name: return head + out.storedOrQuoted(value);
        case Form::Identifier: return head + out.quote(value);
        case Form::Literal: return head + out.literal(value);
        case Form::Count:
            if (isCount(value)) return head + value;
            // A value that is not all digits may still be DEFAULT, which the word check below
            // decides.
            [[fallthrough]];
        case Form::Word: {
            const std::string word = out.knownWord(value, clause.words, name);
            // Without a valid word the head goes too, since a clause with no value would break the
            // statement.
            return word.empty() ? "" : head + word;
        }
        case Form::Tables:
            // The list is written unquoted between the parentheses, so it must pass as a list of
            // names first. Otherwise the clause is reported as left out.
            if (out.isNameList(value, "$")) return head + "( " + value + " )";
            out.addLeftOut(name, value);
            return {};
        case Form::AsStored: break;
    }
    return head + value;
}

// Tells whether an option needs a clause in ALTER TABLE. Character set and collation are compared
// by the values in effect, so naming the schema's own default explicitly is no change.
bool differs(const SQLContext& out, const TableChange& change, PWModelObjectProperty property) {
    const PWSQL& sql = out.sql();
    switch (property) {
        // A table that names no character set or collation has that of its schema, on either side.
        case PropertyTableCharset:
            return !sameCharset(out.type(), getTableCharsetDefault(sql, &change.current),
                                getTableCharsetDefault(sql, &change.wanted));
        case PropertyTableCollation:
            return !sameCollation(out.type(), getTableCollationDefault(sql, &change.current),
                                  getTableCollationDefault(sql, &change.wanted),
                                  getTableCharsetDefault(sql, &change.wanted));
        case PropertyTableComment:
        // Compared as text, so an unset connection and an empty one are equal.
        case PropertyTableConnection: return valueOf(change.current, property) != valueOf(change.wanted, property);
        default: return change.changes(property);
    }
}

// Both methods walk `kClauses`, read each value with `valueOf` and let `clauseText` shape it. They
// differ in what an empty value means: a new table just omits the clause, while an existing table
// would keep its old setting, so some options need an explicit reset.
class MySQLTableWriter final : public TableWriter {
public:
    void addOptions(const SQLContext& out, const PWModelTable& table, ClauseList& lines) const override {
        for (const Clause& clause : kClauses) {
            const std::string value = valueOf(table, clause.property);
            if (value.empty() || !isAskedFor(out, clause) || !out.supports(clause.property)) continue;
            // `clauseText` may have rejected the value, and an empty entry would spoil the list.
            if (const std::string text = clauseText(out, clause, value); !text.empty()) lines.add(text);
        }
    }

    void alterOptions(const SQLContext& out, const TableChange& change) const override {
        ClauseList clauses(",\n");
        for (const Clause& clause : kClauses) {
            // Only the properties selected for this change are considered, even if others differ
            // too.
            if (!change.properties.contains(clause.property) || !isAskedFor(out, clause)) continue;
            if (!differs(out, change, clause.property)) continue;
            // Of the options that are cleared, only the flags, the comment and the character set are reset.
            const std::string value = valueOf(change.wanted, clause.property);
            // Turning the checksum off gives an empty value but still writes "CHECKSUM = 0", and a
            // cleared comment is written as an empty literal. A cleared AVG_ROW_LENGTH writes
            // nothing.
            if (!value.empty() || clause.form == Form::Flag || clause.property == PropertyTableComment) {
                if (const std::string text = clauseText(out, clause, value); !text.empty()) clauses.add(text);
            } else if (clause.property == PropertyTableCharset &&
                       charsetOfCollation(TextView(change.wanted.getCollation())).empty()) {
                // A collation that names its character set brings that one, and needs no reset.
                clauses.add("DEFAULT CHARACTER SET DEFAULT");
            }
        }
        // With nothing to change, no ALTER TABLE without clauses may go out.
        if (clauses.empty()) return;
        // With `standaloneConstraints` the options form one ALTER TABLE of their own after the
        // main statement; otherwise they join the main statement as further clauses.
        if (out.sql().standaloneConstraints) {
            out.addSuffix(out.alterTable() + clauses.text());
        } else {
            out.addMain(clauses.text());
        }
    }
};

}  // namespace

const TableWriter& mySQLTableWriter() {
    // Made on the first call and shared by all callers, which works because the writer holds no
    // state. The reference stays valid until the program ends.
    static const MySQLTableWriter writer;
    return writer;
}

}  // namespace plotweave
