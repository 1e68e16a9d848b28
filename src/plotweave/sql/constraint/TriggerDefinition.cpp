/*
 * Builds the text that follows CREATE TRIGGER. triggerDefinition puts the qualified name in front
 * and picks one builder by server type, with the MySQL form as the default. The builders share the
 * helpers for timing and events, but each lays out its clauses in the order that its server's
 * grammar demands. Clauses for which the target version is too old are left out without a report.
 */
#include "plotweave/sql/constraint/TriggerDefinition.h"

#include <cstddef>
#include <string_view>

#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

namespace plotweave {

namespace {

// The words of several dialects in one list. FOR is SQL Server's other word for AFTER.
constexpr std::string_view kTimings[] = {"BEFORE", "AFTER", "INSTEAD OF", "FOR"};

/// The timing word as the design stores it; "" for one that no database takes there.
std::string timing(const SQLContext& out, const TriggerAttributes& trigger) {
    return out.knownWord(trigger.firesTiming, kTimings, "Trigger " + out.name() + ", timing");
}

// Each event ends in a blank.

std::string updateOfColumns(const SQLContext& out, const PWModelTrigger& trigger) {
    // Without columns the trigger fires on any update, and a bare UPDATE OF would be invalid.
    // Columns a and b give "UPDATE OF", both quoted names and a closing blank.
    if (trigger.numberOfModelTriggerFields() == 0) return "UPDATE ";
    const auto column = [&out](const PWModelTriggerField* entry) { return out.quote(entry->fieldName()); };
    return "UPDATE OF " + commaList(*trigger.getModelTriggerFields(), column) + " ";
}

// For MySQL and SQLite, whose triggers take a single event. If several flags are set, delete wins
// over insert and insert over update; with none set the result is empty.
std::string soleEvent(const TriggerAttributes& trigger, const std::string& update) {
    if (trigger.isDelete) return "DELETE ";
    if (trigger.isInsert) return "INSERT ";
    return trigger.isUpdate ? update : "";
}

// The separator needs no leading blank because the events end in one: "OR " gives "INSERT OR
// DELETE ", and ", " gives "INSERT , DELETE ".
std::string eventList(const TriggerAttributes& trigger, const std::string& update, std::string_view separator) {
    ClauseList events(separator);
    if (trigger.isInsert) events.add("INSERT ");
    if (trigger.isUpdate) events.add(update);
    if (trigger.isDelete) events.add("DELETE ");
    return events.text();
}

// MySQL has no column list for updates and no statement-level triggers, so neither is looked at.
std::string mySQLDefinition(const SQLContext& out, const TriggerAttributes& trigger) {
    return timing(out, trigger) + " " + soleEvent(trigger, "UPDATE ") + "ON " + out.qualifiedTable() +
           " FOR EACH ROW " + trigger.statement;
}

std::string sqliteDefinition(const SQLContext& out, const PWModelTrigger& object) {
    const TriggerAttributes& trigger = object.attributes();
    std::string text = "\n" + timing(out, trigger) + " " + soleEvent(trigger, updateOfColumns(out, object)) + "ON " +
                       out.qualifiedTable() + "\nFOR EACH ROW";
    // SQLite takes a bare expression here, so no brackets are added, unlike for PostgreSQL and
    // Oracle.
    if (!trigger.when.empty()) text += "\nWHEN " + trigger.when;
    return text + "\n" + trigger.statement;
}

std::string postgreSQLDefinition(const SQLContext& out, const PWModelTrigger& object) {
    const TriggerAttributes& trigger = object.attributes();
    ClauseList events("OR ");
    if (trigger.isDelete) events.add("DELETE ");
    if (trigger.isInsert) events.add("INSERT ");
    if (trigger.isUpdate) events.add(updateOfColumns(out, object));
    // Older servers know no TRUNCATE triggers. The comparison in TriggerDiff.cpp uses the same
    // version limits for this flag and for WHEN, so what is not written does not count as a
    // difference.
    if (trigger.isTruncate && out.since(8, 4)) events.add("TRUNCATE ");

    std::string text = pwToUpper(timing(out, trigger)) + " " + events.text() + "ON " + out.qualifiedTable();
    // FROM and the deferral are valid for constraint triggers alone and must stand between the
    // table and FOR EACH.
    if (isConstraintTrigger(out, object)) {
        if (!trigger.refTable.empty()) text += " FROM " + out.inSchema(trigger.refTableSchema, trigger.refTable);
        text += deferralSQL(trigger.isDeferrable, trigger.isDeferred);
    }
    text += trigger.isForEachStatement ? " FOR EACH STATEMENT " : " FOR EACH ROW ";
    if (!trigger.when.empty() && out.since(9)) text += "WHEN (" + out.fragment(trigger.when) + ") ";
    // EXECUTE PROCEDURE is understood by old and new servers, while old ones reject EXECUTE
    // FUNCTION.
    return text + "EXECUTE PROCEDURE " + out.inSchema(trigger.functionSchema, trigger.function) + "(" +
           out.fragment(trigger.arguments) + ")";
}

// The keyword appears only if at least one alias is set, since REFERENCING cannot stand alone.
std::string oracleReferences(const SQLContext& out, const TriggerAttributes& trigger) {
    std::string names;
    if (!trigger.oldReference.empty()) names += " OLD AS " + out.quote(trigger.oldReference);
    if (!trigger.newReference.empty()) names += " NEW AS " + out.quote(trigger.newReference);
    return names.empty() ? "" : " REFERENCING" + names;
}

std::string oracleDefinition(const SQLContext& out, const PWModelTrigger& object) {
    const TriggerAttributes& trigger = object.attributes();
    // Oracle has compound triggers from version 11; for an older server the flag is ignored and a
    // plain trigger is written. A compound one says FOR instead of a timing and takes no FOR EACH
    // ROW, because its body names the timing points.
    const bool compound = trigger.isCompound && out.since(11);
    std::string text = (compound ? "FOR" : pwToUpper(timing(out, trigger))) + " " +
                       eventList(trigger, updateOfColumns(out, object), "OR ") + "ON " + out.qualifiedTable() +
                       oracleReferences(out, trigger);
    if (!compound && !trigger.isForEachStatement) text += " FOR EACH ROW";
    if (out.since(11)) {
        // A value that already reads as a list of names is written as it is; anything else is
        // quoted as one name.
        if (!trigger.follows.empty())
            text +=
                " FOLLOWS " + (out.isNameList(trigger.follows, "$#") ? trigger.follows : out.quote(trigger.follows));
        text += trigger.enabled ? " ENABLE" : " DISABLE";
    }
    // Oracle rejects WHEN on a plain statement-level trigger, so the condition is dropped there.
    if (!trigger.when.empty() && (compound || !trigger.isForEachStatement))
        text += " WHEN (" + out.fragment(trigger.when) + ")";
    if (!trigger.statement.empty()) text += " " + trigger.statement;
    return text;
}

// An empty result means that no EXECUTE AS option is written. A named principal has to be a string
// literal, hence the N in front.
std::string sqlServerPrincipal(const SQLContext& out, const TriggerAttributes& trigger) {
    switch (trigger.executeAs) {
        case PWModelMSTriggerExecuteAsCaller: return "CALLER";
        case PWModelMSTriggerExecuteAsOwner: return "OWNER";
        case PWModelMSTriggerExecuteAsSelf: return "SELF";
        case PWModelMSTriggerExecuteAsPrincipal: return "N" + out.literal(trigger.executeAsPrincipal);
        default: return {};
    }
}

std::string sqlServerDefinition(const SQLContext& out, const TriggerAttributes& trigger) {
    ClauseList options;
    if (trigger.isEncrypted) options.add("ENCRYPTION");
    const std::string principal = out.since(9) ? sqlServerPrincipal(out, trigger) : "";
    if (!principal.empty()) options.add("EXECUTE AS " + principal + " ");

    std::string text = "\nON " + out.qualifiedTable();
    if (!options.empty()) text += "\nWITH " + options.text();
    text += "\n" + timing(out, trigger) + " " + eventList(trigger, "UPDATE ", ", ");
    if (trigger.isAppend && out.since(10) && !out.since(11)) text += "\nWITH APPEND";
    if (trigger.isNotForReplication) text += "\nNOT FOR REPLICATION";
    text += "\nAS\n";
    // For an external trigger, `statement` holds the reference to the assembly's method instead of
    // a body.
    if (trigger.definitionType == PWModelMSTriggerTypeExternalName && out.since(9)) text += "EXTERNAL NAME ";
    return text + trigger.statement;
}

}  // namespace

std::string triggerDefinition(const SQLContext& out, const PWModelTrigger& trigger) {
    // An unnamed trigger loses its qualifier too; otherwise a schema and its dot would stand
    // without a name.
    const std::string name = out.isNamed() ? triggerQualifier(out, trigger) + out.leadingName() : "";
    switch (out.type()) {
        case DatabaseTypePostgreSQL: return name + postgreSQLDefinition(out, trigger);
        case DatabaseTypeOracle: return name + oracleDefinition(out, trigger);
        case DatabaseTypeSQLite: return name + sqliteDefinition(out, trigger);
        case DatabaseTypeSQLServer: return name + sqlServerDefinition(out, trigger.attributes());
        default: return name + mySQLDefinition(out, trigger.attributes());
    }
}

std::string triggerQualifier(const SQLContext& out, const PWModelTrigger& trigger) {
    if (out.isPostgreSQL()) return {};
    return out.isOracle() ? out.qualifierFor(trigger.getSchema()) : out.qualifier();
}

bool isConstraintTrigger(const SQLContext& out, const PWModelTrigger& trigger) {
    // The flag alone is not enough: the target must also allow it, or the constraint clauses are
    // left out.
    return trigger.getIsConstraint() && trigger.allowUseConstraint(out.sql());
}

}  // namespace plotweave
