#pragma once

#include <memory>
#include <string>

#include "plotweave/model/OwningList.h"
#include "plotweave/model/PWModelObject.h"

class PWModelExclude;
class PWModelField;
class PWModelTrigger;
class PWModelUnique;

namespace plotweave {

class Constraint;

/// One item in the column list of a constraint or trigger. It has neither a name nor a model of its own; statuses are
/// recorded in its constraint's model.
class ConstraintEntry : public PWModelObject {
public:
    /// Always refused, without a last status.
    PWStatus rename(const char*, const char*) override { return m_error; }
    std::string getModelDBSchemaName() const override { return {}; }

    /// A column of the constraint's table, or null. Not owned.
    PWModelField* getField() const { return m_field; }
    /// Takes a column that the entry may name: one of the constraint's table, or for a constraint of no table one of
    /// its model (`isEntryColumnOf`); and null for an entry that has an expression (`isEntry`). Any other changes
    /// nothing, and `PWStatusModelFieldNotExist` is recorded.
    void setField(PWModelField* field);
    /// Null without a column, and for a column without a name.
    const char* fieldName() const;
    /// Whether the entry has a column called `name` under that column's case rule.
    bool hasFieldNamed(const char* name) const;

protected:
    /// `error` is the status with which the kind refuses a name or a null source.
    ConstraintEntry(Constraint* constraint, PWModelObjectType type, PWStatus error);

    /// Takes over the column, and records the outcome. A column that `setField` refuses is refused as there, before
    /// anything changes, so that an entry which takes more of the source does so only after this succeeded.
    PWStatus assign(const ConstraintEntry* source);
    /// Takes the table's column of that name. False, with nothing changed, when there is a table and it has none.
    bool loadField(const std::string& name);
    /// Records `status` in the constraint's model and returns it.
    PWStatus report(PWStatus status, const char* argument = "") const;
    /// The expression that the entry stands for without a column; none for a kind that has no expressions.
    virtual const std::string& expressionText() const;

private:
    /// Success, not recorded, when the entry may name `field` beside `expression`; otherwise the refusal, recorded.
    PWStatus requireNameable(const PWModelField* field, const std::string& expression) const;

    Constraint* m_constraint;
    PWModelField* m_field = nullptr;
    PWStatus m_error;
};

/// The entries of one constraint.
template <class Entry>
class EntryList : public OwningList<Entry> {
public:
    /// `constraint` holds the list.
    explicit EntryList(PWModelObject* constraint) : OwningList<Entry>(constraint) {}

    /// Destroys the entry at `position`, if there is one.
    void erase(int position) { this->takeAt(position).reset(); }

    /// The position of the first entry that `matches`, or -1.
    template <class Predicate>
    int find(Predicate matches) const {
        for (int position = 0; position < this->size(); ++position) {
            if (matches(*this->at(position))) return position;
        }
        return -1;
    }

    int indexOfField(const char* name) const {
        return find([name](const Entry& entry) { return entry.hasFieldNamed(name); });
    }

    /// Replaces the entries by copies, made for `owner`, of those of `source`.
    template <class Owner>
    void copyFrom(const EntryList& source, Owner* owner) {
        if (&source == this) return;
        this->clear();
        for (const Entry* entry : source) this->append(std::unique_ptr<Entry>(entry->copy(owner)));
    }

    /// Adds a record for each entry; stops at the first failure.
    template <class Records>
    PWStatus save(Records* records) const {
        for (const Entry* entry : *this) {
            if (const PWStatus status = entry->save(records->Add()); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    /// Replaces the entries by those of `records` that load, unless there are no records. Returns the status of the
    /// last one.
    template <class Records, class Owner>
    PWStatus load(const Records& records, Owner* owner) {
        PWStatus status = PWStatusSuccess;
        if (!records.empty()) this->clear();
        for (const auto& record : records) {
            auto entry = std::make_unique<Entry>(owner);
            status = entry->load(&record);
            if (succeeded(status)) this->append(std::move(entry));
        }
        return status;
    }

private:
    // Only the constraints add entries, each having asked first whether it may name the column.
    friend class ::PWModelExclude;
    friend class ::PWModelTrigger;
    friend class ::PWModelUnique;

    template <class Owner>
    Entry* add(Owner* owner, PWModelField* field) {
        Entry* entry = this->append(std::make_unique<Entry>(owner));
        if (field) entry->setField(field);
        return entry;
    }
};

}  // namespace plotweave
