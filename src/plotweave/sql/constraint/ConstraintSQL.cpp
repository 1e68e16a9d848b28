/*
 * Places constraint clauses and statements in the script, and answers questions about names that
 * the constraint writers share. Where a piece goes depends on the database and on
 * standaloneConstraints: into the main text, among the constraints, or before or after the rest as
 * a prefix or suffix. Callers build the clause from the name on, and these functions put the
 * surrounding words around it.
 */
#include "plotweave/sql/constraint/ConstraintSQL.h"

#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/ConstraintEntry.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {

// Oracle gets a separate ALTER TABLE statement after the main text, whatever standaloneConstraints
// says.
void addDefinition(const SQLContext& out, const std::string& definition) {
    const std::string constraint = out.constraintWord() + definition;
    if (out.isOracle()) {
        out.addSuffix(out.alterTable() + "ADD " + constraint);
    } else if (!out.isSQLite()) {
        out.addConstraint(constraint);
    } else if (!out.sql().standaloneConstraints) {
        // SQLite cannot add a constraint to a table that exists.
        out.addMain(constraint + ",");
    }
}

// Outside the main text a constraint can be reached by its name alone, so one without a name gets
// no statement. Databases other than Oracle and SQL Server get nothing.
void addStateChange(const SQLContext& out, bool enabled) {
    if (out.isOracle()) {
        const char* state = enabled ? " ENABLE" : " DISABLE";
        if (!out.sql().standaloneConstraints)
            out.addMain(state);
        else if (out.isNamed())
            out.addSuffix(out.alterTable() + "MODIFY CONSTRAINT " + out.name() + state);
    } else if (out.isSQLServer() && out.isNamed()) {
        out.addSuffix(out.alterTable() + (enabled ? "CHECK" : "NOCHECK") + " CONSTRAINT " + out.name());
    }
}

void addDropStatement(const SQLContext& out, const std::string& statement) {
    if (out.sql().standaloneConstraints)
        out.addSuffix(statement);
    else
        out.addPrefix(statement);
}

bool isColumnOfTable(const PWModelTable* table, const PWModelField* column) {
    return column && (!table || table->modelFieldWithName(column->getName()));
}

bool isColumnOfTable(const Constraint& constraint, const ConstraintEntry& entry) {
    return isColumnOfTable(constraint.getModelTable(), entry.getField());
}

// The status comes back unchanged when there is no model to record it in.
PWStatus refuseToWrite(const Constraint& constraint, PWStatus status) {
    PWModel* model = constraint.getModel();
    if (!model) return status;
    const PWModelTable* table = constraint.getModelTable();
    const std::string label = constraint.nameText().empty() && table ? table->nameText() : constraint.nameText();
    return model->fail(status, label.c_str());
}

// Two nulls count as the same, while null and an object differ. That lets constraints without an
// owner be compared.
bool sameName(const PWModelObject* a, const PWModelObject* b) {
    return a && b ? a->hasName(b->getName()) : a == b;
}

bool sameColumn(const ConstraintEntry* a, const ConstraintEntry* b) {
    return sameName(a->getField(), b->getField());
}

std::string deferralSQL(bool deferrable, bool deferred) {
    return std::string(deferrable ? " DEFERRABLE" : "") + (deferred ? " INITIALLY DEFERRED" : "");
}

}  // namespace plotweave
