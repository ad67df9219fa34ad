#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "world/colour/color_type.h"
#include "world/prelude.h"

namespace engine {
class BoxCollider;
class EdgeCollider;
}  // namespace engine

namespace world {

class ColoredPlatform;
class Player;

/// What the rest of the game knows of a scene's zones: which colour lies where, and how to change
/// it. The layouts that give the zones a shape derive from ColorLayout.
class ColorManager : public Component {
public:
    using ColorType = world::ColorType;

    static constexpr Color REDCOLOR = Color::FromBytes(241, 88, 54);
    static constexpr Color BLACKCOLOR = Color::FromBytes(60, 60, 60);
    static constexpr Color GREYCOLOR = Color::FromBytes(78, 113, 138);
    static constexpr int DISABLELAYERINDEX = 9;
    static constexpr int GROUNDLAYERINDEX = 8;
    static constexpr float ShadeDuration = 0.3f;

    static inline Ref<ColorManager> Instance;

    static void Describe(TypeInfo<ColorManager>& type);
    /// Grey is its own reverse.
    static ColorType ReverseColorType(ColorType color);
    static Color ColorTypeToColor(ColorType color);

    virtual void SetBackground() {}
    virtual void SetCollider() {}
    virtual ColorType PositionColor(Vec2) const { return ColorType::Black; }
    virtual void SetColor(ColorType color, float fadeTime) { OnSetColor.Raise(color, fadeTime); }
    /// The point that the boundary is measured from.
    virtual Vec2 GetOffset() const;
    /// Something has hit the water, from `height` above it.
    virtual void Wave(Vec2 /*position*/, float /*height*/) {}

    /// Collects the platforms, the dividing parts and the figure that are active now.
    void Init();
    /// Swaps the zones, as a jump does.
    void TrySetColor();

    // A negative duration stands for ShadeDuration.
    void SetRed(float duration) { FadeTo(ColorType::Red, duration); }
    void SetBlack(float duration) { FadeTo(ColorType::Black, duration); }
    void SetGrey(float duration) { FadeTo(ColorType::Grey, duration); }

    void SetDividePosition(float value) { DividePosition = value; }
    Tween TweeningDividePosition(float target, float duration);

    // The view, in world units.
    float GetScreenHeight() const;
    float GetScreenWidth() const;
    /// Where in the world DividePosition puts a horizontal boundary.
    float HorizonHeight() const { return GetScreenHeight() * DividePosition / 2 + GetOffset().y; }

    /// Whether the figure overlaps `collider` now, or will after the next physics step.
    bool PreditPlayerTouch(const Collider& collider) const;
    static bool IsTouchingColliderTriggers(const BoxCollider& trigger,
                                           const std::vector<Ref<EdgeCollider>>& edges);

    /// Of the primary zone; the other shows the reverse.
    ColorType colorType = ColorType::Red;
    /// The new colour and the fade time. Raised while `colorType` is still the old colour.
    Event<ColorType, float> OnSetColor;
    /// From -1, the view's lower or left edge, to 1.
    float DividePosition = 0;

protected:
    std::vector<Ref<ColoredPlatform>> coloredPlatforms;
    Ref<Player> player;
    std::vector<Ref<BoxCollider>> divingPartTriggers;

private:
    void FadeTo(ColorType color, float duration);
    Routine LetPlayerOut(Ref<Collider> brick);
};

}  // namespace world
