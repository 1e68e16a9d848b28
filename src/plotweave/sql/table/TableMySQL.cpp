// The table options of MySQL and MariaDB.

#include <string>
#include <variant>

#include "plotweave/sql/table/TableWriter.h"

namespace plotweave {
namespace {

/// How a clause writes its value.
enum class Form { AsStored, Flag, Name, Identifier, Literal, Parenthesised };

struct Clause {
    PWModelObjectProperty property;
    const char* head;
    Form form = Form::AsStored;
    bool PWSQLParams::*option = nullptr;  ///< What the buffer must have on, if anything.
};

constexpr Clause kClauses[] = {
    {PropertyTableType, "ENGINE = "},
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
    {PropertyTableInsertMethod, "INSERT_METHOD = "},
    {PropertyTableKeyBlockSize, "KEY_BLOCK_SIZE = "},
    {PropertyTableMaxRows, "MAX_ROWS = "},
    {PropertyTableMinRows, "MIN_ROWS = "},
    {PropertyTablePackKeys, "PACK_KEYS = "},
    {PropertyTablePageChecksum, "PAGE_CHECKSUM = ", Form::Flag},
    {PropertyTableRowFormat, "ROW_FORMAT = "},
    {PropertyTableStatsAutoRecalc, "STATS_AUTO_RECALC = "},
    {PropertyTableStatsPersistent, "STATS_PERSISTENT = "},
    {PropertyTableStatsSamplePages, "STATS_SAMPLE_PAGES = "},
    {PropertyTableStorage, "STORAGE "},
    {PropertyTableTablespace, "TABLESPACE ", Form::Identifier},
    {PropertyTableTransactional, "TRANSACTIONAL = ", Form::Flag},
    {PropertyTableUnions, "UNION = ", Form::Parenthesised},
};

bool isAskedFor(const SQLContext& out, const Clause& clause) {
    return !clause.option || out.sql().*clause.option;
}

/// "" for an option that is unset or off.
std::string valueOf(const PWModelTable& table, PWModelObjectProperty property) {
    if (property == PropertyTableComment) return pwToString(table.getComment());
    const TableOptionValue value = findTableOption(property)->get(table.options());
    if (const auto* number = std::get_if<long long>(&value)) return *number == kUnsetOption ? "" : pwToString(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "";
    return std::get<OptionalText>(value).value_or("");
}

std::string clauseText(const SQLContext& out, const Clause& clause, const std::string& value) {
    const std::string head = clause.head;
    switch (clause.form) {
        case Form::Flag: return head + (value.empty() ? "0" : "1");
        case Form::Name: return head + out.storedOrQuoted(value);
        case Form::Identifier: return head + out.quote(value);
        case Form::Literal: return head + out.literal(value);
        case Form::Parenthesised: return head + "( " + value + " )";
        case Form::AsStored: break;
    }
    return head + value;
}

bool differs(const PWSQL& sql, const TableChange& change, PWModelObjectProperty property) {
    switch (property) {
        // A table that names no character set or collation has that of its schema, on either side.
        case PropertyTableCharset:
            return !pwEqualStringsCI(getTableCharsetDefault(sql, &change.current),
                                     getTableCharsetDefault(sql, &change.wanted));
        case PropertyTableCollation:
            return !pwEqualStringsCI(getTableCollationDefault(sql, &change.current),
                                     getTableCollationDefault(sql, &change.wanted));
        case PropertyTableComment:
        case PropertyTableConnection: return valueOf(change.current, property) != valueOf(change.wanted, property);
        default: return change.changes(property);
    }
}

class MySQLTableWriter final : public TableWriter {
public:
    void addOptions(const SQLContext& out, const PWModelTable& table, ClauseList& lines) const override {
        for (const Clause& clause : kClauses) {
            const std::string value = valueOf(table, clause.property);
            if (!value.empty() && isAskedFor(out, clause) && out.supports(clause.property)) {
                lines.add(clauseText(out, clause, value));
            }
        }
    }

    void alterOptions(const SQLContext& out, const TableChange& change) const override {
        ClauseList clauses(",\n");
        for (const Clause& clause : kClauses) {
            if (!change.properties.contains(clause.property) || !isAskedFor(out, clause)) continue;
            if (!differs(out.sql(), change, clause.property)) continue;
            // Of the options that are cleared, only the flags, the comment and the character set are reset.
            const std::string value = valueOf(change.wanted, clause.property);
            if (!value.empty() || clause.form == Form::Flag || clause.property == PropertyTableComment) {
                clauses.add(clauseText(out, clause, value));
            } else if (clause.property == PropertyTableCharset) {
                clauses.add("DEFAULT CHARACTER SET DEFAULT");
            }
        }
        if (clauses.empty()) return;
        if (out.sql().standaloneConstraints) {
            out.addSuffix(out.alterTable() + clauses.text());
        } else {
            out.addMain(clauses.text());
        }
    }
};

}  // namespace

const TableWriter& mySQLTableWriter() {
    static const MySQLTableWriter writer;
    return writer;
}

}  // namespace plotweave
