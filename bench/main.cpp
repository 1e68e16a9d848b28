// Holds the library to its limits of time and memory. Run it through scripts/bench.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Figure.h"
#include "System.h"
#include "Workload.h"

namespace {

void printMemoryToLoad(const char* path, const char* picture) {
    const auto model = bench::emptyDesign();
    bench::check(*model, model->load(path));
    if (picture) {
        {
            PWOutputPNG output(model.get());
            bench::check(*model, output.setOutputProperties(model->getActiveDiagram(), picture));
            output.paint();
        }
        bench::check(*model, model->getLastStatus());
    }
    std::printf("%f\n", bench::peakMegabytes());
}

/// Otherwise the small side of a ratio reuses its pages, while the large side has to ask the kernel for each again.
void keepFreedMemory() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

}  // namespace

int main(int argc, char** argv) try {
    if ((argc == 3 || argc == 4) && argv[1] == bench::kLoadOption) {
        printMemoryToLoad(argv[2], argc == 4 ? argv[3] : nullptr);
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    keepFreedMemory();
    bench::addModelFigures();
    bench::addDiagramFigures();
    bench::addParserFigures();
    return bench::runFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
