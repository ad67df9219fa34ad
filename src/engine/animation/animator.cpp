/*
 * Plays the clip of one controller state at a time and moves between states as parameters and time
 * allow. Enter only selects a state; Animate later binds the clips if needed, begins the selected
 * one and sets `isStateShown`. In each frame a shown state advances, poses, calls its events and
 * may then take one transition. `clips` runs parallel to the controller's states, and `state`
 * indexes both. On a change of state, textures that can no longer come up are told so.
 */
#include "engine/animation/animator.h"

#include <set>

#include "base/log.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/moment.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Setter("Controller", &Animator::ReadController);
    type.Field("Speed", &Animator::Speed);
    type.Field("RealTime", &Animator::RealTime);
    type.Query("State", &Animator::StateName);
    type.Operation("Play", &Animator::Play);
    type.Operation("Restart", &Animator::Restart);
    type.Operation("SetBool", &Animator::SetBool);
    type.Operation("SetInteger", &Animator::SetInteger);
    type.Operation("SetFloat", &Animator::SetFloat);
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters.find(name); found != parameters.end()) {
        found->second.value = value;
        return;
    }
    // Without a controller there is nothing to check the name against, so the value is kept
    // silently. An undeclared name is stored too, after the warning.
    if (controller) {
        base::LogWarning("{}: there is no parameter \"{}\"", Path(), name);
    }
    parameters.emplace(name, AnimatorParameter{value});
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second.value : 0;
}

void Animator::Play(std::string_view stateName) {
    if (!IsInState(stateName)) {
        Restart(stateName);
    }
}

void Animator::Restart(std::string_view stateName) {
    if (!controller) {
        return;
    }
    if (const std::optional<size_t> index = controller->FindState(stateName)) {
        isPlayed.resize(controller->States().size());
        // Marks a state that code started by name and may start again; MayReach counts all that it
        // leads to as reachable. Set before Enter, which already consults the marks.
        isPlayed[*index] = true;
        Enter(*index);
    } else {
        base::LogError("{}: there is no state \"{}\"", Path(), stateName);
    }
}

std::string Animator::StateName() const {
    return controller ? controller->States()[state].name : "";
}

bool Animator::IsStateOver() const {
    // `isStateShown` is tested first because it is set only after the clips are bound; before
    // that, `clips[state]` may not exist.
    return isStateShown && HasReached(stateTime, clips[state]->Length());
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    // Emptied before Enter, so that the old clips are not matched with the new controller's
    // states.
    clips.clear();
    isPlayed.clear();
    Enter(0);
    if (controller) {
        for (const auto& [name, declared] : controller->Parameters()) {
            // A value that is already there survives and only takes over the trigger flag. If "x"
            // was set to 2 beforehand, it stays 2 whatever default the controller declares.
            parameters.try_emplace(name, declared).first->second.isTrigger = declared.isTrigger;
        }
    }
}

void Animator::ReadController(const Data& nameOrContent) {
    SetController(nameOrContent.IsMap() ? std::make_shared<AnimatorController>(nameOrContent)
                                        : Read<Asset<AnimatorController>>(nameOrContent));
}

// Not in OnLoad: a clip may name children that other components only make there.
void Animator::OnCreate() {
    BindClips();
}

void Animator::OnDisable() {
    // Disabling just the component keeps its state. When the node itself goes inactive, the
    // animator returns to the first state and drops pending triggers, while other parameters keep
    // their values.
    if (GetNode().IsActiveInScene()) {
        return;
    }
    Enter(0);
    for (auto& [name, parameter] : parameters) {
        if (parameter.isTrigger) {
            parameter.value = 0;
        }
    }
}

void Animator::BindClips() {
    // Binds once per controller, since SetController empties `clips`. Animate calls this too, for
    // a controller that was set after OnCreate.
    if (!controller || !clips.empty()) {
        return;
    }
    for (const AnimatorController::State& source : controller->States()) {
        // Added before its fields are read, so that each clip has the index of its state.
        clips.push_back(std::make_shared<AnimationClip>());
        for (const Data& field : source.clip) {
            Guarded(this, [&] { clips.back()->ReadEntry(field, {GetNode()}); });
        }
    }
}

void Animator::Animate() {
    // Every state is seen for a frame at least, so that Play is not undone by a parameter that
    // its caller is about to change.
    if (isStateShown) {
        const Time& time = The<Time>();
        // A negative Speed counts as 0, so time never runs backwards. Speed 2 with a delta of 0.02
        // adds 0.04.
        stateTime += std::max(0.0f, Speed) * (RealTime ? time.RealDelta() : time.Delta());
        ShowState();
        // Checked again because an event in ShowState may have entered another state or stopped
        // this component.
        if (isStateShown && IsRunning()) {
            TakeTransition();
        }
    }
    // Also catches a state entered just above, which is thus posed at time 0 in the same frame.
    // Its transitions wait until the next one.
    if (!isStateShown && controller && IsRunning()) {
        BindClips();
        clips[state]->Begin();
        isStateShown = true;
        ShowState();
    }
}

void Animator::Enter(size_t index) {
    // Has to come before the assignment, while `state` is still the one being left.
    NoteStatesLeftBehind(state, index);
    state = index;
    stateTime = 0;
    isStateShown = false;
}

bool Animator::MayReach(size_t from, size_t other) const {
    if (controller->Reaches(from, other)) {
        return true;
    }
    for (size_t played = 0; played < isPlayed.size(); ++played) {
        if (isPlayed[played] && controller->Reaches(played, other)) {
            return true;
        }
    }
    return false;
}

void Animator::NoteStatesLeftBehind(size_t from, size_t to) const {
    // The clips belong to the controller that the states are counted in once they are bound.
    if (!controller || clips.size() != controller->States().size()) {
        return;
    }
    std::vector<size_t> leftBehind;
    std::set<const Texture*> stillShown;
    for (size_t other = 0; other < clips.size(); ++other) {
        if (MayReach(to, other)) {
            for (const std::shared_ptr<Texture>& picture : clips[other]->Pictures()) {
                stillShown.insert(picture.get());
            }
        } else if (MayReach(from, other)) {
            leftBehind.push_back(other);
        }
    }
    for (const size_t other : leftBehind) {
        for (const std::shared_ptr<Texture>& picture : clips[other]->Pictures()) {
            // States may share a texture; one that a reachable state still shows is left alone.
            if (!stillShown.contains(picture.get())) {
                picture->NoteNotDueAgain();
            }
        }
    }
}

void Animator::ShowState() {
    // Held here, since a key or an event may change the state or the controller.
    const std::shared_ptr<AnimationClip> clip = clips[state];
    clip->Show(stateTime);
    // Once an event enters another state or stops the animator, the remaining events of this clip
    // are not called.
    while (isStateShown && IsRunning() && clip->CallNextEvent(stateTime)) {
    }
}

void Animator::TakeTransition() {
    const auto take = [this](const Transition& transition) {
        if (!transition.IsOpen(parameters, stateTime, clips[state]->Length())) {
            return false;
        }
        // Only the transition that is taken uses up its triggers; one that is not open leaves them
        // set for others.
        transition.UseUpTriggers(parameters);
        Enter(transition.Destination());
        return true;
    };
    // These go before the state's own transitions, and in both lists the first open one wins. At
    // most one is taken per frame.
    for (const Transition& transition : controller->FromAnyState()) {
        // A lasting condition would otherwise restart its own state in every frame.
        const bool applies = transition.Destination() != state || transition.NeedsTrigger();
        if (applies && take(transition)) {
            return;
        }
    }
    for (const Transition& transition : controller->States()[state].transitions) {
        if (take(transition)) {
            return;
        }
    }
}

}  // namespace engine
