#pragma once

#include <string>
#include <vector>

class PWModelField;
class PWModelTable;

// MySQL and MariaDB can place a column FIRST or AFTER another. While a script is written, the temporary order of the
// table being altered (`PWModelTable::getTempOrderedFields`) holds the order that its statements so far leave behind.
//
// `column` is a column of that table, and `compared` one of the table that it is to become. Null is accepted anywhere.

bool foundInTempOrderedFields(const std::vector<std::string>* list, const std::string& name, bool caseSensitive);
/// Moves the name to the front, or adds it there.
void reorderFieldInTempOrderedFieldsAtFirst(PWModelTable* table, const std::string& name, bool caseSensitive);
/// Moves the name behind `after`, or adds it there; it only leaves the order when that lacks `after`. Does nothing when
/// either name is empty.
void reorderFieldInTempOrderedFieldsAfterField(PWModelTable* table, const std::string& name, const std::string& after,
                                               bool caseSensitive);

/// The position in its own table of the nearest column before `compared` that the temporary order holds, or -1.
int findPrevComparingFieldIndex(const PWModelField* column, const PWModelField* compared, bool caseSensitive);
/// The column right before `compared`, or null.
PWModelField* findPrevComparingField(const PWModelField* column, const PWModelField* compared, bool caseSensitive);
/// The nearest name before `column` in the temporary order that the table of `compared` has too, or "".
std::string findPrevField(const PWModelField* column, const PWModelField* compared, bool caseSensitive);

/// Whether `column` has to be moved to stand where `compared` does.
bool fieldOrderDiff(const PWModelField* column, const PWModelField* compared, bool caseSensitive);
