#pragma once

#include "shell/prelude.h"

namespace shell {

/// Starts a chapter's music with its level.
class LevelAudio final : public Component {
public:
    static void Describe(TypeInfo<LevelAudio>& type);

    void OnStart() override;

    int chapter = 0;
};

}  // namespace shell
