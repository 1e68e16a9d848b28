#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plotweave/base/PWTypes.h"
#include "plotweave/base/Rules.h"

class PWModel;
class PWModelField;
class PWModelObject;
class PWModelTable;

// What the model's own objects may hold. A value that names nothing, or a number that no server takes, is refused
// with the status that its kind gives any value it cannot take:
// - the model's settings with `PWStatusModelInvalidFileFormat`, the status of a file that holds one;
// - a column's length and scale with `PWStatusModelFieldError`, a relation's cardinality with
//   `PWStatusModelRelationError`;
// - an empty name with `PWStatusNewNameCannotBeEmpty`, as a rename refuses it.

namespace plotweave::rules {

PWStatus databaseType(std::int32_t type);
PWStatus modelType(std::int32_t type);
PWStatus modelLevel(std::int32_t level);
PWStatus caseSensitivity(std::int32_t sensitivity);
/// Whatever the database type, since one that is not SQL Server keeps the ordinary edition in place of any.
PWStatus serverEdition(std::int32_t edition);

/// The name that a new schema, table or view is made with, and that a schema, table, view or relation is renamed to:
/// never empty, since no server runs a CREATE statement without a name, nor takes a quoted name that is empty.
PWStatus newObjectName(PWModelObjectType kind, std::string_view name);
/// Whether a child of a table or view of that kind may be without a name: a key, an index or a unique, check or
/// exclusion constraint, for which the script writes no name and the database makes one. A column, a rule and a
/// trigger may not, since no server runs a CREATE TABLE, CREATE RULE or CREATE TRIGGER without their names.
bool mayBeNameless(PWModelObjectType kind);
/// The name that a child of a table or view of `kind` is made with, renamed to or read under: refused when it is null
/// or empty and the kind may not be nameless (`mayBeNameless`).
PWStatus newChildName(PWModelObjectType kind, std::string_view name);
/// The name of an index, or of a unique, check or exclusion constraint, rule or trigger, of the table or view named
/// `owner` in `schema`, `child` apart: refused where `newChildName` refuses it, and with the kind's "already exists"
/// where an object of its namespace holds it under the rules of the model's database (`findClash`); the empty name of
/// a kind that may be nameless is never taken. Every way of naming one asks it: the plain creators, adders and
/// inserters, `rename`, the `cmd` creators and renames; load reads a refused name under a derived one. A child of no
/// model has no namespace.
PWStatus childName(const PWModel* model, PWModelObjectType kind, const char* name, const std::string& owner,
                   const std::string& schema, const PWModelObject* child);

/// Whether an index or trigger of the table named `owner`, whose schema of its own is `current` (empty: its table's),
/// may take `wanted` instead: its name must be free there, as `childName` judges it. A working copy, which the model
/// does not hold, lies in no namespace.
PWStatus childNameInSchema(const PWModelObject& child, const std::string& owner, const std::string& current,
                           const std::string& wanted);

/// The name of a column of `table`, `column` apart: refused when it is null or empty, as `newChildName` refuses it, and
/// with `PWStatusModelFieldAlreadyExist` where another column of the table has it under the columns' case rule; a
/// column of no table has no siblings. Every way of naming a column asks it: the plain `createModelField`,
/// `insertModelField` and `rename`, `cmdCreateModelField` and the renames; load reads a refused name under a derived
/// one.
PWStatus columnName(const PWModelTable* table, const char* name, const PWModelField* column);

/// The name under which a schema, table or view of `kind` lies beside the others, in `schema` (for a schema, its own
/// name): refused when `newObjectName` refuses it, and with `PWStatusNameUsedByOtherObject` when anything but `asker`
/// holds it under the namespace and case rules of the model's database (`findClash`): another schema, for a schema; a
/// table or view of the schema, and where the database says so a key, index, constraint or trigger of the schema's
/// tables, for a table or view. The plain builders (`addModelObject`, `createModelTable` and their like), the `cmd`
/// creators, the renames and load all ask it.
PWStatus registryName(const PWModel& model, PWModelObjectType kind, const std::string& name, const std::string& schema,
                      const PWModelObject* asker);
/// The same for a schema, table or view that a model is to hold, or holds, where it lies now.
PWStatus registryName(const PWModel& model, const PWModelObject& object);

/// A relation's name among the objects that share its namespace (by database, its source table's foreign keys and
/// checks, the schema's, or its tables and views too), `relation` apart: a name taken there is refused with
/// `PWStatusModelRelationAlreadyExist`, by creation, rename and load alike.
PWStatus relationName(const PWModel& model, const std::string& name, const std::string& table,
                      const std::string& schema, const PWModelObject* relation);

/// The name of a schema, table, view or relation that is to join the model, as `registryName` and `relationName` ask
/// it: a relation of a live database's diagram, or a nameless one, keeps whatever name it has, as creation leaves it.
/// Success for an object of another kind. Load and the plain builders ask it.
PWStatus joiningName(const PWModel& model, const PWModelObject& object);

PWStatus cardinality(std::int32_t cardinality);

/// A length or precision, up to the largest 32-bit one; -1 stands for none given, where a type's precision is
/// optional.
PWStatus columnLength(int length);
/// The digits after the decimal point, or before it where the scale is negative: -1000 to 1000, as PostgreSQL takes
/// them.
PWStatus columnDecimal(int decimal);

// What load reads in place of a stored value that its rule refuses, as earlier versions' setters took: a number brought
// into its range, a setting that names none given its default.

std::int32_t readableServerEdition(std::int32_t edition);
std::int32_t readableCaseSensitivity(std::int32_t sensitivity);
std::int32_t readableCardinality(std::int32_t cardinality);
int readableColumnLength(int length);
int readableColumnDecimal(int decimal);

/// Records a refusal as the last status of `model`, with the text that names what was refused, and returns its status.
PWStatus ask(PWModel& model, Answer answer);

}  // namespace plotweave::rules
