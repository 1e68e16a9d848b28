#pragma once

#include <string>
#include <vector>

namespace plotweave::test {

/// The names of model objects, in list order.
template <class Object>
std::vector<std::string> namesOf(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    for (const Object* object : objects) names.push_back(object->nameText());
    return names;
}

}  // namespace plotweave::test
