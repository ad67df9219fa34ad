/*
 * Drives one member of an object in the scene, or one value of a renderer's material, from key
 * frames. The constructor binds the target and reads the keys: values that can be read as numbers
 * are blended, others are applied when their key is reached, and `numbers` being empty tells the
 * two apart from then on. Begin has to come before Show, since it notes the value that blending
 * starts from. Both resolve the target anew and leave it alone if there is none.
 */
#include "engine/animation/keyed_property.h"

#include <algorithm>

#include "engine/animation/material_member.h"
#include "engine/animation/moment.h"
#include "engine/core/services.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

bool LooksLikeNumber(const Data& data) {
    // Looks at the characters alone, not at whether they form a valid number.
    return data.IsScalar() && data.Text().find_first_not_of("+-.0123456789e") == std::string::npos;
}

}  // namespace

KeyedProperty::KeyedProperty(const Data& entry, const ReadContext& context)
    : frames(KeyFrames::Read(entry)), context(context) {
    if (!BindToMaterial(entry)) {
        target = Target(entry.Key(), entry, context, 1);
    }
    const Member& member = materialMember ? *materialMember : target.GetMember();
    for (const KeyFrames::Key& key : frames.keys) {
        if (const std::optional<Vec4> read = member.ReadNumbers(key.value)) {
            numbers.push_back(*read);
        } else {
            // Checks the value, and loads a picture now rather than when it is due.
            member.Apply(nullptr, {&key.value, 1}, context);
            if (member.ValueType() == typeid(std::shared_ptr<Sprite>)) {
                HoldSprite(key.value);
            }
        }
    }
}

void KeyedProperty::HoldSprite(const Data& name) {
    if (!name.IsScalar()) {
        return;
    }
    // From the cache, where the check above left it; a missing file was logged there.
    auto sprite = The<Resources>().Load<Sprite>(name.Text());
    // A flip-book may show a sprite several times; it is held once. A null one, from a failed
    // load, is left out.
    if (sprite && std::ranges::find(sprites, sprite) == sprites.end()) {
        sprites.push_back(std::move(sprite));
    }
}

void KeyedProperty::Begin() {
    // No key counts as shown, so Show applies the first one reached again, even if it was the last
    // one shown before.
    reachedWhenShown = 0;
    if (const BoundMember bound = Resolve(); bound && !numbers.empty()) {
        // If the member cannot tell its value, the first key's stands in, and the way to that key
        // is a standstill.
        numbersAtBegin = bound.member->GetNumbers(bound.object).value_or(numbers.front());
    }
}

void KeyedProperty::Show(float time, float weight) {
    const BoundMember bound = Resolve();
    if (!bound) {
        return;
    }
    const auto isReached = [time](const KeyFrames::Key& key) { return HasReached(time, key.time); };
    // Counts the keys reached by a binary search, which relies on their rising times. Keys at 0,
    // 0.5 and 1 give 2 at time 0.6: index 1 was reached last and index 2 is next.
    const size_t reached =
        std::ranges::partition_point(frames.keys, isReached) - frames.keys.begin();
    if (!numbers.empty()) {
        const Vec4 keyed = NumbersAt(time, reached);
        // With 0 noted by Begin and 8 keyed, a weight of 0.25 sets 2.
        bound.member->SetNumbers(bound.object,
                                 weight < 1 ? Lerp(numbersAtBegin, keyed, weight) : keyed);
    } else if (std::exchange(reachedWhenShown, reached) != reached && reached > 0) {
        // Applied once when the count changes, also when it falls because time went back. Keys
        // that were leapt over are skipped, and the weight plays no part. Before the first key
        // nothing is set.
        bound.member->Apply(bound.object, {&frames.keys[reached - 1].value, 1}, context);
    }
}

bool KeyedProperty::BindToMaterial(const Data& entry) {
    constexpr std::string_view Prefix = "material.";
    const std::string& text = entry.Key();
    const size_t colon = text.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole key is the name.
    const std::string name = text.substr(colon + 1);
    if (!name.starts_with(Prefix)) {
        return false;
    }
    // "Body:material.Glow" gives the path "Body" and the name "Glow"; without a path, "." is used.
    const Data path = entry.ParseHere(colon == text.npos ? "." : text.substr(0, colon));
    renderer = Read<Ref<Renderer>>(path, context);
    // The first key decides for all of them: a number makes the member a float, anything else a
    // colour.
    materialMember = std::make_shared<MaterialMember>(name.substr(Prefix.size()),
                                                      !LooksLikeNumber(frames.keys.front().value));
    return true;
}

BoundMember KeyedProperty::Resolve() const {
    return renderer ? BoundMember{materialMember.get(), renderer.Get()} : target.Resolve();
}

Vec4 KeyedProperty::NumbersAt(float time, size_t reachedKeys) const {
    // Past the last key its value stays.
    if (reachedKeys == numbers.size()) {
        return numbers.back();
    }
    const KeyFrames::Key& next = frames.keys[reachedKeys];
    // Before the first key, the way starts at time 0 from the value noted by Begin. From 4 to a
    // linear key of 10 at 2 seconds, time 0.5 is a part of 0.25 and gives 5.5.
    const float fromTime = reachedKeys > 0 ? frames.keys[reachedKeys - 1].time : 0;
    const Vec4 from = reachedKeys > 0 ? numbers[reachedKeys - 1] : numbersAtBegin;
    const float part = (time - fromTime) / (next.time - fromTime);
    return Lerp(from, numbers[reachedKeys], Eased(next.ease, part));
}

}  // namespace engine
