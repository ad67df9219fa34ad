#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animator_parameters.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class Data;

/// Plays the states of an AnimatorController on the nodes around it; see docs/animation.md.
/// Disabled, it holds still. When its node is deactivated it returns to its first state.
class Animator final : public Animated {
public:
    static void Describe(TypeInfo<Animator>& type);

    /// A name that the controller lacks is warned of, once.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Goes to that state, unless it is there already. An unknown one is logged as an error.
    void Play(std::string_view stateName);
    /// Plays that state from its beginning in any case.
    void Restart(std::string_view stateName);

    /// Empty without a controller.
    std::string StateName() const;
    bool IsInState(std::string_view stateName) const { return StateName() == stateName; }
    /// Seconds into the state's clip, counting on through loops and past its end.
    float StateTime() const { return static_cast<float>(stateTime); }
    /// The state's clip has played through at least once.
    bool IsStateOver() const;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Begins at the first state. Parameters of the same name keep their values.
    void SetController(std::shared_ptr<AnimatorController> value);

    void OnCreate() override;
    void OnDisable() override;

    float Speed = 1;
    /// Goes on while the game is paused.
    bool RealTime = false;

private:
    void Animate() override;
    void ReadController(const Data& nameOrContent);
    void BindClips();
    void Enter(size_t index);
    /// Whether the animator may yet enter `other` from `from`: by its transitions, or by Play or
    /// Restart, which may enter a state that they entered before at any time.
    bool MayReach(size_t from, size_t other) const;
    /// The pictures of the states that were in reach from `from` and no longer are from `to` need
    /// not stay on the device, unless a state still in reach shows them too: a monster that has
    /// become a person does not walk as a monster again.
    void NoteStatesLeftBehind(size_t from, size_t to) const;
    void ShowState();
    void TakeTransition();

    std::shared_ptr<AnimatorController> controller;
    AnimatorParameters parameters;
    /// One for each state, once they are bound to the scene.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    /// For each state, whether Play or Restart entered it.
    std::vector<bool> isPlayed;
    size_t state = 0;
    double stateTime = 0;
    bool isStateShown = false;
};

}  // namespace engine
