#pragma once

#include <memory>
#include <string>

#include "plotweave/base/PWTypes.h"

class PWDiagram;
class PWModel;
class PWModelRelation;
class PWModelTable;
class PWModelView;

namespace plotweave::test {

/// An empty physical model for a recent version of the database; for the generic type, a logical one.
std::unique_ptr<PWModel> makeModel(DatabaseType type);

/// The main objects of `buildDesign`.
struct Design {
    PWModelTable* customer;     ///< id (key), email (unique constraint), name; a trigger on email, and a rule.
    PWModelTable* orders;       ///< id (key), customer_id (index), total (check); an exclusion constraint on id.
    PWModelRelation* relation;  ///< fk_orders_customer.
    PWModelView* view;          ///< big_orders, which reads both tables and has a rule.
};

/// Adds a small design that has an object of every kind, whether or not the database offers it, in `schema` ("" for
/// none). The history is left empty.
Design buildDesign(PWModel& model, const char* schema = "shop");

/// Adds an active diagram with a box for every table and view, and their connectors, without history.
PWDiagram* drawAll(PWModel& model);

/// All that the model would save, in the order of the file, as text to compare. Which diagram is active is left out.
std::string snapshot(PWModel& model);

/// The snapshot of a new model that loads what `model` saves, or the reason why the load failed.
std::string snapshotOfReloaded(PWModel& model);

}  // namespace plotweave::test
