#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator_parameters.h"
#include "engine/scene/data.h"

namespace engine {

/// A way from one state of an animator to another, and when it is taken.
class Transition {
public:
    /// Reads `{To: STATE, When: CONDITIONS, After: SECONDS or end}`. `states` are the entries
    /// that `To` may name.
    Transition(const Data& data, std::span<const Data> states, const AnimatorParameters& declared);

    size_t Destination() const { return destination; }
    bool IsOpen(const AnimatorParameters& parameters, double stateTime, float stateLength) const;
    bool NeedsTrigger() const { return !triggers.empty(); }
    void UseUpTriggers(AnimatorParameters& parameters) const;

private:
    enum class Comparison { Equal, Unequal, Less, Greater };

    struct Condition {
        std::string parameter;
        Comparison comparison;
        float value;

        bool Holds(const AnimatorParameters& parameters) const;
    };

    static Condition ReadCondition(const Data& data);
    void AddCondition(const Data& data, const AnimatorParameters& declared);

    size_t destination = 0;
    std::vector<Condition> conditions;
    std::vector<std::string> triggers;
    /// Absent for the end of the state's clip.
    std::optional<float> earliest;
};

}  // namespace engine
