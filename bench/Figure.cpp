#include "Figure.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {
namespace {

constexpr int kRepetitions = 9;
constexpr int kFewTables = 1000;
constexpr int kManyTables = 4000;
constexpr double kGrowthLimit = 5;

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const double value = run.counters.at("ratio");
            const double limit = run.counters.at("limit");
            const bool ok = value <= limit;
            std::printf("%s %.3f %g %s\n", run.run_name.function_name.c_str(), value, limit, ok ? "ok" : "over");
            std::fflush(stdout);
            m_anyOver |= !ok;
        }
    }

    bool anyOver() const { return m_anyOver; }

private:
    bool m_anyOver = false;
};

/// Setting up leaves a small design in the processor's caches but not a large one, and leaves the allocator to merge
/// what was freed at the next large request. Filling a large block settles both before the clock starts.
void settle() {
    constexpr std::size_t kMoreThanAnyCache = std::size_t{256} << 20;
    std::vector<char> block(kMoreThanAnyCache);
    // Line by line, because a bulk fill of this size bypasses the caches.
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t i = 0; i < block.size(); i += kCacheLine) benchmark::DoNotOptimize(++block[i]);
}

}  // namespace

double cpuSeconds(const std::function<void()>& work) {
    settle();
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double wallSeconds(const std::function<void()>& work) {
    settle();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void addRatio(const std::string& name, double limit, const Sample& subject, const Sample& baseline) {
    auto repetition = [=, isWarm = false](benchmark::State& state) mutable {
        if (!isWarm) {
            subject();
            baseline();
            isWarm = true;
        }
        for ([[maybe_unused]] auto iteration : state) {
            const double subjectValue = subject();
            const double baselineValue = baseline();
            state.counters["subject"] = subjectValue;
            state.counters["baseline"] = baselineValue;
            // Other work on a shared machine comes in bursts that can slow most samples of one side and few of the
            // other, so each subject is set against the baseline sampled right after it.
            state.counters["ratio"] = subjectValue / baselineValue;
        }
        state.counters["limit"] = limit;
    };
    benchmark::RegisterBenchmark(name.c_str(), repetition)->Iterations(1)->Repetitions(kRepetitions);
}

void addGrowth(const std::string& name, double (*sample)(int tables)) {
    addRatio("growth/" + name, kGrowthLimit, std::bind_front(sample, kManyTables), std::bind_front(sample, kFewTables));
}

void addGrowthPerDoubling(const std::string& name, double limit, const std::function<double(int tables)>& sample,
                          int few, int many) {
    // The ratio of the two roots is that of the times, taken to the power of one over the doublings.
    const double exponent = 1 / std::log2(static_cast<double>(many) / few);
    addRatio(
        name, limit, [=] { return std::pow(sample(many), exponent); },
        [=] { return 2 * std::pow(sample(few), exponent); });
}

void addAmount(const std::string& name, double limit, const Sample& sample) {
    addRatio(name, limit, sample, [] { return 1.0; });
}

bool runFigures() {
    FigureReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && !reporter.anyOver();
}

}  // namespace bench
