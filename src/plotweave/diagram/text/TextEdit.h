#pragma once

#include <string>

#include "plotweave/diagram/ObjectEdit.h"

// The undoable changes that notes and layers share; each records them with a command of its own.

namespace plotweave {

/// `changeValue`, but a value that stays is recorded as a success too.
template <class Command, class Object, class Setter, class Value>
PWStatus changeTextValue(Object* object, Setter setter, const Value& oldValue, const Value& newValue,
                         CMDList* commands = nullptr) {
    if (auto status = requireInModel(*object); failed(status)) return status;
    if (oldValue == newValue) return object->getModel()->succeed();
    return changeValue<Command>(object, setter, oldValue, newValue, commands);
}

template <class Command, class Object>
PWStatus changeFont(Object* object, const std::string& name, int size) {
    if (auto status = requireInModel(*object); failed(status)) return status;
    const std::string oldName = object->getFontName();
    const int oldSize = object->getFontSize();
    if (name == oldName && size == oldSize) return object->getModel()->succeed();
    // Only the size can be refused, so it goes first.
    if (const PWStatus status = object->setFontSize(size); failed(status)) return status;
    object->setFontName(name);
    return recordAndFlush<Command>(object, nullptr, oldName, oldSize, name, size);
}

}  // namespace plotweave
