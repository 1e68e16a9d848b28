// libFuzzer's entry points, for the target that FUZZ_TARGET names.

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/Mutators.h"
#include "fuzz/Targets.h"
#include "support/TempFolder.h"

using namespace plotweave::fuzz;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr const Target& kTarget = *std::ranges::find(kTargets, FUZZ_TARGET, &Target::name);
constexpr bool kTakesRecords = kTarget.seeds == modelSeeds;

std::string toString(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::size_t copyOut(const std::string& bytes, std::uint8_t* out, std::size_t maxSize) {
    return bytes.copy(reinterpret_cast<char*>(out), maxSize);
}

}  // namespace

/// Writes the seeds into the folder that FUZZ_SEED_FOLDER names, if it is set.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // In a debug build protobuf logs every text that is not UTF-8.
    google::protobuf::SetLogHandler(nullptr);
    if (const char* folder = std::getenv("FUZZ_SEED_FOLDER")) {
        int number = 0;
        for (const std::string& seed : kTarget.seeds()) {
            plotweave::test::writeFile(folder + ("/seed-" + std::to_string(++number)), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kTarget.use(toString(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Now and then the encoding itself is damaged.
    const bool keepsForm = seed % 16 != 0;
    if (kTakesRecords && keepsForm) return copyOut(mutateRecord(toString(data, size), seed), data, maxSize);
    std::string bytes = toString(data, LLVMFuzzerMutate(data, size, maxSize));
    if (keepsForm) mendPNGChecksums(bytes);
    return copyOut(bytes, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                                 std::size_t maxSize, unsigned seed) {
    // Only some of the calls are taken, since a merged record is larger and slower than either part.
    if (!kTakesRecords || seed % 16 != 0) return 0;
    return copyOut(mergeRecords(toString(first, firstSize), toString(second, secondSize)), out, maxSize);
}
