/*
 * Reads and writes one value of a renderer's material through the Member interface, so
 * KeyedProperty can treat it like any other member. The flag given at construction decides in
 * every method between a colour and a single float, both carried as a Vec4.
 */
#include "engine/animation/material_member.h"

#include "engine/render/renderer.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

Material& MaterialOf(void* renderer) {
    // The pointer has to come from a Renderer*, as KeyedProperty::Resolve passes it: a cast from
    // void* neither checks nor adjusts it.
    return static_cast<Renderer*>(renderer)->OwnMaterial();
}

}  // namespace

void MaterialMember::Apply(void* renderer, std::span<const Data> arguments,
                           const ReadContext&) const {
    // Read before the test for null, so that a call without a renderer still checks the value.
    const Vec4 numbers = *ReadNumbers(arguments[0]);
    if (renderer != nullptr) {
        SetNumbers(renderer, numbers);
    }
}

std::optional<Vec4> MaterialMember::GetNumbers(void* renderer) const {
    const Material& material = MaterialOf(renderer);
    return isColor ? ToNumbers(material.GetColor(name)) : ToNumbers(material.GetFloat(name));
}

bool MaterialMember::SetNumbers(void* renderer, Vec4 numbers) const {
    if (isColor) {
        MaterialOf(renderer).SetColor(name, FromNumbers<Color>(numbers));
    } else {
        // A float travels in x; the other three numbers are ignored.
        MaterialOf(renderer).SetFloat(name, numbers.x);
    }
    return true;
}

std::optional<Vec4> MaterialMember::ReadNumbers(const Data& data) const {
    return isColor ? ToNumbers(Read<Color>(data)) : ToNumbers(Read<float>(data));
}

}  // namespace engine
