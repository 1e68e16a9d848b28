#pragma once

#include "plotweave/base/PWTypes.h"
#include "plotweave/undo/CMDBase.h"

class PWModelField;

// The names of the data types that a host offers for each database, in the order in which it shows them.
extern const char* pwDataTypesGeneric[36];
extern const char* pwDataTypesMySQL[39];
extern const char* (&pwDataTypesMARIADB)[39];  ///< The same as for MySQL.
extern const char* pwDataTypesPGSQL[42];
extern const char* pwDataTypesOracle[38];
extern const char* pwDataTypesSQLite[4];
extern const char* pwDataTypesMSSQL[39];

/// One of the lists above, the generic one for an unknown database, with its length in `count`. Do not change it.
const char** getSupportedDataTypes(DatabaseType type, int& count);

/// Gives the column, undoably, the type that its name suggests in the model's database. A table's first column also
/// joins the primary key when it is named like an identifier. Nothing happens for null; a column that its model does
/// not hold is refused with `PWStatusModelFieldNotExist`, recorded.
void pwGuessFieldType(PWModelField* field, CMDList* commands = nullptr);
