#pragma once

#include <optional>
#include <span>
#include <vector>

#include "plotweave/base/PWTypes.h"

class PWModelObject;
class PWModelRelation;
class PWModelRule;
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
DependencyOrder<PWModelTable> orderTables(std::span<PWModelTable* const> tables, bool withInheritance,
                                          std::span<PWModelRelation* const> heldKeys = {});
/// A view is built on the views that it reads, and may be on those that a word of its text or rules names, wherever it
/// stands: in a subquery, say, which the analysis of the SELECT does not look into. Where these disagree in a cycle,
/// what the view reads holds.
DependencyOrder<PWModelView> orderViews(std::span<PWModelView* const> views);
/// The tables and views that are FROM items of `view`.
std::vector<PWModelObject*> objectsReadBy(const PWModelView& view);
/// The tables and views of the view's model, or those of one kind, whose name a word of its text or of its rules
/// means, as its database reads names, wherever the word stands and whatever schema the object lies in.
std::vector<PWModelObject*> objectsNamedIn(const PWModelView& view, std::optional<PWModelObjectType> kind = {});
/// The tables and views of the rule's model whose name a word of its condition or commands means.
std::vector<PWModelObject*> objectsNamedIn(const PWModelRule& rule);
/// The views that are FROM items of `view`.
std::vector<PWModelView*> viewsReadBy(const PWModelView& view);

}  // namespace plotweave
