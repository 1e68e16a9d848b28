// The undoable conversion of column types from one database to another.

#include <memory>
#include <vector>

#include "plotweave/convert/InternalStep.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

/// A copy of the column with its type converted; null, with the last status set, when there is no such type.
std::unique_ptr<PWModelField> convertedCopy(const PWModelField& field, DatabaseType from, DatabaseType to) {
    PWModelField::QuorbelTypeStruct type;
    field.convertToQorFieldTypeStruct(from, &type);
    // Not copy(), which has no name for a failure to report.
    auto converted = std::make_unique<PWModelField>(field.getModelTable(), field.nameText());
    converted->setModelField(&field);
    if (failed(converted->convertFromQorFieldTypeStruct(to, type))) return nullptr;
    return converted;
}

}  // namespace

PWStatus PWModelField::cmdConvertModelFieldToDatabaseType(DatabaseType from, DatabaseType to, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const auto converted = convertedCopy(*this, from, to);
    return converted ? cmdSetModelField(converted.get(), commands) : PWStatusModelFieldConversionError;
}

PWStatus PWModel::cmdConvertTableFieldsToDatabaseType(const std::vector<PWModelTable*>& tables, DatabaseType from,
                                                      DatabaseType to, CMDList* commands) {
    if (auto status = requireOwnEach(*this, tables, PWModelObjectTypeTable); failed(status)) return status;
    if (from == to || (isMySQLFamily(from) && isMySQLFamily(to))) return PWStatusSuccess;
    CommandCollector steps(this);
    bool anyColumn = false;
    for (const PWModelTable* table : tables) {
        for (PWModelField* field : *table->getFields()) {
            anyColumn = true;
            const auto converted = convertedCopy(*field, from, to);
            if (!converted) return PWStatusModelFieldConversionError;
            if (converted->attributes() == field->attributes() && converted->texts() == field->texts()) continue;
            field->cmdSetModelField(converted.get(), steps.list());
        }
    }
    return anyColumn ? commitInternalStep(*this, steps, commands) : PWStatusSuccess;
}
