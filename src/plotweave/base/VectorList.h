#pragma once

#include <vector>

#include "plotweave/base/PWList.h"

namespace plotweave {

/// The storage of a short list of pointers that its owner changes as a `std::vector`, and hands out as the `PWList`
/// that every getter gives. It keeps no room at the front.
template <class T>
class VectorList : public PWList<T> {
public:
    VectorList() = default;

    /// The list as the getters hand it out, which follows every change.
    const PWList<T>& list() const { return *this; }

    /// The items, for the owner to change.
    std::vector<T*>& items() { return this->m_slots; }
};

}  // namespace plotweave
