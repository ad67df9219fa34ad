/*
 * Keeps a shader together with a map from uniform names to values. The typed setters turn numbers,
 * vectors and colours into lists of floats and end in Set; the getters go back through GetFloats
 * or GetTexture. The kind a value was set as is not kept, beyond floats or texture, so a colour
 * can be read as a vector.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) : shader(std::move(shader)) {}

void Material::SetFloat(std::string_view name, float value) {
    SetFloats(name, {value});
}

// Stored as a float, which holds whole numbers exactly up to 16777216; larger ones may be rounded.
void Material::SetInt(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Material::SetVector(std::string_view name, Vec4 value) {
    SetFloats(name, {value.x, value.y, value.z, value.w});
}

void Material::SetColor(std::string_view name, Color value) {
    SetFloats(name, {value.r, value.g, value.b, value.a});
}

void Material::SetFloats(std::string_view name, std::vector<float> floats) {
    Set(name, std::move(floats));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(name, std::move(texture));
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture("_MainTex", std::move(texture));
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

int Material::GetInt(std::string_view name) const {
    return static_cast<int>(GetFloat(name));
}

// Missing components read as zero and those after the fourth are ignored: {0.5, 2} gives (0.5, 2,
// 0, 0).
Vec4 Material::GetVector(std::string_view name) const {
    const std::vector<float>& floats = GetFloats(name);
    Vec4 vector(0);
    for (std::size_t i = 0; i < floats.size() && i < 4; ++i)
        vector[i] = floats[i];
    return vector;
}

// White stands in only for a name that is absent. One that holds a texture reads as four zeros.
Color Material::GetColor(std::string_view name) const {
    if (!Has(name))
        return {1, 1, 1, 1};
    const Vec4 vector = GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

// The result is a reference into the map, or to the shared empty list if the name is absent or
// holds a texture. Setting the same name again changes or ends the list it refers to.
const std::vector<float>& Material::GetFloats(std::string_view name) const {
    static const std::vector<float> none;
    const auto found = values.find(name);
    if (found == values.end())
        return none;
    const auto* floats = std::get_if<std::vector<float>>(&found->second);
    return floats ? *floats : none;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end())
        return nullptr;
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(&found->second);
    return texture ? *texture : nullptr;
}

// Replaces whatever the name held, even a value of the other kind.
void Material::Set(std::string_view name, Value value) {
    values.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace engine
