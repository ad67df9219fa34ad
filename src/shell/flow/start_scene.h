#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace shell {

/// One splash screen.
struct FlashScreen {
    static void Describe(TypeInfo<FlashScreen>& type);

    Ref<CanvasGroup> canvasGroup;
    /// Seconds between its fade-in and its fade-out.
    float flashTime = 0;
    bool active = true;
    /// Empty for every channel.
    std::vector<std::string> enabledChannels;
};

using FlashScreens = std::vector<FlashScreen>;

/// Starts the platform SDK, shows the splash screens of the sales channel, and leads to the title.
class StartScene final : public Component {
public:
    static void Describe(TypeInfo<StartScene>& type);

    /// Cuts the present splash short.
    void Skip();

    void OnCreate() override;
    void OnStart() override;

    FlashScreens flashScreens;

private:
    bool IsForChannel(const FlashScreen& splash) const;
    Routine ShowSplashes();

    float waitTime = 0;
    std::string channelID;
};

}  // namespace shell
