/*
 * Describes the table options as data, so that code can read, write, list or look up an option by
 * its property without a switch over dozens of cases. One constant array, in the order of the
 * property enum, serves both the listing and the lookup, and a compile-time check ties its order
 * to the enum. Reading and writing go through a pointer to member, visited to recover its type,
 * and writing then picks an assign overload for that type. The values themselves live in the
 * TableOptions that the caller passes in; nothing here changes at run time.
 */
#include "plotweave/model/table/TableOptions.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace plotweave {
namespace {

// A new option needs a row at its property's place and a field of the given name in GModelTable,
// which OptionField looks up by that string at run time, so the compiler does not notice a
// misspelling. A row without a fourth entry gets kIgnoreCase.
constexpr TableOption kOptions[] = {
    {PropertyTableType, "tableType", &TableOptions::tableType},
    {PropertyTableCharset, "charset", &TableOptions::charset},
    {PropertyTableCollation, "collation", &TableOptions::collation},
    {PropertyTableAutoIncValue, "autoIncValue", &TableOptions::autoIncValue},
    {PropertyTableIdentitySeed, "identitySeed", &TableOptions::identitySeed},
    {PropertyTableIdentityInc, "identityInc", &TableOptions::identityInc},
    {PropertyTableTablespace, "tablespace", &TableOptions::tablespace, TableOption::kExactCase},
    {PropertyTableStorage, "storage", &TableOptions::storage},
    {PropertyTableInsertMethod, "insertMethod", &TableOptions::insertMethod},
    {PropertyTableConnection, "connection", &TableOptions::connection, TableOption::kExactCase},
    {PropertyTableChecksum, "checksum", &TableOptions::checksum},
    {PropertyTableRowFormat, "rowFormat", &TableOptions::rowFormat},
    {PropertyTableAvgRowLength, "avgRowLength", &TableOptions::avgRowLength},
    {PropertyTableMaxRows, "maxRows", &TableOptions::maxRows},
    {PropertyTableMinRows, "minRows", &TableOptions::minRows},
    {PropertyTableKeyBlockSize, "keyBlockSize", &TableOptions::keyBlockSize},
    {PropertyTablePackKeys, "packKeys", &TableOptions::packKeys},
    {PropertyTableDelayKeyWrite, "delayKeyWrite", &TableOptions::delayKeyWrite},
    {PropertyTableDataDirectory, "dataDirectory", &TableOptions::dataDirectory, TableOption::kExactCase},
    {PropertyTableIndexDirectory, "indexDirectory", &TableOptions::indexDirectory, TableOption::kExactCase},
    {PropertyTableStatsAutoRecalc, "statsAutoRecalc", &TableOptions::statsAutoRecalc},
    {PropertyTableStatsPersistent, "statsPersistent", &TableOptions::statsPersistent},
    {PropertyTableStatsSamplePages, "statsSamplePages", &TableOptions::statsSamplePages},
    {PropertyTableUnions, "unions", &TableOptions::unions, TableOption::kExactCase},
    {PropertyTablePageChecksum, "pageChecksum", &TableOptions::pageChecksum},
    {PropertyTableTransactional, "transactional", &TableOptions::transactional},
    {PropertyTableUnlogged, "unlogged", &TableOptions::unlogged},
    {PropertyTableOwner, "owner", &TableOptions::owner, TableOption::kExactCase},
    {PropertyTableInheritFrom, "inheritFrom", &TableOptions::inheritFrom},
    {PropertyTableHasOids, "hasOids", &TableOptions::hasOids},
    {PropertyTableFillFactor, "fillFactor", &TableOptions::fillFactor},
    {PropertyTableLogging, "logging", &TableOptions::logging},
    {PropertyTableCompression, "compression", &TableOptions::compression},
    {PropertyTableCompressionOption, "compressionOption", &TableOptions::compressionOption},
    {PropertyTableCache, "cache", &TableOptions::cache},
    {PropertyTableParallel, "parallel", &TableOptions::parallel},
    {PropertyTableParallelDegree, "parallelDegree", &TableOptions::parallelDegree},
    {PropertyTableRowMovement, "rowMovement", &TableOptions::rowMovement},
    {PropertyTableOnConflict, "onConflict", &TableOptions::onConflict},
    {PropertyTableWithoutRowID, "withoutRowID", &TableOptions::withoutRowID},
    {PropertyTableLockEscalation, "lockEscalation", &TableOptions::lockEscalation},
    {PropertyTableNotForReplication, "notForReplication", &TableOptions::notForReplication},
    {PropertyTableChangeTracking, "changeTracking", &TableOptions::changeTracking},
    {PropertyTableTrackColumnUpdated, "trackColumnUpdated", &TableOptions::trackColumnUpdated},
};

// Row 0 must hold PropertyTableType, row 1 the value after it, and so on. A swapped, repeated or
// skipped row fails inside the loop; rows missing at the end leave the counter short of
// PropertyTableEnd.
constexpr bool listsEveryOptionInOrder() {
    int expected = PropertyTableType;
    for (const TableOption& option : kOptions) {
        if (option.property != expected++) return false;
    }
    return expected == PropertyTableEnd;
}
static_assert(listsEveryOptionInOrder(), "findTableOption indexes the table by property");

// Serves the members whose type is itself an alternative of the variant. On a value of another
// kind get_if gives null and the member becomes Kind{}: a text given to maxRows stores 0, which is
// not kUnsetOption (-1).
template <class Kind>
void assign(Kind& member, const TableOptionValue& value) {
    const Kind* given = std::get_if<Kind>(&value);
    member = given ? *given : Kind{};
}

// The variant has no std::string alternative, so get_if in the template would not compile for
// these members; overload resolution prefers this function. An absent text and an empty one both
// end up as "".
void assign(std::string& member, const TableOptionValue& value) {
    const OptionalText* given = std::get_if<OptionalText>(&value);
    member = given ? given->value_or("") : "";
}

}  // namespace

TableOptionValue TableOption::get(const TableOptions& options) const {
    // A plain string turns into the OptionalText alternative, so an empty one comes back as a
    // present, empty text. Absent texts come from the OptionalText members alone.
    return std::visit([&](auto field) { return TableOptionValue(options.*field); }, member);
}

void TableOption::set(TableOptions& options, const TableOptionValue& value) const {
    std::visit([&](auto field) { assign(options.*field, value); }, member);
}

// The span and the pointers from findTableOption refer to the static array, so they may be kept
// for the whole run, as OptionField does with its reference.
std::span<const TableOption> tableOptions() {
    return kOptions;
}

const TableOption* findTableOption(PWModelObjectProperty property) {
    // The range is half-open: PropertyTableEnd itself gives null. Within it the distance from
    // PropertyTableType is the row, so PropertyTableCharset gives row 1; the assertion above is
    // what makes this subtraction valid.
    if (property < PropertyTableType || property >= PropertyTableEnd) return nullptr;
    return &kOptions[property - PropertyTableType];
}

}  // namespace plotweave
