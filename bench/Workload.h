#pragma once

#include <memory>
#include <string>

#include "plotweave/plotweave.h"

namespace bench {

/// The size of the design wherever a figure names no other.
inline constexpr int kTables = 2000;
inline constexpr const char* kSchema = "public";

/// Throws the model's last message unless `status` is success: work that was refused must not pass for fast.
void check(const PWModel& model, PWStatus status);

/// An empty PostgreSQL design.
std::unique_ptr<PWModel> emptyDesign();
/// Adds tables of 20 columns, each with a key, an index and a foreign key, through undoable operations alone.
void addTables(PWModel& model, int tables);
/// Both of the above, with an empty history.
std::unique_ptr<PWModel> design(int tables);
/// The same with an active diagram of all boxes and connectors.
std::unique_ptr<PWModel> drawnDesign(int tables);
/// The path of a file that holds the drawn design, saved the first time it is asked for.
std::string savedDesign(int tables);

}  // namespace bench
