#pragma once

#include <span>
#include <vector>

class PWModelObject;
class PWModelRelation;
class PWModelTable;
class PWModelView;

namespace plotweave {

/// Some objects of one model, in orders that a server accepts: each is created after, and dropped before, those it is
/// built on. Where that leaves a choice, and within a cycle, the given order holds.
template <class Object>
struct DependencyOrder {
    std::vector<Object*> create;
    std::vector<Object*> drop;
};

/// A table is built on the tables that it inherits from, if the target has inheritance, and on those that the foreign
/// keys among `heldKeys` refer to: keys that a script leaves in place until their own table goes.
DependencyOrder<PWModelTable> orderTables(const std::vector<PWModelTable*>& tables, bool withInheritance,
                                          std::span<PWModelRelation* const> heldKeys = {});
/// A view is built on the views that it reads.
DependencyOrder<PWModelView> orderViews(const std::vector<PWModelView*>& views);
/// The tables and views that are FROM items of `view`.
std::vector<PWModelObject*> objectsReadBy(const PWModelView& view);
/// The views that are FROM items of `view`.
std::vector<PWModelView*> viewsReadBy(const PWModelView& view);

}  // namespace plotweave
