/*
 * Sets up the line that draws a brick, taking its two colours either from material parameters or
 * from the line's own gradient. The shape and the preview are written to the line, the divide
 * points to the line's own material. A material therefore has to be assigned before the divide
 * points are set.
 */
#include "world/mechanics/brick_line.h"

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "world/colour/color_manager.h"
#include "world/needs/assets.h"

namespace world {

void ShapeBrickLine(LineRenderer& line, float length, float width, int pieces) {
    line.Width = width;
    line.Points.clear();
    // A length of 10 in 20 pieces gives 21 points, from -5 to 5 in steps of 0.5. `pieces` is a
    // divisor, so it must be at least 1.
    for (int i = 0; i <= pieces; ++i) {
        line.Points.emplace_back(i * length / pieces - length / 2, 0);
    }
}

void UseBrickMaterial(LineRenderer& line) {
    line.SetMaterial(The<Assets>().LoadMaterial("ColoredBrickMat"));
    line.ColorGradient = {};
}

void SetBrickPoints(LineRenderer& line, Vec2 size, bool startsBlack,
                    const std::vector<float>& dividePoints) {
    Material& material = line.OwnMaterial();
    material.SetInt("_IsFlip", startsBlack);
    material.SetInt("_DividePointNum", static_cast<int>(dividePoints.size()));
    material.SetFloats("_DividePoints", dividePoints);
    material.SetFloat("_RandomOffset", The<Random>().Value());
    material.SetVector("_DisappearNoiseTexture_ST", {1, size.y / size.x, 0, 0});
    // Reads the material's present value and stores it divided by the length, so the result
    // depends on the material having just been assigned.
    material.SetFloat("_NoiseLayer", material.GetFloat("_NoiseLayer") / size.x);
    material.SetFloats("_Size", {size.x, size.y});
}

void PreviewBrickPoints(LineRenderer& line, bool startsBlack,
                        const std::vector<float>& dividePoints, float sharpness) {
    // A gradient of eight keys shows four changes of colour; the material shows them all.
    constexpr std::size_t MostShownPoints = 4;
    std::vector<Gradient::ColorKey> keys;
    bool isBlack = startsBlack;
    // Starting black, with points 0.3 and 0.6 and a sharpness of 0.02, the keys are black at 0.28,
    // red at 0.32, red at 0.58 and black at 0.62.
    for (std::size_t i = 0; i < std::min(dividePoints.size(), MostShownPoints); ++i) {
        const Color before = isBlack ? ColorManager::BLACKCOLOR : ColorManager::REDCOLOR;
        const Color after = isBlack ? ColorManager::REDCOLOR : ColorManager::BLACKCOLOR;
        keys.push_back({dividePoints[i] - sharpness, before});
        keys.push_back({dividePoints[i] + sharpness, after});
        isBlack = !isBlack;
    }
    line.ColorGradient.colorKeys = std::move(keys);
}

}  // namespace world
