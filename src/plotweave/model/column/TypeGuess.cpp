// Choosing the type of a new column from its name.

#include <memory>
#include <string>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

/// A length or scale of 0 leaves the column's own.
struct Type {
    // The name is never null here, because each table row sets it; only the two numbers may be
    // left out.
    const char* name;
    int length = 0;
    int decimal = 0;
};

// The rows in vocabularyOf are filled by position, so a field that is moved or inserted here must
// be moved in every row too.
struct Vocabulary {
    Type identifier;
    Type quantity;
    Type money;
    Type measure;
    Type time;
    Type text;
};

// The tables are static, so the returned reference stays valid. A database without a case of its
// own gets the generic types.
const Vocabulary& vocabularyOf(DatabaseType database) {
    // clang-format off
    static constexpr Vocabulary
        kGeneric{   {"INTEGER"}, {"INTEGER"}, {"DECIMAL", 10, 2}, {"FLOAT"},  {"DATE"},      {"CHAR VARYING", 255}},
        kMySQL{     {"int", 11}, {"int"},     {"decimal", 10, 2}, {"double"}, {"datetime"},  {"varchar", 255}},
        kPostgreSQL{{"int4"},    {"int4"},    {"decimal", 10, 2}, {"float8"}, {"date"},      {"varchar", 255}},
        kOracle{    {"NUMBER"},  {"NUMBER"},  {"NUMBER"},         {"NUMBER"}, {"DATE"},      {"VARCHAR2", 255}},
        kSQLite{    {"INTEGER"}, {"INTEGER"}, {"REAL"},           {"REAL"},   {"TEXT"},      {"TEXT"}},
        kSQLServer{ {"int"},     {"int"},     {"money"},          {"float"},  {"datetime2"}, {"varchar", 255}};
    // clang-format on
    switch (database) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: return kMySQL;
        case DatabaseTypePostgreSQL: return kPostgreSQL;
        case DatabaseTypeOracle: return kOracle;
        case DatabaseTypeSQLite: return kSQLite;
        case DatabaseTypeSQLServer: return kSQLServer;
        default: return kGeneric;
    }
}

using Meaning = Type Vocabulary::*;

struct Clue {
    // The name being judged comes first and the clue word second; for the suffix and contain tests
    // the order matters.
    bool (*matches)(TextView name, TextView word);
    const char* word;
    Meaning meaning;
};

/// The first that matches decides.
constexpr Clue kClues[] = {
    // clang-format off
    {pwSuffixStringCI,  "ID",       &Vocabulary::identifier},
    {pwSuffixStringCI,  "NO",       &Vocabulary::identifier},
    {pwSuffixStringCI,  "NUM",      &Vocabulary::quantity},
    {pwContainStringCI, "QTY",      &Vocabulary::quantity},
    {pwContainStringCI, "NUMBER",   &Vocabulary::quantity},
    {pwEqualStringsCI,  "COUNT",    &Vocabulary::quantity},
    {pwEqualStringsCI,  "AGE",      &Vocabulary::quantity},
    {pwSuffixStringCI,  "PRICE",    &Vocabulary::money},
    {pwSuffixStringCI,  "COST",     &Vocabulary::money},
    {pwSuffixStringCI,  "SALARY",   &Vocabulary::money},
    {pwContainStringCI, "SIZE",     &Vocabulary::measure},
    {pwContainStringCI, "HEIGHT",   &Vocabulary::measure},
    {pwContainStringCI, "WIDTH",    &Vocabulary::measure},
    {pwContainStringCI, "LENGTH",   &Vocabulary::measure},
    {pwContainStringCI, "WEIGHT",   &Vocabulary::measure},
    {pwContainStringCI, "SPEED",    &Vocabulary::measure},
    {pwContainStringCI, "DISTANCE", &Vocabulary::measure},
    {pwContainStringCI, "DATE",     &Vocabulary::time},
    {pwContainStringCI, "TIME",     &Vocabulary::time},
    // clang-format on
};

// Walks the clues from the top, so their order settles names that fit several. WIDTH_NO matches NO
// before WIDTH is tried and becomes an identifier; ORDER_NUMBER passes ID, NO and NUM and stops at
// NUMBER, a quantity. A name without a clue is text.
Meaning meaningOf(const std::string& name) {
    for (const Clue& clue : kClues) {
        if (clue.matches(name, clue.word)) return clue.meaning;
    }
    return &Vocabulary::text;
}

}  // namespace

// The guess is made on a copy and applied through cmdSetModelField, which gets the caller's
// command list, as does the key change that may follow.
void pwGuessFieldType(PWModelField* field, CMDList* commands) {
    if (!field || failed(requireInModel(*field))) return;
    const Meaning meaning = meaningOf(field->nameText());
    // The meaning is a pointer to a member, so the same clue picks a different type in each
    // vocabulary: money is decimal(10, 2) for MySQL but REAL for SQLite.
    const Type& type = vocabularyOf(field->getDatabaseType()).*meaning;

    // Starting from a copy keeps all other properties of the column as they are.
    const std::unique_ptr<PWModelField> guess(field->copy());
    guess->setType(type.name);
    if (type.length != 0) guess->setLength(type.length);
    if (type.decimal != 0) guess->setDecimal(type.decimal);
    if (failed(field->cmdSetModelField(guess.get(), commands))) return;

    const PWModelTable* table = field->getModelTable();
    // The meaning is compared, not the type name, since identifier and quantity are both INTEGER
    // in some vocabularies. Only the table's first column becomes the key.
    if (meaning == &Vocabulary::identifier && table && table->modelFieldAtIndex(0) == field) {
        field->cmdSetModelFieldPrimaryKey(true, commands);
    }
}
