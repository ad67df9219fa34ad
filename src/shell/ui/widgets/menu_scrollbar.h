#pragma once

#include "engine/ui/scrollbar.h"
#include "shell/ui/widgets/swelling.h"

namespace shell {

/// A volume slider. A change is heard at once, but saved at most twice a second.
class MenuScrollbar final : public Swelling<Scrollbar> {
public:
    static void Describe(TypeInfo<MenuScrollbar>& type);

    MenuScrollbar() : Swelling(1.02f, AfterRelease::Rests) {}

    // For the slider's own OnChanged.
    void SetPublicBGMVolume();
    void SetPublicSoundVolume();
    void ChangeFillPoprotion();

    void OnLoad() override;
    void OnFrame() override;
    void OnSelect() override;
    void OnDeselect() override;

    Ref<Rectangle> Fill;

private:
    void ShowValue();
    void SavePending() const;

    /// Real seconds since the last save, counted up to the interval.
    float saveTime = 0;
    bool saveFlagBGM = false;
    bool saveFlagSound = false;
};

}  // namespace shell
