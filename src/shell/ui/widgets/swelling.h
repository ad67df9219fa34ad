#pragma once

#include <algorithm>

#include "engine/ui/selectable.h"
#include "shell/prelude.h"

namespace shell {

/// A toolkit control that swells a little while it is selected or touched. It does so in real
/// time, so also in a paused level, and in place of the toolkit's own selected look.
template <typename Control>
class Swelling : public Control {
public:
    void OnFrame() override {
        const float step = GrowthRate * The<Time>().RealDelta();
        scale += std::clamp(targetScale - scale, -step, step);
        this->GetNode().SetLocalScale(Vec2(scale));
    }

    void OnSelect() override { Swell(); }
    void OnDeselect() override { Rest(); }

    void OnPointerEnter(const PointerEvent& pointer) override {
        Control::OnPointerEnter(pointer);
        Swell();
    }

    void OnPointerExit(const PointerEvent& pointer) override {
        Control::OnPointerExit(pointer);
        Rest();
    }

    void OnPointerDown(const PointerEvent& pointer) override {
        Control::OnPointerDown(pointer);
        Swell();
    }

    void OnPointerUp(const PointerEvent& pointer) override {
        Control::OnPointerUp(pointer);
        targetScale = afterRelease == AfterRelease::StaysSwollen ? swollenScale : 1;
    }

    float scale = 1;
    float targetScale = 1;

protected:
    enum class AfterRelease { Rests, StaysSwollen };

    Swelling(float swollenScale, AfterRelease afterRelease)
        : swollenScale(swollenScale), afterRelease(afterRelease) {}

    void Swell() { targetScale = swollenScale; }
    void Rest() { targetScale = 1; }

private:
    static constexpr float GrowthRate = 0.8f;  // scale in a second

    float swollenScale;
    AfterRelease afterRelease;
};

}  // namespace shell
