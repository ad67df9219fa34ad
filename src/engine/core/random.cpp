#include "engine/core/random.h"

#include <random>

namespace engine {

// The standard fixes this engine's output but not that of its distributions, so none is used.
struct Random::Generator {
    std::mt19937 next;
};

Random::Random(uint32_t seed) : generator(new Generator{std::mt19937(seed)}) {}

Random::~Random() = default;

float Random::Value() {
    return (generator->next() >> 8) * 0x1p-24f;
}

float Random::Range(float from, float to) {
    return from + (to - from) * Value();
}

int Random::Index(int count) {
    return count > 0 ? static_cast<int>(uint64_t{generator->next()} * count >> 32) : 0;
}

}  // namespace engine
