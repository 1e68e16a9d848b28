/*
 * Writes PostgreSQL's exclusion constraints and compares them. The clause is put together from the
 * index method, the elements, the storage options, the predicate and the deferral, and the same
 * builder serves getSQL and getCreateSQL. Before building it they call writeDefect, which turns
 * down a constraint whose elements cannot be written. The server version runs through the whole
 * code: it decides whether the method fits, which options are written and which differences count.
 * getAlterSQL uses getDiff to choose between recreating the constraint and dealing with its
 * comment alone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/sql/IndexMethodSQL.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

using namespace plotweave;

namespace {

// A method that the lookup does not find counts as taking no buffering, so the option is then
// neither written nor compared.
bool hasBuffering(const PWSQL& sql, const ExcludeAttributes& exclude) {
    const PostgreSQLIndexMethod* method = postgreSQLIndexMethod(exclude.indexMethod, sql.databaseVersion);
    return method && method->takesBuffering(sql.databaseVersion);
}

/// The built-in method that the constraint names, where the server has none of that name or cannot hold the constraint
/// with it; null for any other.
const PostgreSQLIndexMethod* unfitMethod(int serverVersion, const ExcludeAttributes& exclude) {
    const PostgreSQLIndexMethod* method = postgreSQLIndexMethod(exclude.indexMethod, serverVersion);
    // A name that the lookup does not find is not held against the constraint, since an extension
    // may supply the method. A known method has to pass both tests: present in this version, and
    // able to hold exclusions.
    if (!method || (method->isOn(serverVersion) && method->takesExclusion)) return nullptr;
    return method;
}

/// What the remarks on a word of the constraint begin with.
std::string remarkSubject(const SQLContext& out, const char* what) {
    return "Exclude " + out.name() + ", " + what;
}

bool isOperatorName(std::string_view text) {
    constexpr std::string_view kOperatorCharacters = "+-*/<>=~!@#%^&|`?";
    return !text.empty() && text.find_first_not_of(kOperatorCharacters) == std::string_view::npos &&
           text.find("--") == std::string_view::npos && text.find("/*") == std::string_view::npos;
}

/// Whether the text is an operator: its characters alone, or OPERATOR() around them and perhaps a schema and a dot.
bool isOperator(const SQLContext& out, std::string_view text) {
    constexpr std::string_view kOpen = "OPERATOR(";
    if (isOperatorName(text)) return true;
    // The text must be longer than the opening word, so "OPERATOR(" alone fails here and the
    // length computed below cannot go under zero.
    if (text.size() <= kOpen.size() || !pwEqualStringsCI(text.substr(0, kOpen.size()), kOpen) || text.back() != ')')
        return false;
    const std::string inside = pwTrimAsString(std::string(text.substr(kOpen.size(), text.size() - kOpen.size() - 1)));
    // No operator character is a dot, so the last dot is the one that ends the schema.
    // "OPERATOR(pg_catalog.&&)" leaves "pg_catalog.&&" inside, which splits at position 10 into
    // "pg_catalog" and "&&".
    const std::size_t dot = inside.rfind('.');
    if (dot == std::string::npos) return isOperatorName(inside);
    const std::string schema = pwTrimAsString(inside.substr(0, dot));
    return out.isName(schema, "$") && isOperatorName(pwTrimAsString(inside.substr(dot + 1)));
}

std::string elementSQL(const SQLContext& out, const PWModelExcludeElement& entry, bool ordered) {
    const ExcludeElementAttributes& element = entry.attributes();
    // A linked column takes precedence over an expression: with both set, the expression is not
    // written.
    std::string text = entry.getField() ? out.quote(entry.fieldName()) : out.fragment(element.expression);
    if (!element.opClass.empty()) text += " " + out.inSchema(element.opClassSchema, element.opClass);
    // Sort words are left out where the index method does not sort its entries, because the server
    // refuses them there.
    if (ordered) text.append(sortOrderSQL(orAscending(element.order))).append(nullsOrderSQL(element.nullsOrder));
    // The operator goes into the statement as it stands, without quotes, hence the check of its
    // form. A text that fails is reported as left out, while an empty one passes without a remark.
    if (isOperator(out, element.withOperator))
        text += " WITH " + element.withOperator;
    else if (!element.withOperator.empty())
        out.addLeftOut(remarkSubject(out, "operator"), element.withOperator);
    return text;
}

std::string storageSQL(const SQLContext& out, const ExcludeAttributes& exclude) {
    ClauseList parameters;
    // Zero or less means that no fill factor was chosen and the server's own applies. A value of
    // 70 alone gives " WITH (fillfactor = 70)".
    if (exclude.fillFactor > 0) parameters.add("fillfactor = " + pwToString(exclude.fillFactor));
    if (hasBuffering(out.sql(), exclude)) {
        // An unknown word yields an empty text here, and the parameter is then omitted.
        const std::string buffering =
            out.knownWord(exclude.buffering, kGistBufferings, remarkSubject(out, "buffering"));
        if (!buffering.empty()) parameters.add("buffering = " + pwToLower(buffering));
    }
    std::string text = parameters.empty() ? "" : " WITH (" + parameters.text() + ")";
    if (!exclude.indexTableSpace.empty()) text += " USING INDEX TABLESPACE " + out.quote(exclude.indexTableSpace);
    return text;
}

// PostgreSQL's grammar fixes the order of the clauses: method, elements, storage parameters,
// tablespace, predicate, deferral. Moving one makes the statement a syntax error.
std::string definitionSQL(const SQLContext& out, const PWModelExclude& constraint) {
    const ExcludeAttributes& exclude = constraint.attributes();
    const std::string method = postgreSQLMethodSQL(out, exclude.indexMethod);
    std::string text = out.leadingName() + "EXCLUDE ";
    if (!method.empty()) text += "USING " + method + " ";
    if (constraint.numberOfModelExcludeElements() > 0) {
        const bool ordered = sortsEntries(out, exclude.indexMethod);
        const auto element = [&](const PWModelExcludeElement* entry) { return elementSQL(out, *entry, ordered); };
        text += "(" + commaList(*constraint.getModelExcludeElements(), element) + ")";
    }
    text += storageSQL(out, exclude);
    if (!exclude.predicate.empty()) text += " WHERE (" + out.fragment(exclude.predicate) + ")";
    return text + deferralSQL(exclude.deferrable, exclude.deferred);
}

// An element that names no operator class matches one that does, and a schema counts when both
// sides give one: "gist_ops" equals "public.gist_ops". The relation is therefore not transitive
// and cannot serve for sorting or grouping.
bool sameOpClass(const ExcludeElementAttributes& a, const ExcludeElementAttributes& b) {
    const auto hasNone = [](const auto& element) { return element.opClassSchema.empty() && element.opClass.empty(); };
    if (hasNone(a) || hasNone(b)) return true;
    return a.opClass == b.opClass &&
           (a.opClassSchema.empty() || b.opClassSchema.empty() || a.opClassSchema == b.opClassSchema);
}

bool sameElement(const PWModelExcludeElement& x, const PWModelExcludeElement& y, bool caseSensitive) {
    // An element is known by its column's name or else its expression, the same choice that
    // elementSQL makes.
    const auto subject = [](const PWModelExcludeElement& entry) {
        return entry.getField() ? TextView(entry.fieldName()) : TextView(entry.attributes().expression);
    };
    const ExcludeElementAttributes& a = x.attributes();
    const ExcludeElementAttributes& b = y.attributes();
    return pwEqualStrings(subject(x), subject(y), caseSensitive) &&
           pwEqualStrings(a.withOperator, b.withOperator, caseSensitive) && sameOpClass(a, b) && a.order == b.order &&
           a.nullsOrder == b.nullsOrder;
}

// Settings without effect do not count: buffering is ignored where the method takes none, and
// deferrable is ignored when both sides are deferred, since that implies it. Deferred with
// deferrable off thus equals deferred with it on. Predicates are compared as exact text.
bool optionsDiffer(const PWSQL& sql, const ExcludeAttributes& a, const ExcludeAttributes& b) {
    return postgreSQLMethodOnServer(sql.databaseVersion, a.indexMethod) !=
               postgreSQLMethodOnServer(sql.databaseVersion, b.indexMethod) ||
           a.fillFactor != b.fillFactor || (hasBuffering(sql, b) && !pwEqualStringsCI(a.buffering, b.buffering)) ||
           a.deferred != b.deferred || (!a.deferred && a.deferrable != b.deferrable) || a.predicate != b.predicate ||
           indexTablespaceDiffers(sql, a.indexTableSpace, b.indexTableSpace);
}

}  // namespace

bool excludeElementsEqual(const PWList<PWModelExcludeElement>* a, const PWList<PWModelExcludeElement>* b,
                          bool caseSensitive) {
    // Elements are compared in order and by number, so (a, b) differs from (b, a), and a longer
    // list differs from its own beginning. Neither list may be null.
    return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                      [caseSensitive](const auto* x, const auto* y) { return sameElement(*x, *y, caseSensitive); });
}

std::string getExcludeTablespaceDefault(const PWSQL& sql) {
    return serverDefault(sql.indexTablespaceDefaults);
}

namespace plotweave {

bool hasFitMethod(const PWModelExclude& constraint, int serverVersion) {
    return !unfitMethod(serverVersion, constraint.attributes());
}

}  // namespace plotweave

PWStatus plotweave::writeDefect(const PWModelExclude& constraint) {
    const auto& elements = *constraint.getModelExcludeElements();
    // A linked column must still be found in the table by name; an element without one needs an
    // expression. One element that fails is enough to refuse the whole constraint.
    const auto fits = [&constraint](const PWModelExcludeElement* element) {
        return element->getField() ? isColumnOfTable(constraint, *element) : !element->getExpression().empty();
    };
    // The test for an empty list is needed because all_of holds for a list without elements.
    return !elements.empty() && std::ranges::all_of(elements, fits) ? PWStatusSuccess : PWStatusModelExcludeError;
}

PWStatus PWModelExclude::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyExclude)) return PWStatusSuccess;
    // The check comes before anything is appended, so a refused constraint leaves the caller's
    // text as it was.
    if (const PWStatus status = writeDefect(*this); failed(status)) return refuseToWrite(*this, status);
    text += definitionSQL(out, *this);
    return PWStatusSuccess;
}

PWStatus PWModelExclude::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyExclude)) return PWStatusSuccess;
    // An unfit method is a matter of the server, not a mistake in the design, so it leaves a
    // remark and reports success. It is tested before writeDefect: a constraint with both problems
    // does not stop the script.
    if (const PostgreSQLIndexMethod* method = unfitMethod(sql.databaseVersion, m_attributes)) {
        const char* reason =
            method->isOn(sql.databaseVersion) ? " holds no exclusion constraint" : " is not on the server";
        out.addRemark("Exclude " + out.leadingName() + "left out, index method " + m_attributes.indexMethod + reason);
        return PWStatusSuccess;
    }
    if (const PWStatus status = writeDefect(*this); failed(status)) return refuseToWrite(*this, status);
    addDefinition(out, definitionSQL(out, *this));
    out.addFirstComment();
    return PWStatusSuccess;
}

PWStatus PWModelExclude::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    // One whose method cannot hold it was never made.
    if (out.writes(PropertyExclude) && out.isNamed() && !unfitMethod(sql.databaseVersion, m_attributes))
        addDropStatement(out, (sql.standaloneConstraints ? out.alterTable() : "") + "DROP CONSTRAINT " + out.name());
    return PWStatusSuccess;
}

bool PWModelExclude::getDiff(const PWSQL& sql, const PWModelExclude* other) const {
    // False also stands for "nothing to compare", so a caller that needs to know about a missing
    // counterpart must test for it separately.
    if (!other || getDatabaseType() != DatabaseTypePostgreSQL) return false;
    return !sameName(other->owner(), owner()) || optionsDiffer(sql, m_attributes, other->m_attributes) ||
           !excludeElementsEqual(other->getModelExcludeElements(), getModelExcludeElements(), getIsCaseSensitive());
}

PWStatus PWModelExclude::getAlterSQL(PWSQL& sql, PWModelExclude* wanted) {
    const SQLContext out(sql, *this, owner(), wanted);
    if (!wanted || !out.writes(PropertyExclude)) return PWStatusSuccess;
    // The wanted constraint is checked, since it is the one to be written. This happens before
    // recreate is reached, so a refusal does not leave the old constraint dropped without a
    // successor. It also means that a faulty one is refused even when nothing has changed.
    if (const PWStatus status = writeDefect(*wanted); failed(status)) return refuseToWrite(*wanted, status);
    if (getDiff(sql, wanted)) return recreate(sql, *this, *wanted);
    out.addChangedComment();
    return PWStatusSuccess;
}
