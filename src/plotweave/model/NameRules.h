#pragma once

#include <string>

#include "plotweave/model/PWModelObject.h"

class PWModelDBSchema;

namespace plotweave {

/// A name that an object of `kind` wants, and the names of the table (or view) and schema it would lie in.
struct NameRequest {
    PWModelObjectType kind;
    const std::string& name;
    const std::string& table;
    const std::string& schema;
    const PWModelObject* asker = nullptr;  ///< Does not clash with itself.
};

/// The first object whose name is in the way under the namespace rules of the model's database, or null.
PWModelObject* findClash(const PWModel& model, const NameRequest& request);

/// Whether anything would be in the way if `object`, where it is now, wanted that name.
bool isNameOfAnother(const PWModelObject& object, const std::string& name);

/// The wanted name when it is free, else that name, `separator` and the first free number from 1.
std::string availableName(const PWModel& model, const NameRequest& request, const std::string& separator);

/// The first table or view, as `kind` says, of that name in that schema, `ignored` apart.
PWModelObject* findInSchema(const PWModel& model, PWModelObjectType kind, const char* name, const char* schemaName,
                            const PWModelObject* ignored = nullptr);

/// The schema of a table or view, or null.
PWModelDBSchema* schemaOf(const PWModelObject& object);

/// Whether `name` names `schema`; a null or empty name stands for no schema.
bool isSchemaNamed(const PWModelDBSchema* schema, const char* name);

/// Whether a lookup by `name` finds what lies in `schema`. The empty name is that of no schema and of the schema named
/// "": a file and the name rules tell a table or view by its schema's name alone, so the two share one set of names,
/// and a reference that names neither finds the one that holds it.
bool isSchemaFoundAs(const PWModelDBSchema* schema, const char* name);

}  // namespace plotweave
