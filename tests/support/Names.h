#pragma once

#include <string>
#include <vector>

namespace plotweave::test {

/// The names of model objects, in list order.
template <class List>
std::vector<std::string> namesOf(const List& objects) {
    std::vector<std::string> names;
    for (const auto* object : objects) names.push_back(object->nameText());
    return names;
}

}  // namespace plotweave::test
