#pragma once

#include <string>
#include <unordered_map>
#include <vector>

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
    /// The schema of the table or view named `table`, where the name lies in another one (that of an index or trigger
    /// of a schema of its own, which still has its table's children beside it); null where it is `schema`.
    const std::string* ownerSchema = nullptr;
};

/// Whether the model's database tells names of `kind` apart by their letter case, as `getIsCaseSensitive` does for an
/// object of that kind.
bool isCaseSensitiveName(const PWModel* model, PWModelObjectType kind);

/// The first object whose name is in the way under the namespace rules of the model's database, or null. Where the
/// database tells the names of the asking kind apart by case and those of the object's kind not, the two are one name
/// only where they are equal letter for letter.
PWModelObject* findClash(const PWModel& model, const NameRequest& request);

/// Whether anything would be in the way if `object`, where it is now, wanted that name.
bool isNameOfAnother(const PWModelObject& object, const std::string& name);

/// Whether anything is in the way: null exactly where `findClash` is, but any object in the way may be the answer,
/// so that a name that many children of a schema share is answered at the first of them.
PWModelObject* findAnyClash(const PWModel& model, const NameRequest& request);

/// The wanted name when it is free, else that name, `separator` and the first free number from 1.
std::string availableName(const PWModel& model, const NameRequest& request, const std::string& separator);

/// Names of a prefix and a number, for a run of searches that each take the name they are given: a search goes on
/// from the number after the one that the last search of its key gave, so that n names of one prefix cost n tries, not
/// n * n / 2. Only for a run in which nothing else changes names; a name that the run lets go is passed over, which
/// costs it nothing but a higher number.
class NumberedNames {
public:
    /// `prefix` and the first number, from where the last search of `key` ended, that `isFree` takes.
    template <class IsFree>
    std::string next(const std::string& key, const std::string& prefix, const IsFree& isFree) {
        int& number = m_next.try_emplace(key, 1).first->second;
        for (;; ++number) {
            std::string name = prefix + std::to_string(number);
            if (isFree(name)) {
                ++number;
                return name;
            }
        }
    }

    template <class IsFree>
    std::string next(const std::string& prefix, const IsFree& isFree) {
        return next(prefix, prefix, isFree);
    }

private:
    std::unordered_map<std::string, int> m_next;
};

/// The names of new rules or triggers made without one, for a run in which nothing else changes names: the kind's word
/// and the first number that `rules::childName` takes and that no name of `held` is, compared without regard to case.
/// Load passes the names that the file's list holds, so that a rule or trigger stored without a name is read under a
/// name that no other one of the list has.
class NewChildNames {
public:
    NewChildNames(const PWModel& model, PWModelObjectType kind, std::vector<std::string> held = {});
    std::string next(const std::string& owner, const std::string& schema);

private:
    const PWModel& m_model;
    PWModelObjectType m_kind;
    std::vector<std::string> m_held;
    NumberedNames m_numbers;
};

/// `availableName` for a run of renames that each take the name they are given, as renaming apart does, so that n
/// objects of one name are renamed apart in time linear in n (`NumberedNames`).
class TakenNumbers {
public:
    std::string availableName(const PWModel& model, const NameRequest& request, const std::string& separator);

private:
    /// By kind, separator, wanted name, schema and, where the names of the kind are the table's own, table.
    NumberedNames m_numbers;
};

/// The first table or view, as `kind` says, of that name in that schema, `ignored` apart.
PWModelObject* findInSchema(const PWModel& model, PWModelObjectType kind, const char* name, const char* schemaName,
                            const PWModelObject* ignored = nullptr);

/// The schema of a table or view, or null.
PWModelDBSchema* schemaOf(const PWModelObject& object);

/// Whether `name` names `schema`; a null or empty name stands for no schema.
bool isSchemaNamed(const PWModelDBSchema* schema, const char* name);

/// Whether a lookup by `name` finds what lies in `schema`. The empty name is that of no schema, and would be that of a
/// schema named "", which the rules let no model hold: load reads what a file's such schema held in none.
bool isSchemaFoundAs(const PWModelDBSchema* schema, const char* name);

}  // namespace plotweave
