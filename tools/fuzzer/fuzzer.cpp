// libFuzzer's entry point. FUZZ_READER names the reader that gets the bytes.

#include <cstdint>
#include <cstdlib>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Reader reader = fuzz::Readers().at(std::getenv("FUZZ_READER"));
    reader({reinterpret_cast<const char*>(data), size});
    return 0;
}
