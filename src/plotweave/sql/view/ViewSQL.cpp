/*
 * Writes the statements that create, drop and alter a view. A CREATE is a head with the options
 * that stand before the SELECT, joined to a body with the SELECT and the clauses behind it.
 * `getAlterSQL` first asks `getDiff` and calls `redefine` only if something differs. Depending on
 * the database, that gives an ALTER VIEW, a CREATE OR REPLACE, or a drop followed by a CREATE.
 * Owner and comment are compared separately, as they have statements of their own.
 */
#include <span>
#include <string>
#include <string_view>

#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/properties/ViewMaps.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLText.h"

using namespace plotweave;

namespace {

// In an ALTER, `out` is the context of the view that exists, which gives the name, and `view` the one wanted.

std::string qualifiedName(const SQLContext& out) {
    return out.qualifier() + out.name();
}

/// The user and the host, each quoted. Only the user's name may hold an at sign.
std::string definerLine(const SQLContext& out, const std::string& definer) {
    if (definer.empty() || !out.sql().withViewDefiner) return {};
    // The search starts from the end, so "a@b@host" is split into the user "a@b" and the host
    // "host". A definer without an at sign is quoted whole.
    const std::size_t at = definer.rfind('@');
    if (at == std::string::npos) return "DEFINER=" + out.quote(definer) + "\n";
    return "DEFINER=" + out.quote(definer.substr(0, at)) + "@" + out.quote(definer.substr(at + 1)) + "\n";
}

constexpr std::string_view kAlgorithms[] = {"UNDEFINED", "MERGE", "TEMPTABLE"};
constexpr std::string_view kSecurities[] = {"DEFINER", "INVOKER"};
constexpr std::string_view kCheckOptions[] = {"CASCADED", "LOCAL"};

/// A word of the view's options; "" and a remark for one that the clause does not take.
std::string optionWord(const SQLContext& out, const std::string& stored, std::span<const std::string_view> known,
                       const char* what) {
    return out.knownWord(stored, known, "View " + out.name() + ", " + what);
}

/// What stands between the first word and VIEW; `lineEnd` ends the lines of the algorithm and the security.
std::string mySQLOptions(const SQLContext& out, const ViewOptions& view, const std::string& definer,
                         const char* lineEnd) {
    std::string text;
    // MySQL fixes the order of these parts: the algorithm, then the definer, then the security.
    const std::string algorithm = optionWord(out, view.algorithm, kAlgorithms, "ALGORITHM");
    if (!algorithm.empty()) text += "ALGORITHM=" + algorithm + lineEnd;
    text += definerLine(out, definer);
    if (out.since(5, 0, 13)) {
        const std::string security = optionWord(out, view.security, kSecurities, "SQL SECURITY");
        if (!security.empty()) text += "SQL SECURITY " + security + lineEnd;
    }
    return text;
}

std::string mySQLCheckOption(const SQLContext& out, const ViewOptions& view) {
    // "NONE" is how a view without the option is reported and is no word of the clause. It has to
    // be sorted out before `optionWord`, which would leave a remark about it.
    if (!out.since(5, 0, 2) || view.checkOption.empty() || view.checkOption == "NONE") return {};
    const std::string option = optionWord(out, view.checkOption, kCheckOptions, "CHECK OPTION");
    return option.empty() ? "" : "\nWITH " + option + " CHECK OPTION";
}

std::string oracleRestriction(const SQLContext& out, const ViewOptions& view) {
    // `restrictQuery` is the main switch: without it, or with neither kind of restriction chosen,
    // the constraint name is dropped too. If both kinds are set, read only wins.
    if (!view.restrictQuery || (!view.readOnly && !view.checkOptionORA)) return {};
    const std::string restriction = view.readOnly ? "\nWITH READ ONLY" : "\nWITH CHECK OPTION";
    return view.constraintName.empty() ? restriction : restriction + "\nCONSTRAINT " + out.quote(view.constraintName);
}

std::string sqlServerOptions(const SQLContext& out, const ViewOptions& view) {
    ClauseList options;
    if (view.encrypted && !out.isAzure()) options.add("ENCRYPTION");
    if (view.schemaBound) options.add("SCHEMABINDING");
    if (view.viewMetadata) options.add("VIEW_METADATA");
    // The trailing space separates the options from the AS that `sqlServerAlter` puts directly
    // behind them.
    return options.empty() ? "" : "\nWITH " + options.text() + " ";
}

/// All that precedes the SELECT in a CREATE. `replace` counts where the database has OR REPLACE.
std::string createHead(const SQLContext& out, const ViewOptions& view, bool replace) {
    const std::string name = "VIEW " + qualifiedName(out) + " ";
    if (out.isMySQLFamily()) return "CREATE \n" + mySQLOptions(out, view, view.definer, "\n") + name + "AS \n";
    if (out.isSQLServer()) {
        const std::string options = sqlServerOptions(out, view);
        // The line break is needed only behind a WITH line. A view bound to its schema gives "WITH
        // SCHEMABINDING \nAS ", while one without options keeps AS on the line of the name.
        return "CREATE \n" + name + options + (options.empty() ? "AS " : "\nAS ");
    }
    // SQLite has no OR REPLACE for views, so `replace` is ignored and `redefine` drops the old
    // view instead.
    if (out.isSQLite()) return "CREATE " + name + "AS \n";
    const std::string create = replace ? "CREATE OR REPLACE \n" : "CREATE \n";
    return create + (out.isOracle() && view.forceOnCreate ? "FORCE " : "") + name + "AS \n";
}

/// The SELECT and the clauses behind it, which a semicolon at its end would cut off.
std::string body(const SQLContext& out, const PWModelView& view) {
    // The SELECT is trimmed only on the paths that may put a clause behind it. For the other
    // databases it is returned as stored.
    std::string select = view.getSelectSQL();
    if (out.isMySQLFamily()) return pwTrimViewSQLAsString(select) + mySQLCheckOption(out, view.options());
    if (out.isOracle()) return pwTrimViewSQLAsString(select) + oracleRestriction(out, view.options());
    if (out.isSQLServer() && view.getWithCheckOption()) return pwTrimViewSQLAsString(select) + "\nWITH CHECK OPTION";
    return select;
}

/// The server keeps the algorithm and the security that an ALTER leaves out, so a cleared one is named.
ViewOptions alteredOptions(const ViewOptions& current, ViewOptions wanted) {
    // Changing from MERGE to an empty algorithm writes the default by name. If both are empty, the
    // option stays out of the ALTER.
    if (wanted.algorithm.empty() && !current.algorithm.empty()) wanted.algorithm = kMySQLViewAlgorithmDefault;
    if (wanted.security.empty() && !current.security.empty()) wanted.security = kMySQLViewSecurityDefault;
    return wanted;
}

std::string mySQLAlter(const SQLContext& out, const PWModelView& current, const PWModelView& view) {
    // An ALTER without a definer would make the user who runs it the new one, so a cleared definer
    // is replaced by the server's default.
    const std::string definer = view.getDefiner().empty() ? getViewOwnerDefault(out.sql()) : view.getDefiner();
    const ViewOptions options = alteredOptions(current.options(), view.options());
    // The definer goes into an ALTER only from version 5.0.16 on. For older servers an empty one
    // is passed, which makes `definerLine` write nothing.
    return "ALTER \n" + mySQLOptions(out, options, out.since(5, 0, 16) ? definer : "", " \n") + "VIEW " +
           qualifiedName(out) + " AS \n" + pwTrimViewSQLAsString(view.getSelectSQL()) + " " +
           mySQLCheckOption(out, view.options());
}

std::string sqlServerAlter(const SQLContext& out, const PWModelView& view) {
    return "ALTER VIEW " + qualifiedName(out) + " " + sqlServerOptions(out, view.options()) + "AS \n" +
           body(out, view) + (view.getWithCheckOption() ? " " : "");
}

// `wanted` supplies the whole new definition, since a view cannot be altered option by option
// here. The name still comes from `out`, the context of the view that exists.
void redefine(const SQLContext& out, PWModelView& current, const PWModelView& wanted) {
    if (out.isMySQLFamily()) {
        out.addSuffix(out.readyForTerminator(mySQLAlter(out, current, wanted)));
    } else if (out.isSQLServer()) {
        out.addMain(sqlServerAlter(out, wanted));
    } else {
        // The drop is added as a prefix and the CREATE as a main statement, which keeps the two
        // apart.
        if (out.isSQLite()) current.getDropSQL(out.sql());
        out.addMain(out.readyForTerminator(createHead(out, wanted.options(), true) + body(out, wanted)));
    }
}

/// PostgreSQL has had ALTER TABLE for this longer than ALTER VIEW.
void addOwner(const SQLContext& out, const std::string& owner) {
    if (!owner.empty()) out.addSuffix("ALTER TABLE " + qualifiedName(out) + " OWNER TO " + out.quote(owner));
}

void addFirstComment(const SQLContext& out, const char* comment) {
    if (pwEmptyString(comment) || !out.supports(PropertyViewComment)) return;
    if (out.isSQLServer()) {
        out.addComment(comment);
    } else if (out.sql().createNewView) {
        out.addSuffix((out.isOracle() ? "COMMENT ON TABLE " : "COMMENT ON VIEW ") + qualifiedName(out) + "IS " +
                      out.literal(comment));
    }
}

}  // namespace

PWStatus PWModelView::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, nullptr);
    if (!out.writes(PropertyView)) return PWStatusSuccess;

    // Unless views are to stand alone, only the body is written, without any CREATE. OR REPLACE is
    // used when the view is not known to be new.
    const std::string head = sql.standaloneIndexesAndViews ? createHead(out, m_options, !sql.createNewView) : "";
    out.addMain(out.readyForTerminator(head + body(out, *this)));
    // Only a new view gets its owner here. Replacing a view in PostgreSQL leaves its owner as it
    // was.
    if (out.isPostgreSQL() && sql.createNewView) addOwner(out, m_options.viewOwner);
    addFirstComment(out, getComment());
    if (sql.withViewRules) {
        for (PWModelRule* rule : m_rules) rule->getCreateSQL(sql);
    }
    return PWStatusSuccess;
}

PWStatus PWModelView::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, nullptr);
    // Takes no cascade option, unlike the drop of a table.
    if (out.writes(PropertyView)) out.addPrefix("DROP VIEW " + qualifiedName(out));
    return PWStatusSuccess;
}

PWStatus PWModelView::getAlterSQL(PWSQL& sql, PWModelView* wanted) {
    const SQLContext out(sql, *this, nullptr, wanted);
    if (!wanted || !out.writes(PropertyView)) return PWStatusSuccess;

    const auto properties = relatedProperties(pwGetModelObjectPropertiesRelatedMapsView(out.type()), sql, wanted, this);
    if (getDiff(sql, wanted, {}, properties)) redefine(out, *this, *wanted);
    if (out.isPostgreSQL()) {
        // `getDiff` does not cover the owner, so it is compared here. From "bob" to an empty owner
        // with the default "postgres", the view goes to "postgres". If it belongs to the default
        // owner already, the second comparison prevents a needless statement.
        const std::string owner = wanted->getViewOwner().empty() ? getViewOwnerDefault(sql) : wanted->getViewOwner();
        if (getViewOwner() != wanted->getViewOwner() && getViewOwner() != owner) addOwner(out, owner);
    }
    if (out.supports(PropertyViewComment) && commentsDiffer(*this, *wanted)) out.addComment(wanted->getComment());
    return PWStatusSuccess;
}
