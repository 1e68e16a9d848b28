// A table in the model file.

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/ChildRecords.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"

using namespace plotweave;
using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;
using google::protobuf::RepeatedPtrField;

namespace {

/// The field of `GModelTable` that holds one option. Only a text that is absent is left out of the file, and an option
/// that the file lacks keeps its value.
class OptionField {
public:
    explicit OptionField(const TableOption& option)
        : m_option(option),
          m_access(*GModelTable::GetReflection()),
          m_field(GModelTable::descriptor()->FindFieldByName(option.recordField)) {}

    void save(const TableOptions& options, GModelTable* record) const {
        std::visit([&](auto member) { write(record, options.*member); }, m_option.member);
    }

    void load(const GModelTable& record, TableOptions& options) const {
        const bool present =
            m_field->is_repeated() ? m_access.FieldSize(record, m_field) > 0 : m_access.HasField(record, m_field);
        if (present) std::visit([&](auto member) { read(record, options.*member); }, m_option.member);
    }

private:
    void write(GModelTable* record, bool flag) const { m_access.SetBool(record, m_field, flag); }
    void write(GModelTable* record, long long number) const { m_access.SetInt64(record, m_field, number); }
    void write(GModelTable* record, const std::string& text) const { m_access.SetString(record, m_field, text); }
    void write(GModelTable* record, const OptionalText& text) const {
        if (text) write(record, *text);
    }
    void write(GModelTable* record, const std::vector<std::string>& list) const {
        for (const std::string& text : list) m_access.AddString(record, m_field, text);
    }

    void read(const GModelTable& record, bool& flag) const { flag = m_access.GetBool(record, m_field); }
    void read(const GModelTable& record, long long& number) const { number = m_access.GetInt64(record, m_field); }
    void read(const GModelTable& record, std::string& text) const { text = m_access.GetString(record, m_field); }
    void read(const GModelTable& record, OptionalText& text) const { read(record, text.emplace()); }
    void read(const GModelTable& record, std::vector<std::string>& list) const {
        list.clear();
        for (int position = 0; position < m_access.FieldSize(record, m_field); ++position) {
            list.push_back(m_access.GetRepeatedString(record, m_field, position));
        }
    }

    const TableOption& m_option;
    const Reflection& m_access;
    const FieldDescriptor* m_field;
};

const std::vector<OptionField>& optionFields() {
    static const std::vector<OptionField> kFields(tableOptions().begin(), tableOptions().end());
    return kFields;
}

template <class Child, class Record>
PWStatus saveChildren(const OwningList<Child>& children, RepeatedPtrField<Record>* records) {
    records->Reserve(children.size());
    for (const Child* child : children) {
        if (auto status = child->save(records->Add()); failed(status)) return status;
    }
    return PWStatusSuccess;
}

/// The names under which a table's loaded columns are read where the table already has the stored one, as earlier
/// versions' plain rename gave: the copy separator and the first number that makes a name that neither the table nor
/// any column of the file holds, so that a later column keeps its own, as an index of a taken name gets one. Each
/// search goes on from where the last one for that name ended, or n columns of one name would test n * n / 2 names.
class DerivedColumnNames {
public:
    DerivedColumnNames(const PWModelTable& table, const RepeatedPtrField<GModelField>& columns)
        : m_table(table), m_columns(columns) {}

    /// For the empty name, which no column may have, the default names of new columns.
    std::string of(const std::string& stored) {
        // Every column has the same case rule; a table of no columns yet has none in the way.
        const bool caseSensitive =
            m_table.numberOfModelFields() == 0 || m_table.modelFieldAtIndex(0)->getIsCaseSensitive();
        const std::string prefix =
            stored.empty() ? PWModelTable::kNewFieldPrefix : stored + m_table.getModel()->copySeparator();
        return m_names.next(prefix, [&](const std::string& name) {
            return m_table.isAvailableFieldName(name) && !heldInFile(name, caseSensitive);
        });
    }

private:
    bool heldInFile(const std::string& name, bool caseSensitive) const {
        return std::ranges::any_of(m_columns, [&](const GModelField& column) {
            const TextView held(column.name().c_str());
            return held.size() == name.size() && pwEqualStrings(held, name, caseSensitive);
        });
    }

    const PWModelTable& m_table;
    const RepeatedPtrField<GModelField>& m_columns;
    NumberedNames m_names;
};

/// The column's own reading then keeps a derived name, as it keeps a name that it refuses. Earlier versions' plain
/// builders made a nameless column, which what lists it in the file finds through `modelFieldStoredAs`.
PWStatus loadColumn(PWModelTable& table, DerivedColumnNames& names, const GModelField& record,
                    std::string& namelessReadAs) {
    PWModelField* field = nullptr;
    // The name is read up to its first zero byte, as a rename reads it.
    const std::string stored = record.name().c_str();
    PWStatus status = table.createModelField(&field, stored.c_str());
    if (status == PWStatusModelFieldAlreadyExist || status == PWStatusNewNameCannotBeEmpty) {
        status = table.createModelField(&field, names.of(stored).c_str());
        if (stored.empty() && succeeded(status) && namelessReadAs.empty()) namelessReadAs = field->nameText();
    }
    return failed(status) ? status : field->load(&record);
}

}  // namespace

PWStatus PWModelTable::save(GModelTable* record) const {
    if (!getName()) {
        const std::string place = m_schema && m_schema->getName() ? " in schema " + m_schema->nameText() : "";
        return fail(PWStatusModelSaveError, ("model table name cannot be null" + place + ".").c_str());
    }
    saveNameAndComment(*this, *record);
    for (const OptionField& option : optionFields()) option.save(m_options, record);
    if (m_schema) record->set_dbschemaname(m_schema->nameText());

    PWStatus status = saveChildren(m_fields, record->mutable_field());
    if (succeeded(status)) status = m_primaryKey->save(record->mutable_primarykey());
    if (succeeded(status)) status = saveChildren(m_indexes, record->mutable_index());
    if (succeeded(status)) status = saveChildren(m_uniques, record->mutable_unique());
    if (succeeded(status)) status = saveChildren(m_checks, record->mutable_checkconstraint());
    if (succeeded(status)) status = saveChildren(m_excludes, record->mutable_exclude());
    if (succeeded(status)) status = saveChildren(m_rules, record->mutable_rule());
    if (succeeded(status)) status = saveChildren(m_triggers, record->mutable_trigger());
    return succeeded(status) ? succeed() : status;
}

PWStatus PWModelTable::load(const GModelTable* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadComment(*this, *record);
    for (const OptionField& option : optionFields()) option.load(*record, m_options);
    // The schema decides which names the children may have, and they all refer to the columns by name.
    if (record->has_dbschemaname())
        storeModelDBSchema(getModel()->modelDBSchemaWithName(record->dbschemaname().c_str()));
    DerivedColumnNames names(*this, record->field());
    for (const GModelField& field : record->field()) {
        if (auto status = loadColumn(*this, names, field, m_namelessColumnReadAs); failed(status)) return status;
    }

    if (record->has_primarykey()) m_primaryKey->load(&record->primarykey());
    loadChildren(*this, &PWModelTable::createModelIndex, PWModelObjectTypeIndex, record->index());
    indexesDidChange();
    loadChildren(*this, &PWModelTable::createModelCheck, PWModelObjectTypeCheck, record->checkconstraint());
    loadChildren(*this, &PWModelTable::createModelUnique, PWModelObjectTypeUnique, record->unique());
    loadChildren(*this, &PWModelTable::createModelExclude, PWModelObjectTypeExclude, record->exclude());
    loadChildren(*this, &PWModelTable::createModelRule, PWModelObjectTypeRule, record->rule());
    loadChildren(*this, &PWModelTable::createModelTrigger, PWModelObjectTypeTrigger, record->trigger());
    return PWStatusSuccess;
}
