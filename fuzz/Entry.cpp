// libFuzzer's entry for the target that the build names.
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FUZZ_TARGET({data, size});
    return 0;
}
