#pragma once

#include <functional>
#include <string>

namespace bench {

/// Sets up its own work, does it once, and returns what that cost.
using Sample = std::function<double()>;

/// Processor time, which other programs on the machine disturb least.
double cpuSeconds(const std::function<void()>& work);
/// For comparisons with work that other processes do.
double wallSeconds(const std::function<void()>& work);

/// The median, over the repetitions, of `subject` over `baseline`. The two are sampled in turns, after one unmeasured
/// round.
void addRatio(const std::string& name, double limit, const Sample& subject, const Sample& baseline);
/// The time that `sample` takes for a large design over that for one with a quarter of the tables.
void addGrowth(const std::string& name, double (*sample)(int tables));
/// How much the time for each table grows with each doubling of the tables, from `few` to `many`: 1 for work that is
/// linear in the tables, 2 for work that is quadratic.
void addGrowthPerDoubling(const std::string& name, double limit, const std::function<double(int tables)>& sample,
                          int few, int many);
void addAmount(const std::string& name, double limit, const Sample& sample);

void addModelFigures();
void addDiagramFigures();
void addParserFigures();

/// Measures the figures that the command line selects, and prints a line for each. False if any is over its limit.
bool runFigures();

}  // namespace bench
