#pragma once

#include <vector>

#include "plotweave/model/constraint/PWModelRelation.h"

namespace plotweave::test {
namespace detail {

// An explicit instantiation may name a private member: this one hands the tests the address of a relation's lists.
using AttributesMember = RelationAttributes PWModelRelation::*;
struct AttributesKey {};
AttributesMember attributesMember(AttributesKey);

template <AttributesMember member>
struct GrantAttributes {
    friend AttributesMember attributesMember(AttributesKey) { return member; }
};
template struct GrantAttributes<&PWModelRelation::m_attributes>;

}  // namespace detail

/// A relation's own column lists, past the setters that guard them: how a test builds the states that no public call
/// makes (a null entry, a stranger's column), to show what every reader and writer makes of them.
inline std::vector<PWModelField*>& rawColumns(PWModelRelation& relation, bool sourceEnd) {
    RelationAttributes& attributes = relation.*detail::attributesMember(detail::AttributesKey{});
    return sourceEnd ? attributes.sourceFields : attributes.targetFields;
}

inline std::vector<PWModelField*>& rawSourceColumns(PWModelRelation& relation) {
    return rawColumns(relation, /*sourceEnd=*/true);
}

inline std::vector<PWModelField*>& rawTargetColumns(PWModelRelation& relation) {
    return rawColumns(relation, /*sourceEnd=*/false);
}

}  // namespace plotweave::test
