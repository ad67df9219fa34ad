#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The game's source of chance: the same seed gives the same run. Not for secrets.
class Random {
public:
    explicit Random(uint32_t seed);
    ~Random();

    /// In [0, 1).
    float Value();
    /// Between `from` and `to`, in either order.
    float Range(float from, float to);
    /// In [0, count); 0 when there is nothing to choose from.
    int Index(int count);

private:
    struct Generator;  // keeps <random>, which is slow to compile, out of the header
    std::unique_ptr<Generator> generator;
};

}  // namespace engine
