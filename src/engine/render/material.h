#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace engine {

class Data;
class Texture;

/// A shader with values for its uniforms, by name. A copy is a material of its own.
class Material {
public:
    /// A number, vector, colour or array is a list of floats; the shader says what it means.
    using Value = std::variant<std::vector<float>, std::shared_ptr<Texture>>;

    static constexpr std::string_view Extension = ".yaml";
    static std::shared_ptr<Material> Load(const ResourceFile& file);

    /// Without a shader it draws the texture times the vertex colour times "_Color".
    explicit Material(std::shared_ptr<const Shader> shader = nullptr);

    const std::shared_ptr<const Shader>& GetShader() const { return shader; }

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetFloats(std::string_view name, std::vector<float> values);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// What was never set reads as zero, an empty list or no texture; a colour as white.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const std::vector<float>& GetFloats(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return values.contains(name); }

    /// The material's main colour is "_Color", and its main texture "_MainTex".
    void SetColor(Color value) { SetColor("_Color", value); }
    Color GetColor() const { return GetColor("_Color"); }
    void SetMainTexture(std::shared_ptr<Texture> texture);

    /// Sets the value that the entry's key names: a number, flag, list, colour or texture.
    void ReadEntry(const Data& entry);

private:
    void Set(std::string_view name, Value value);

    std::shared_ptr<const Shader> shader;
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
