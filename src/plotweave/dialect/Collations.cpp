#include "plotweave/dialect/Collations.h"

#include <algorithm>
#include <string>

#include "plotweave/base/PWStrings.h"

namespace plotweave {
namespace {

struct Default {
    std::string_view charset;
    std::string_view collation;
};

/// As MariaDB 10.11 reports them in information_schema.character_sets, and gb18030, which only MySQL has. MySQL's are
/// the same, but for utf8mb4 from 8.0. utf8 is looked up as utf8mb3.
constexpr Default kDefaults[] = {
    {"armscii8", "armscii8_general_ci"}, {"ascii", "ascii_general_ci"},
    {"big5", "big5_chinese_ci"},         {"binary", "binary"},
    {"cp1250", "cp1250_general_ci"},     {"cp1251", "cp1251_general_ci"},
    {"cp1256", "cp1256_general_ci"},     {"cp1257", "cp1257_general_ci"},
    {"cp850", "cp850_general_ci"},       {"cp852", "cp852_general_ci"},
    {"cp866", "cp866_general_ci"},       {"cp932", "cp932_japanese_ci"},
    {"dec8", "dec8_swedish_ci"},         {"eucjpms", "eucjpms_japanese_ci"},
    {"euckr", "euckr_korean_ci"},        {"gb18030", "gb18030_chinese_ci"},
    {"gb2312", "gb2312_chinese_ci"},     {"gbk", "gbk_chinese_ci"},
    {"geostd8", "geostd8_general_ci"},   {"greek", "greek_general_ci"},
    {"hebrew", "hebrew_general_ci"},     {"hp8", "hp8_english_ci"},
    {"keybcs2", "keybcs2_general_ci"},   {"koi8r", "koi8r_general_ci"},
    {"koi8u", "koi8u_general_ci"},       {"latin1", "latin1_swedish_ci"},
    {"latin2", "latin2_general_ci"},     {"latin5", "latin5_turkish_ci"},
    {"latin7", "latin7_general_ci"},     {"macce", "macce_general_ci"},
    {"macroman", "macroman_general_ci"}, {"sjis", "sjis_japanese_ci"},
    {"swe7", "swe7_swedish_ci"},         {"tis620", "tis620_thai_ci"},
    {"ucs2", "ucs2_general_ci"},         {"ujis", "ujis_japanese_ci"},
    {"utf16", "utf16_general_ci"},       {"utf16le", "utf16le_general_ci"},
    {"utf32", "utf32_general_ci"},       {"utf8mb3", "utf8mb3_general_ci"},
    {"utf8mb4", "utf8mb4_general_ci"},
};

/// The older name of utf8mb3, which older servers report, and which newer ones still take.
constexpr std::string_view kOldUtf8 = "utf8";
constexpr std::string_view kUtf8 = "utf8mb3";
/// What begins the name of each collation that names no character set (MariaDB from 10.10).
constexpr std::string_view kUnbound = "uca1400_";

bool startsWithCI(std::string_view text, std::string_view head) {
    return text.size() >= head.size() && pwEqualStringsCI(text.substr(0, head.size()), head);
}

/// The name of a character set or collation with utf8mb3 for utf8.
std::string newName(std::string_view name) {
    const std::string_view charset = name.substr(0, name.find('_'));
    if (!pwEqualStringsCI(charset, kOldUtf8)) return std::string(name);
    return std::string(kUtf8).append(name.substr(charset.size()));
}

/// The collation with the character set that it has, if it names none and that set is known.
std::string boundCollation(std::string_view collation, std::string_view charset) {
    if (charset.empty() || !startsWithCI(collation, kUnbound)) return newName(collation);
    return newName(std::string(charset).append("_").append(collation));
}

}  // namespace

std::optional<std::string_view> defaultCollation(DatabaseType type, int serverVersion, std::string_view charset) {
    if (!isMySQLFamily(type)) return std::nullopt;
    if (type == DatabaseTypeMySQL && serverVersion >= version(8) && pwEqualStringsCI(charset, "utf8mb4"))
        return "utf8mb4_0900_ai_ci";
    const auto* found = std::ranges::find_if(
        kDefaults, [&](const Default& entry) { return sameCharset(type, entry.charset, charset); });
    return found == std::end(kDefaults) ? std::nullopt : std::optional(found->collation);
}

std::string_view charsetOfCollation(std::string_view collation) {
    return startsWithCI(collation, kUnbound) ? std::string_view() : collation.substr(0, collation.find('_'));
}

bool sameCharset(DatabaseType type, TextView name, TextView other) {
    if (pwEqualStringsCI(name, other)) return true;
    return isMySQLFamily(type) && pwEqualStringsCI(newName(name), newName(other));
}

bool sameCollation(DatabaseType type, TextView name, TextView other, TextView charset) {
    if (pwEqualStringsCI(name, other)) return true;
    if (!isMySQLFamily(type)) return false;
    return pwEqualStringsCI(boundCollation(name, charset), boundCollation(other, charset));
}

}  // namespace plotweave
