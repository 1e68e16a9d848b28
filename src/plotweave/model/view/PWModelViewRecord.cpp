#include <string>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/ChildRecords.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/view/PWModelView.h"

using namespace plotweave;

namespace {

constexpr RecordField<ViewOptions> kOptionFields[] = {
    {GModelView::kViewOwnerFieldNumber, &ViewOptions::viewOwner},
    {GModelView::kAlgorithmFieldNumber, &ViewOptions::algorithm},
    {GModelView::kSecurityFieldNumber, &ViewOptions::security},
    {GModelView::kDefinerFieldNumber, &ViewOptions::definer},
    {GModelView::kCheckOptionFieldNumber, &ViewOptions::checkOption},
    {GModelView::kSchemaBoundFieldNumber, &ViewOptions::schemaBound},
    {GModelView::kEncryptedFieldNumber, &ViewOptions::encrypted},
    {GModelView::kViewMetadataFieldNumber, &ViewOptions::viewMetadata},
    {GModelView::kWithCheckOptionFieldNumber, &ViewOptions::withCheckOption},
    {GModelView::kForceOnCreateFieldNumber, &ViewOptions::forceOnCreate},
    {GModelView::kRestrictQueryFieldNumber, &ViewOptions::restrictQuery},
    {GModelView::kReadOnlyFieldNumber, &ViewOptions::readOnly},
    {GModelView::kCheckOptionORAFieldNumber, &ViewOptions::checkOptionORA},
    {GModelView::kConstraintNameFieldNumber, &ViewOptions::constraintName},
};

}  // namespace

PWStatus PWModelView::save(GModelView* record) const {
    if (!getName()) {
        const std::string place = m_schema ? " in schema " + getModelDBSchemaName() : "";
        return fail(PWStatusModelSaveError, ("model view name cannot be null" + place + ".").c_str());
    }
    saveNameAndComment(*this, *record);
    if (m_schema) record->set_dbschemaname(getModelDBSchemaName());
    record->set_selectsql(m_selectSQL);
    saveFields(kOptionFields, m_options, *record);
    for (const PWModelRule* rule : m_rules) {
        if (auto status = rule->save(record->add_rule()); failed(status)) return status;
    }
    return succeed();
}

PWStatus PWModelView::load(const GModelView* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadComment(*this, *record);
    if (record->has_dbschemaname())
        storeModelDBSchema(getModel()->modelDBSchemaWithName(record->dbschemaname().c_str()));
    storeSelectSQL(record->selectsql());
    loadFields(kOptionFields, m_options, *record);

    if (record->rule().empty()) return PWStatusSuccess;
    while (!m_rules.empty()) m_replacedRules.push_back(m_rules.takeAt(0));
    loadChildren(*this, &PWModelView::createModelRule, PWModelObjectTypeRule, record->rule());
    return PWStatusSuccess;
}
