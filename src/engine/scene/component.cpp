/*
 * Carries out the lifecycle of a component on its node. Load, Refresh and End turn the state of
 * the node and the flags into guarded callbacks, and each flag is changed before its callback
 * runs, so a callback may call back in here without being repeated. Routines and delayed
 * destruction are handed on to RoutineRunner and Scenes.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/core/errors.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine's own frame and outlast the
// wait.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::Describe(TypeInfo<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

const Type& Component::GetType() const {
    const ComponentClass* registered = ComponentClass::Find(typeid(*this));
    return registered ? registered->type() : TypeOf<Component>();
}

// Must test the same condition as GetType, so that pointer and description agree: the whole
// object's address for a registered class, otherwise its Component part.
void* Component::Described() {
    return ComponentClass::Find(typeid(*this)) ? dynamic_cast<void*>(this) : this;
}

std::string Component::Path() const {
    return node->Path() + ":" + TypeName(typeid(*this));
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before creation the flag is just stored; a Refresh here could run OnCreate early.
    if (created) {
        Refresh();
    }
}

void Component::Destroy() {
    The<Scenes>().DestroyAtFrameEnd(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!node->IsActiveInScene()) {
        base::LogWarning("{}: a routine cannot start on an inactive node", Path());
        return {};
    }
    // Set before the routine runs, as its first stretch may already call StopAllRoutines.
    hasRoutines = true;
    return The<RoutineRunner>().Start(this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) {
        The<RoutineRunner>().StopAll(this);
    }
}

void Component::Call(void (Component::*callback)()) {
    Guarded(this, [&] { (this->*callback)(); });
}

void Component::Load() {
    if (!ended && !std::exchange(loaded, true)) {
        Call(&Component::OnLoad);
    }
}

void Component::Refresh() {
    if (!created && !ended && node->IsActiveInScene()) {
        Load();
        created = true;
        Call(&Component::OnCreate);
    }
    // Read after OnCreate, which may have switched the node or the component off.
    const bool shouldRun = created && !ended && enabled && node->IsActiveInScene();
    // If OnCreate enabled a disabled component, the nested Refresh has already called OnEnable;
    // running then equals shouldRun and the outer call stops here.
    if (std::exchange(running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun && !started) {
        The<Scenes>().QueueStart(*this);
    }
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (std::exchange(ended, true)) {
        return;
    }
    // With ended set, shouldRun is false, so a running component gets OnDisable before OnDestroy.
    Refresh();
    if (created) {
        Call(&Component::OnDestroy);
    }
}

}  // namespace engine
