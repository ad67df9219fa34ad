#pragma once

#include "engine/scene/type.h"

namespace engine {

/// A number or colour of a Renderer's own material, made to look like a member of the renderer.
class MaterialMember final : public Member {
public:
    MaterialMember(std::string uniform, bool isColor)
        : Member(std::move(uniform), 1), isColor(isColor) {}

    void Apply(void* renderer, std::span<const Data> arguments, const ReadContext&) const override;
    std::optional<Vec4> GetNumbers(void* renderer) const override;
    bool SetNumbers(void* renderer, Vec4 numbers) const override;
    std::optional<Vec4> ReadNumbers(const Data& data) const override;

private:
    bool isColor;
};

}  // namespace engine
