#include "support/Declarations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>

namespace plotweave::test {

namespace {

/// Every header that the library installs, as the build lists them, wherever the test program runs from.
std::vector<std::filesystem::path> installedHeaders() {
    std::vector<std::filesystem::path> headers;
    std::ifstream list(PLOTWEAVE_INSTALLED_HEADERS);
    for (std::string header; std::getline(list, header);) {
        if (!header.empty()) headers.emplace_back(header);
    }
    EXPECT_FALSE(headers.empty()) << PLOTWEAVE_INSTALLED_HEADERS;
    return headers;
}

/// `text` with each run of white space one space, and none at its ends nor before `*`, `&`, `>` and `,` or after `<`.
std::string normalised(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (space && (out.empty() || out.back() == ' ' || out.back() == '<')) continue;
        if (!space && std::strchr("*&>,", c) && !out.empty() && out.back() == ' ') out.pop_back();
        out += space ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

/// The parts of `text` between the commas that no brackets enclose.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : text) {
        if (std::strchr("<([", c)) ++depth;
        if (std::strchr(">)]", c)) --depth;
        if (c == ',' && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (normalised(parts.front()).empty()) parts.clear();
    return parts;
}

struct Parameter {
    std::string type;
    std::string name;
};

/// A parameter as a header writes it: its type, then its name unless the type is all there is, then its default.
Parameter parameterOf(const std::string& text) {
    std::string declared = text;
    int depth = 0;
    for (std::size_t i = 0; i < declared.size(); ++i) {
        if (std::strchr("<([", declared[i])) ++depth;
        if (std::strchr(">)]", declared[i])) --depth;
        if (declared[i] == '=' && depth == 0) {
            declared.resize(i);
            break;
        }
    }
    declared = normalised(declared);
    static const std::regex named(R"(^(.*[\w*&>]) (\w+)$|^(.*[*&])(\w+)$)");
    static const std::set<std::string> typeWords = {"bool", "char", "double", "float", "int", "long", "short"};
    std::smatch match;
    if (!std::regex_match(declared, match, named)) return {declared, ""};
    const std::string type = match[1].matched ? match[1].str() : match[3].str();
    const std::string name = match[1].matched ? match[2].str() : match[4].str();
    if (typeWords.contains(name)) return {declared, ""};
    return {normalised(type), name};
}

/// Whether a parameter of `type` hands the callee an object of the library's: a model object, a diagram or an object on
/// one or a control, by pointer or reference, const or not; or a list of them that the callee may not fill:
/// a vector, span, set or list of pointers, const or not, by value or as a constant. An out-pointer, and a list that
/// the callee fills, hand none, nor do the maps of properties.
bool handsAnObject(const std::string& type) {
    static const std::string kind =
        R"((PWModel(?!ObjectPropert)\w*|PWDiagram\w*|PWDesignModel\w*|PWPaper|PWControl|PWViewer|PWNavigator\w*|TextObject|Constraint\w*))";
    static const std::regex object("(const )?" + kind + R"((\*|&|&&)( ?const)?)");
    static const std::regex list("(const )?(std::(vector|span|list|set|initializer_list)<(const )?" + kind +
                                 R"(\*( ?const)?>|PWList<)" + kind + R"(>|(PWDiagram::)?Objects)( ?const)?([*&]|&&)?)");
    std::smatch match;
    if (std::regex_match(type, object)) return true;
    if (!std::regex_match(type, match, list)) return false;
    const bool byValue = !match[match.size() - 1].matched;
    return byValue || match[1].matched || type.starts_with("std::span<");
}

/// Whether a parameter of `type`, which hands an object, lets the callee change none: a constant object or a list of
/// constant ones.
bool isReadOnly(const std::string& type) {
    return type.starts_with("const PW") || type.find("<const ") != std::string::npos;
}

/// The place of the parenthesis that closes the first one of `text`, or `npos`.
std::size_t closingParenthesis(const std::string& text) {
    int depth = 0;
    for (std::size_t i = text.find('('); i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

/// One declaration of a class's body or of a namespace, before its body or its `;`, without the attributes and the
/// words that tell nothing of its signature.
struct Member {
    std::string owner;  ///< The class, or "" at namespace scope.
    bool designer = false;
    std::string text;
};

/// What a header declares publicly.
struct Header {
    std::vector<Member> members;
};

/// `text` without its `//` comments and its lines for the preprocessor; a comment between `/*` and `*/`, which a
/// header writes only in place of a parameter's name, stays as that name.
std::string withoutComments(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lineStart = i == 0 || text[i - 1] == '\n';
        if (text.compare(i, 2, "//") == 0 || (lineStart && text[i] == '#')) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        }
        if (text.compare(i, 2, "/*") == 0 || text.compare(i, 2, "*/") == 0) {
            out += ' ';
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

/// Reads the scope that begins at `at` of `text` up to the brace that closes it, adding the public declarations of its
/// classes and of its namespaces to `header`. `hidden` tells whether the scope begins private. A class declared where
/// the scope is private is no host's, whatever it declares.
void readScope(const std::string& text, std::size_t& at, const std::string& owner, bool designer, bool hidden,
               Header& header) {
    static const std::regex access(R"(^\s*(public|private|protected)\s*:$)");
    static const std::regex owning(R"(^\s*(template\s*<.*>\s*)?(class|struct|union)\s+(\w+)[^(]*$)");
    static const std::regex designing(R"(:\s*public\s+(plotweave::)?Designer\b)");
    static const std::regex opening(R"(^\s*(namespace\b[\w: ]*|extern\s*"C"\s*)$)");
    std::string head;
    int parentheses = 0;
    const auto declare = [&] {
        if (!hidden && head.find('(') != std::string::npos) header.members.push_back({owner, designer, head});
        head.clear();
    };
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '(') ++parentheses;
        if (c == ')') --parentheses;
        if (parentheses > 0 || (c != ';' && c != '{' && c != '}' && c != ':')) {
            head += c;
            continue;
        }
        if (c == '}') return;
        std::smatch match;
        if (c == ':') {
            head += c;
            if (std::regex_match(head, match, access)) {
                hidden = match[1].str() != "public";
                head.clear();
            }
        } else if (c == ';') {
            declare();
        } else if (std::regex_match(head, match, owning)) {
            const std::string name = owner.empty() ? match[3].str() : owner + "::" + match[3].str();
            const bool designs = std::regex_search(head, designing);
            head.clear();
            Header unreachable;
            readScope(text, ++at, name, designs, match[2].str() == "class", hidden ? unreachable : header);
        } else if (std::regex_match(head, opening)) {
            head.clear();
            readScope(text, ++at, owner, designer, hidden, header);
        } else {
            // A body, of a function or of an enumeration, or the braces of a member's first value.
            declare();
            for (int depth = 0; at < text.size(); ++at) {
                if (text[at] == '{') ++depth;
                if (text[at] == '}' && --depth == 0) break;
            }
        }
    }
}

/// The declaration of `member`, or none when it is no function: a constructor, a destructor,
/// an operator, an abstract declaration (its overrides are the doors) or what the class deletes.
std::optional<Declaration> declarationOf(const Member& member) {
    static const std::regex words(R"(\[\[\w+\]\]|\b(virtual|static|inline|explicit|constexpr|friend)\b)");
    static const std::regex templated(R"(^\s*template\s*<[^()]*>)");
    const std::string written = std::regex_replace(member.text, templated, "");
    std::string text = normalised(std::regex_replace(written, words, " "));
    const bool isStatic = std::regex_search(written, std::regex(R"(\bstatic\b)"));
    if (text.find("operator") != std::string::npos) return std::nullopt;
    const std::size_t open = text.find('(');
    const std::size_t close = closingParenthesis(text);
    if (close == std::string::npos) return std::nullopt;
    static const std::regex naming(R"(^(.*[\w*&>])\s*\b(~?\w+)$)");
    std::smatch match;
    const std::string before = normalised(text.substr(0, open));
    if (!std::regex_match(before, match, naming)) return std::nullopt;  // A constructor.
    const std::string returned = match[1].str();
    const std::string name = match[2].str();
    const std::string tail = normalised(text.substr(close + 1));
    if (name.starts_with('~') || tail.ends_with("= 0") || tail.ends_with("= delete")) return std::nullopt;
    const std::string owner =
        member.owner.substr(member.owner.rfind(':') == std::string::npos ? 0 : member.owner.rfind(':') + 1);
    if (name == owner) return std::nullopt;

    Declaration declaration;
    std::string types;
    std::vector<std::string> objects;
    for (const std::string& part : splitAtCommas(text.substr(open + 1, close - open - 1))) {
        const Parameter parameter = parameterOf(part);
        types += (types.empty() ? "" : ", ") + parameter.type;
        if (!handsAnObject(parameter.type)) continue;
        objects.push_back(parameter.name);
        declaration.handsChangeable = declaration.handsChangeable || !isReadOnly(parameter.type);
    }
    declaration.isConst = std::regex_search(tail, std::regex(R"(^const\b)"));
    declaration.key = (member.owner.empty() ? "" : member.owner + "::") + name + "(" + types + ")" +
                      (declaration.isConst ? " const" : "");
    declaration.owner = member.owner;
    declaration.name = name;
    declaration.returned = returned;
    declaration.isStatic = isStatic;
    declaration.designer = member.designer;
    declaration.objects = std::move(objects);
    return declaration;
}

}  // namespace

std::vector<Declaration> publicDeclarations() {
    // A host may call whatever an installed header declares publicly: every class of them is public.
    std::vector<Declaration> declarations;
    for (const std::filesystem::path& path : installedHeaders()) {
        std::ifstream in(path);
        const std::string text = withoutComments({std::istreambuf_iterator<char>(in), {}});
        Header header;
        std::size_t at = 0;
        readScope(text, at, "", false, false, header);
        for (const Member& member : header.members) {
            if (auto declaration = declarationOf(member)) declarations.push_back(*std::move(declaration));
        }
    }
    EXPECT_FALSE(declarations.empty());
    return declarations;
}

/// The reads among the entry points, by the start of their names: each looks an object up, compares with it or
/// writes what it holds, and keeps nothing of it, so that a stranger only finds nothing. A script of a comparison is
/// handed the other model's object by design. So is `forget…`, which drops what is kept under the object's address and
/// never follows it. A message (`notify…`) that is handed an object is none: the host follows what it passes on.
bool isRead(const std::string& name) {
    static const std::regex read(
        R"(^(get|is|has|find|indexOf|contains|same|can|should|will|did|count|forget)[A-Z_].*)");
    return std::regex_match(name, read);
}
}  // namespace plotweave::test
