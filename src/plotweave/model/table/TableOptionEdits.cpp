// Setting a table's options, plainly and undoably.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using TextList = std::vector<std::string>;

/// Of the given values, the one of the option's kind.
TableOptionValue valueFor(const TableOption& option, bool flag, long long number, std::string text, TextList list) {
    // The type of the member pointer in the option picks the argument, and the rest are dropped.
    // Nothing is converted: a text given for a number option arrives with number 0, so 0 is the
    // value.
    if (std::holds_alternative<bool TableOptions::*>(option.member)) return flag;
    if (std::holds_alternative<long long TableOptions::*>(option.member)) return number;
    if (std::holds_alternative<TextList TableOptions::*>(option.member)) return list;
    return OptionalText(std::move(text));
}

/// Whether going from one value of the option to the other is no edit. An unset text counts as "".
bool isSame(const TableOption& option, const TableOptionValue& a, const TableOptionValue& b) {
    // Both values must belong to the same option, because std::get throws when `b` holds another
    // kind. The option's editCase settles whether a change of letter case alone is an edit.
    if (const auto* text = std::get_if<OptionalText>(&a)) {
        return pwEqualStrings(*text, std::get<OptionalText>(b), option.editCase == TableOption::kExactCase);
    }
    // Lists are compared in order, so the same parents in another order do count as an edit.
    return a == b;
}

// Stores the text and records the old and new values. `option` refers to the table's own field, so
// the change is in place before the command is made. A null text skips the comparison and goes on
// to be stored and recorded.
template <class Command>
PWStatus cmdSetText(PWModelTable* table, OptionalText& option, const char* text, CMDList* commands) {
    if (text && option == text) return PWStatusSuccess;
    // The exchange has to come first: the next line reads `option` as the new value.
    const OptionalText oldText = std::exchange(option, optionalText(text));
    return record<Command>(table->getModel(), commands, table, oldText, option);
}

template <class Command>
PWStatus cmdSetNumber(PWModelTable* table, long long& option, long long number, CMDList* commands) {
    if (option == number) return PWStatusSuccess;
    // The new value is passed as `number`, not `option`, because the order in which arguments are
    // evaluated is not fixed and the exchange among them changes `option`. Going from 1 to 100
    // hands the command 1 and 100.
    return record<Command>(table->getModel(), commands, table, std::exchange(option, number), number);
}

}  // namespace

// A property that is not a table option is ignored and still reported as success. No undo step is
// made.
PWStatus PWModelTable::setTableOptionValue(const TableOptionValue& value, PWModelObjectProperty property) {
    if (const TableOption* option = findTableOption(property)) option->set(m_options, value);
    return PWStatusSuccess;
}

// The plain overloads below meet here, each filling in neutral values for the arguments it lacks.
PWStatus PWModelTable::setTableOption(bool flag, long long number, std::string text, const TextList* list,
                                      PWModelObjectProperty property) {
    // The parents are set from `list` alone. The overloads for flags, numbers and texts pass a
    // null list, which leaves the parents unchanged.
    if (property == PropertyTableInheritFrom) return setInheritFrom(list);
    if (const TableOption* option = findTableOption(property)) {
        option->set(m_options, valueFor(*option, flag, number, std::move(text), {}));
    }
    return PWStatusSuccess;
}

PWStatus PWModelTable::setTableOption(bool flag, PWModelObjectProperty property) {
    return setTableOption(flag, 0, {}, nullptr, property);
}
PWStatus PWModelTable::setTableOption(long long number, PWModelObjectProperty property) {
    return setTableOption(false, number, {}, nullptr, property);
}
// Without this overload an int argument would be ambiguous, as its conversions to bool and to long
// long rank the same.
PWStatus PWModelTable::setTableOption(int number, PWModelObjectProperty property) {
    return setTableOption(static_cast<long long>(number), property);
}
PWStatus PWModelTable::setTableOption(std::string text, PWModelObjectProperty property) {
    return setTableOption(false, 0, std::move(text), nullptr, property);
}
// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// ahead of a conversion to std::string.
PWStatus PWModelTable::setTableOption(const char* text, PWModelObjectProperty property) {
    return setTableOption(pwToString(text), property);
}
PWStatus PWModelTable::setTableOption(const TextList* list, PWModelObjectProperty property) {
    return setTableOption(false, 0, {}, list, property);
}

// Common path of the undoable set, add and clear calls. It builds the new value, drops out if
// nothing would change, and otherwise stores and records it. `clear` matters only for the list of
// parents; for other kinds the neutral arguments of cmdClearTableOption already give false, 0 or
// an empty text.
PWStatus PWModelTable::cmdSetTableOption(bool flag, long long number, std::string text, bool clear,
                                         PWModelObjectProperty property, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const TableOption* option = findTableOption(property);
    if (!option) return PWStatusSuccess;

    TextList parents;
    // For this property a text is added to the present parents instead of replacing them. With
    // parents a, the text b gives a, b, and clearing gives an empty list. An empty text leaves the
    // copy equal to the old list, so no step is made.
    if (property == PropertyTableInheritFrom && !clear) {
        parents = m_options.inheritFrom;
        // Copied, not moved, because `text` is still passed on below.
        if (!text.empty()) parents.push_back(text);
    }
    // Must be read before the option is set, or undo would have no old value to return to.
    TableOptionValue oldValue = option->get(m_options);
    TableOptionValue newValue = valueFor(*option, flag, number, std::move(text), std::move(parents));
    if (isSame(*option, oldValue, newValue)) return PWStatusSuccess;
    option->set(m_options, newValue);
    return record<CMDSetModelTableOption>(getModel(), commands, this, std::move(oldValue), std::move(newValue),
                                          property);
}

PWStatus PWModelTable::cmdSetTableOption(bool flag, PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(flag, 0, {}, false, property, commands);
}
PWStatus PWModelTable::cmdSetTableOption(long long number, PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(false, number, {}, false, property, commands);
}
PWStatus PWModelTable::cmdSetTableOption(int number, PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(static_cast<long long>(number), property, commands);
}
PWStatus PWModelTable::cmdSetTableOption(std::string text, PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(false, 0, std::move(text), false, property, commands);
}
PWStatus PWModelTable::cmdSetTableOption(const char* text, PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(pwToString(text), property, commands);
}
// Does the same as setting a text: the property decides whether it adds or replaces, and only the
// list of parents grows.
PWStatus PWModelTable::cmdAddTableOption(std::string text, PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(std::move(text), property, commands);
}
PWStatus PWModelTable::cmdClearTableOption(PWModelObjectProperty property, CMDList* commands) {
    return cmdSetTableOption(false, 0, {}, true, property, commands);
}

// This and the setters below work on a field of m_options directly and use a command type of their
// own, without looking up a TableOption.
PWStatus PWModelTable::cmdSetTableType(const char* type, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetText<CMDSetModelTableType>(this, m_options.tableType, type, commands);
}
PWStatus PWModelTable::cmdSetCharset(const char* charset, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetText<CMDSetModelTableCharset>(this, m_options.charset, charset, commands);
}
PWStatus PWModelTable::cmdSetCollation(const char* collation, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetText<CMDSetModelTableCollation>(this, m_options.collation, collation, commands);
}
PWStatus PWModelTable::cmdSetAutoIncValue(long long value, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetNumber<CMDSetModelTableAutoIncValue>(this, m_options.autoIncValue, value, commands);
}
PWStatus PWModelTable::cmdSetIdentitySeed(long long value, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetNumber<CMDSetModelTableIdentitySeed>(this, m_options.identitySeed, value, commands);
}
PWStatus PWModelTable::cmdSetIdentityInc(long long value, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetNumber<CMDSetModelTableIdentityInc>(this, m_options.identityInc, value, commands);
}

// A negative place or one past the end gives an empty string.
std::string PWModelTable::getInheritFromAtIndex(int position) const {
    return position >= 0 && position < numberOfInheritFrom() ? m_options.inheritFrom[position] : std::string();
}

// Appends without looking for duplicates and without an undo step.
PWStatus PWModelTable::addInheritFrom(std::string parent) {
    m_options.inheritFrom.push_back(std::move(parent));
    return PWStatusSuccess;
}

PWStatus PWModelTable::clearInheritFrom() {
    return store(m_options.inheritFrom, {});
}

// Null and empty differ: a null list keeps the present parents, while an empty one removes them.
PWStatus PWModelTable::setInheritFrom(const TextList* parents) {
    return parents ? store(m_options.inheritFrom, *parents) : PWStatusSuccess;
}
