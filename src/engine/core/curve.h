#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Data;
struct ReadContext;

/// A smooth function through keys. In data: `[[0, 0], [0.3, 1], [1, 0]]`, where a third number
/// fixes a key's slope; `{Keys: [...], Wrap: Loop}`; or one number for a constant.
class Curve {
public:
    /// What lies outside the keys.
    enum class Wrap { Clamp, Loop, PingPong };
    friend constexpr std::string_view EnumNames(Wrap) { return "Clamp Loop PingPong"; }

    struct Key {
        float time = 0;
        float value = 0;
        /// When absent, one that keeps the curve from swinging past its keys.
        std::optional<float> slope;
    };

    /// Zero everywhere.
    Curve() = default;
    /// Throws unless the times rise.
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);

    void ReadFrom(const Data& data, const ReadContext& context);

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }

private:
    float Wrapped(float time) const;
    float SecantAfter(size_t index) const;
    float NaturalSlope(size_t index) const;

    std::vector<Key> keys;
    Wrap wrap = Wrap::Clamp;
};

}  // namespace engine
