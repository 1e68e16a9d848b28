#pragma once

#include <gtest/gtest.h>

class PWModel;

namespace plotweave::test {

/// Whether the model's index files each table, view and relation, and each child of a table that it files, under its
/// name in the schema where the object lies now, and in no other schema of the model; and whether what it files there
/// has that name and lies there. Each object is filed once under its name across the model as well, and every list
/// answers by rank.
testing::AssertionResult filedWhereTheyLie(const PWModel& model);

}  // namespace plotweave::test
