#pragma once

#include "engine/animation/transition.h"
#include "engine/scene/resources.h"

namespace engine {

/// The parameters, states and transitions that any number of Animators can play.
class AnimatorController {
public:
    struct State {
        std::string name;
        /// The fields of its AnimationClip, which each animator binds to its own nodes.
        std::vector<Data> clip;
        std::vector<Transition> transitions;
    };

    static constexpr std::string_view Extension = ".yaml";
    static Asset<AnimatorController> Load(const ResourceFile& file);

    explicit AnimatorController(const Data& content);

    const AnimatorParameters& Parameters() const { return parameters; }
    /// At least one. An animator begins in the first.
    const std::vector<State>& States() const { return states; }
    std::optional<size_t> FindState(std::string_view name) const;
    /// Looked at before a state's own.
    const std::vector<Transition>& FromAnyState() const { return fromAnyState; }
    /// Whether the transitions lead from the state `from` to `to`, in any number of steps; a
    /// state reaches itself. Play, Restart and a node's deactivation go where they like.
    bool Reaches(size_t from, size_t to) const { return reaches[from][to]; }

private:
    std::vector<Transition> ReadTransitions(const Data& list, const Data& allStates) const;
    State ReadState(const Data& entry, const Data& allStates) const;
    void FindWhatReachesWhat();

    AnimatorParameters parameters;
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    std::vector<std::vector<bool>> reaches;
};

}  // namespace engine
