#pragma once

// Whether a file that a model saves loads whole, and seeded sequences of edits that try it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/PWTypes.h"
#include "plotweave/base/plotweave.pb.h"

class PWModel;

namespace plotweave::test {

/// The objects of a file, counted by kind: tables, columns, views, schemas, relations, diagrams, boxes, connectors,
/// view connectors, layers and the other shapes.
std::map<std::string, int> countsOf(const GModel& record);

/// The file that `model` saves, the active diagram's index aside: loading makes the first one active.
GModel fileOf(PWModel& model);

/// Empty when `written` loads into a new model of `type` (which the file does not hold) that reads every object of it
/// and saves the same bytes, and else what went wrong. A model of a live database may add the connectors that the
/// file's diagrams lack, and the file that it saves then has to load so.
std::string loadFault(const GModel& written, PWModelType type = PWModelTypeDocument);

/// Empty when `read`, the objects of the file that a model of `type` saved once it had loaded a file of the objects
/// `written`, holds each kind as often, or, in a model of a live database, adds connectors as `loadFault` says; else
/// both counts.
std::string lostObjects(const std::map<std::string, int>& written, const std::map<std::string, int>& read,
                        PWModelType type);

/// Empty when `read` has the bytes of `written`, and else where they differ.
std::string differenceOf(const GModel& written, const GModel& read);

/// The files that earlier versions of the library wrote, each version's in a folder "files-…" of the test data, as
/// paths in sorted order.
std::vector<std::string> earlierModelFiles();

/// The design in a database that the seed picks, in no schema or in one.
std::unique_ptr<PWModel> seededDesign(unsigned seed);

/// Takes `steps` steps, each of which answers what went wrong or nothing, and tries the file that `model` saves after
/// the last one, or with `checkEach` after each, so that the first fault names its step. The first fault, or empty.
std::string firstFault(PWModel& model, int steps, bool checkEach, const std::function<std::string()>& step);

/// Empty when the seed's sequence finds no fault, and else the fault with the steps up to it.
std::string faultOfSeed(unsigned seed, const std::function<std::string(unsigned seed, bool checkEach)>& sequence);

}  // namespace plotweave::test
