// The exported character tables. They must be plain arrays for C, so a macro applies each rule to every index.

#include "common/quillet_text.h"
#include "quillet/util.h"

namespace {

// The 96-entry tables start at the space, so a byte's index is its value minus 32: 'A' (65) is
// entry 33. Tokenizer::isIdChar subtracts the same amount, so the two must change together.
constexpr int kFirstTableByte = 32;

constexpr bool within(int c, char first, char last) {
    return c >= first && c <= last;
}
constexpr bool letter(int c) {
    return within(c, 'a', 'z') || within(c, 'A', 'Z');
}
constexpr bool digit(int c) {
    return within(c, '0', '9');
}

// The cast back to unsigned char keeps bytes above 127 as they are, even where char is signed.
constexpr unsigned char lowerCase(int c) {
    return static_cast<unsigned char>(quillet::toLower(static_cast<char>(c)));
}

// A byte can have several bits: 'a' is a letter, a hex digit and lower case, while '7' is a digit
// and a hex digit.
constexpr unsigned char classBits(int c) {
    unsigned char bits = 0;
    if (c == ' ' || within(c, '\t', '\r')) bits |= QuilletCharSpace;
    if (letter(c)) bits |= QuilletCharLetter;
    if (digit(c)) bits |= QuilletCharDigit;
    if (digit(c) || within(c, 'a', 'f') || within(c, 'A', 'F')) bits |= QuilletCharHexDigit;
    if (within(c, 'a', 'z')) bits |= QuilletCharLowerCase;
    return bits;
}

// Tells what may continue a name, not what may start one: digits pass here, but commonLexicon
// sends a leading digit to scanNumber.
constexpr bool nameByte(int c) {
    return letter(c) || digit(c) || c == '$' || c == '_';
}
constexpr bool sqlServerNameByte(int c) {
    return nameByte(c) || c == '#' || c == '@';
}

}  // namespace

#define FOR_4(rule, c) rule(c), rule((c) + 1), rule((c) + 2), rule((c) + 3)
#define FOR_16(rule, c) FOR_4(rule, c), FOR_4(rule, (c) + 4), FOR_4(rule, (c) + 8), FOR_4(rule, (c) + 12)
#define FOR_32(rule, c) FOR_16(rule, c), FOR_16(rule, (c) + 16)
#define FOR_96(rule, c) FOR_32(rule, c), FOR_32(rule, (c) + 32), FOR_32(rule, (c) + 64)
// The blocks cover 0-95, 96-191, 192-223 and 224-255 in order. An omitted block would still
// compile, because C++ fills the remaining entries with 0.
#define FOR_256(rule) FOR_96(rule, 0), FOR_96(rule, 96), FOR_32(rule, 192), FOR_32(rule, 224)

const unsigned char QuilletUpperToLower[256] = {FOR_256(lowerCase)};
const unsigned char QuilletCtypeMap[256] = {FOR_256(classBits)};

const unsigned char QuilletSQLiteIsAsciiIdChar[96] = {FOR_96(nameByte, kFirstTableByte)};
const unsigned char QuilletPostgreSQLIsAsciiIdChar[96] = {FOR_96(nameByte, kFirstTableByte)};
const unsigned char QuilletMySQLIsAsciiIdChar[96] = {FOR_96(nameByte, kFirstTableByte)};
const unsigned char QuilletOracleIsAsciiIdChar[96] = {FOR_96(nameByte, kFirstTableByte)};
const unsigned char QuilletMSSQLIsAsciiIdChar[96] = {FOR_96(sqlServerNameByte, kFirstTableByte)};
