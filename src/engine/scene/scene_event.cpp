/*
 * Turns text from scene data into a target with parsed arguments, checks them once while loading,
 * and applies them at each Invoke before the listeners added by code.
 */
#include "engine/scene/scene_event.h"

#include "engine/scene/node.h"

namespace engine {

void Binding::ReadFrom(const Data& data, const ReadContext& readContext) {
    const std::string& text = data.Text();
    const size_t space = text.find(' ');
    // "Player.SetControlAttribute false, 3" is parsed as the list "[false, 3]" and gives two
    // arguments. Without a space there are none, and the substr below takes the whole text.
    arguments = space == text.npos ? Data() : data.ParseHere("[" + text.substr(space + 1) + "]");
    context = readContext;
    target = Target(text.substr(0, space), data, context, arguments.Items().size());
    // A wrong argument should show when the scene loads, not when the player gets there.
    target.GetMember().Apply(nullptr, arguments.Items(), context);
}

bool Binding::Call() const {
    const BoundMember bound = target.Resolve();
    if (bound) {
        bound.member->Apply(bound.object, arguments.Items(), context);
    }
    return static_cast<bool>(bound);
}

void SceneEvent::ReadFrom(const Data& data, const ReadContext& context) {
    origin = context.origin;
    bindings.clear();
    for (const Data& item : data.OneOrMany()) {
        bindings.emplace_back().ReadFrom(item, context);
    }
}

void SceneEvent::Invoke() const {
    const Object* where = origin.Get();
    for (const Binding& binding : bindings) {
        // Each binding has its own guard, so an exception ends that call and not the loop.
        Guarded(where, [&] { binding.Call(); });
    }
    listeners.Raise();
}

}  // namespace engine
