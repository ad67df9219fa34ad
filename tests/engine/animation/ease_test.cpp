/*
 * Compares eases and curves at chosen times with known values. The curves are read from YAML, so
 * their cases cover the accepted notations as well as interpolation and wrapping.
 */
#include "engine/animation/ease.h"

#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

TEST(Eases, FollowTheirFormulas) {
    const struct {
        const char* name;
        float time;
        // Examples: InExpo at 0.8 is 2^(10 × 0.8 − 10) = 0.25, and InCirc at 0.6 is 1 − √(1 −
        // 0.36) = 0.2.
        float way;
    } cases[] = {
        {"Linear", 0.3f, 0.3f},         {"OutSine", 0.5f, 0.70711f},
        {"InQuad", 0.5f, 0.25f},        {"OutQuad", 0.5f, 0.75f},
        {"InOutCubic", 0.75f, 0.9375f}, {"InQuart", 0.5f, 0.0625f},
        {"OutQuint", 0.5f, 0.96875f},   {"InExpo", 0.8f, 0.25f},
        {"InCirc", 0.6f, 0.2f},         {"OutElastic", 0.15f, 1.35355f},
        {"InBack", 0.5f, -0.08770f},    {"InOutBack", 0.25f, -0.09968f},
        {"OutBounce", 0.5f, 0.76563f},  {"InOutBounce", 0.05f, 0.00594f},
    };
    for (const auto& [name, time, way] : cases) {
        EXPECT_NEAR(Eased(EaseNamed(name), time), way, 1e-4) << name;
    }
    EXPECT_THROW(EaseNamed("outquad"), std::invalid_argument);
}

Curve ReadCurve(std::string_view yaml) {
    return Read<Curve>(Data::Parse(yaml, "curve.yaml"));
}

TEST(Curves, PassThroughTheirKeysAndWrap) {
    const struct {
        const char* yaml;
        float time;
        // A third number in a key is its slope: with both slopes 0, time 0.25 gives 3 × 0.25² − 2
        // × 0.25³ = 0.15625. Loop over 0 to 2 takes −3 to 1, and PingPong over 1 to 2 is back at
        // its first key at 3.
        float value;
    } cases[] = {
        {"[]", 1, 0},
        {"3", -1, 3},
        {"[[0, 0], [2, 1]]", 0.5f, 0.25f},
        {"[[0, 0], [2, 1]]", 9, 1},
        {"[[0, 0, 0], [1, 1, 0]]", 0.25f, 0.15625f},
        {"[[0, 0], [0.1, 1], [1, 1]]", 0.3f, 1},  // no swing past the plateau
        {"{Keys: [[0, 0], [1, 4], [2, 0]], Wrap: Loop}", -3, 4},
        {"{Keys: [[1, 0], [2, 4]], Wrap: PingPong}", 3, 0},
    };
    for (const auto& [yaml, time, value] : cases) {
        EXPECT_NEAR(ReadCurve(yaml).Evaluate(time), value, 1e-5) << yaml;
    }
    // Two keys at one time, a key without a value and a misspelt field are all refused.
    for (const char* wrong : {"[[1, 0], [1, 1]]", "[[1]]", "{Keys: [], Warp: Loop}"}) {
        EXPECT_THROW(ReadCurve(wrong), DataError) << wrong;
    }
}

}  // namespace
}  // namespace engine
