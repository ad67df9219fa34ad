#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/readers.h"
#include "support/source_folder.h"

namespace fuzz {
namespace {

std::vector<std::string> ReaderNames() {
    std::vector<std::string> names;
    for (const auto& [name, reader] : Readers()) {
        names.push_back(name);
    }
    return names;
}

/// The inputs that tools/fuzz starts from, and those with which it once found a fault.
class KeptCases : public testing::TestWithParam<std::string> {};

TEST_P(KeptCases, AreTakenOrRefusedCleanly) {
    const auto folder = support::SourceFolder() / "tests/fuzz/cases" / GetParam();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_NO_THROW(Readers().at(GetParam())(*base::ReadFile(file))) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptCases, testing::ValuesIn(ReaderNames()),
                         [](const auto& reader) { return reader.param; });

}  // namespace
}  // namespace fuzz
