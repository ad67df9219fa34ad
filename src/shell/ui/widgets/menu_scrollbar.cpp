#include "shell/ui/widgets/menu_scrollbar.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/widgets/step_sound.h"

namespace shell {
namespace {

constexpr float SaveInterval = 0.5f;

}  // namespace

REGISTER_COMPONENT(MenuScrollbar);

void MenuScrollbar::Describe(TypeInfo<MenuScrollbar>& type) {
    type.Base<Scrollbar>();
    type.Field("Fill", &MenuScrollbar::Fill);
    type.Operation("SetPublicBGMVolume", &MenuScrollbar::SetPublicBGMVolume);
    type.Operation("SetPublicSoundVolume", &MenuScrollbar::SetPublicSoundVolume);
    type.Operation("ChangeFillPoprotion", &MenuScrollbar::ChangeFillPoprotion);
}

void MenuScrollbar::SetPublicBGMVolume() {
    AudioManager::Instance->SetBGMVolume(Value());
    ShowValue();
    saveFlagBGM = true;
}

void MenuScrollbar::SetPublicSoundVolume() {
    AudioManager::Instance->SetSoundVolume(Value());
    ShowValue();
    saveFlagSound = true;
}

void MenuScrollbar::ChangeFillPoprotion() {
    Fill->GetNode().SetLocalScale({Value(), 1});
}

void MenuScrollbar::OnLoad() {
    Scrollbar::OnLoad();
    Changed.Add(this, [this](float) { Swell(); });
}

void MenuScrollbar::OnFrame() {
    Swelling::OnFrame();
    if (saveTime < SaveInterval) {
        saveTime += The<Time>().RealDelta();
    } else if (saveFlagBGM || saveFlagSound) {
        // First, so that a disk that refuses the write is not asked again in every frame.
        saveTime = 0;
        SavePending();
        saveFlagBGM = saveFlagSound = false;
    }
}

void MenuScrollbar::OnSelect() {
    Swelling::OnSelect();
    PlayMenuStep();
}

void MenuScrollbar::OnDeselect() {
    Swelling::OnDeselect();
    SavePending();
}

void MenuScrollbar::ShowValue() {
    const int percent = static_cast<int>(Value() * 100);
    GetNode().FindChild("ValueText")->GetComponent<Text>()->SetText(std::to_string(percent));
}

void MenuScrollbar::SavePending() const {
    if (saveFlagBGM) {
        GameManager::Instance->SetBGMVolume(Value());
    }
    if (saveFlagSound) {
        GameManager::Instance->SetSoundVolume(Value());
    }
}

}  // namespace shell
