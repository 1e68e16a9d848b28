#pragma once

#include <vector>

class PWModel;
class PWModelTable;
class PWModelView;

namespace plotweave {

/// The objects that are marked for export, in orders that a server accepts: each is created after, and dropped before,
/// those it is built on. Where that leaves a choice, and within a cycle, the model's order holds.
template <class Object>
struct ExportOrder {
    std::vector<Object*> create;
    std::vector<Object*> drop;
};

/// A table is built on the tables that it inherits from, if the target has inheritance.
ExportOrder<PWModelTable> tableExportOrder(const PWModel& model, bool withInheritance);
/// A view is built on the views that it reads.
ExportOrder<PWModelView> viewExportOrder(const PWModel& model);

}  // namespace plotweave
