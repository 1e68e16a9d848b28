#pragma once

#include <string>
#include <utility>

#include "plotweave/model/PWModelObject.h"

class PWModelTable;

namespace plotweave {

/// What unique, check and exclusion constraints, triggers and rules share: they belong for life to one table (a rule
/// also to a view), and their names follow the namespace rules of the database.
///
/// Each kind also has a set-all operation, which takes over everything but the name and the owner and refuses a null
/// source, and one whose entries name a column that is not of the owner (`PWStatusModelFieldNotExist`); its `cmd` form,
/// which records a command even when nothing changes; and `copy`, whose result has the same name and owner, is in no
/// list and belongs to the caller.
class Constraint : public PWModelObject {
public:
    /// Refuses what `rules::childName` refuses: a name that another object holds and, for a rule or trigger, an empty
    /// or null one. Null leaves a constraint of another kind without a name, which is the empty one. The second
    /// argument is ignored.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    /// Whether `rename` accepted the name.
    bool setName(const char* name) { return succeeded(rename(name, nullptr)); }
    PWStatus setComment(const char* comment) { return changeComment(comment); }

    /// Null for a rule of a view.
    PWModelTable* getModelTable() const;
    std::string getModelDBSchemaName() const override;

protected:
    Constraint(PWModel* model, std::string name, PWModelObjectType type, PWModelObject* owner);

    PWModelObject* owner() const { return m_owner; }
    /// The schema in which the name must be free.
    virtual std::string namingSchema() const { return getModelDBSchemaName(); }
    /// The other object that stands in the way of `name`, or null.
    const PWModelObject* rivalFor(const char* name) const;
    /// Takes a stored name, unless it is refused.
    void loadName(const std::string& name);

    PWStatus failForNullSource() const;
    PWStatus failToSaveNameless() const;

private:
    PWModelObject* m_owner;
};

/// A constraint whose plain attributes are one struct. Its setters only store: no history or message, and a status
/// only where `refusalOf` refuses the attributes.
template <class Attributes>
class ConstraintOf : public Constraint {
public:
    const Attributes& attributes() const { return m_attributes; }
    /// Attributes that `refusalOf` refuses change nothing.
    void setAttributes(Attributes attributes) {
        if (failed(refusalOf(attributes))) return;
        m_attributes = std::move(attributes);
    }

protected:
    using Constraint::Constraint;

    /// Why the constraint may not take `attributes`, recorded as the last status, or success: attributes that put its
    /// name into another namespace need the name to be free there.
    virtual PWStatus refusalOf(const Attributes& attributes) const {
        static_cast<void>(attributes);
        return PWStatusSuccess;
    }

    /// Takes over the comment and the attributes, and records the outcome.
    PWStatus assign(const ConstraintOf* source) {
        if (!source) return failForNullSource();
        if (source != this) {
            if (auto status = refusalOf(source->m_attributes); failed(status)) return status;
            changeComment(source->getComment());
            m_attributes = source->m_attributes;
        }
        return succeed();
    }

    /// Write the name, the comment and the attributes in `fields`, or read all of them but the name; defined with the
    /// records.
    template <class Fields, class Record>
    PWStatus saveAttributes(const Fields& fields, Record& record) const;
    template <class Fields, class Record>
    void loadAttributes(const Fields& fields, const Record& record);

    Attributes m_attributes;
};

/// " in table T of schema S", as far as `owner` (a table, a view or null) has such names: the end of a save error.
std::string placeInSaveError(const PWModelObject* owner);

}  // namespace plotweave
