#pragma once

#include <string_view>

#include "engine/prelude.h"

namespace shell {

/// Lets a scene's events reach the persistent audio components. Without them it does nothing.
class AudioUtils final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<AudioUtils>& type);

    void StopAll(float duration);
    void PlayerChapterBGM(int chapter);
    void PlaySound(std::string_view name);
};

}  // namespace shell
