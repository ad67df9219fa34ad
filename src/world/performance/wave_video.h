#pragma once

#include <string>
#include <vector>

#include "world/prelude.h"

namespace engine {
class MeshRenderer;
class VideoPlayer;
}  // namespace engine

namespace world {

/// Clips that are kept ready, so that a mesh can go from one to the next without a gap.
class WaveVideo final : public Component {
public:
    static void Describe(TypeInfo<WaveVideo>& type);

    /// An index outside VideoNames only stops the clip that is shown.
    void SwitchVideo(int index);
    /// The clip that is shown loops from now on.
    void SetLoop();

    void OnStart() override;

    std::vector<std::string> VideoNames;
    /// Carries the mesh renderer, and is given the players.
    Ref<Node> VideoObject;

private:
    static constexpr int None = -1;

    Ref<VideoPlayer> PreparePlayer(const std::string& name);

    std::vector<Ref<VideoPlayer>> players;
    Ref<MeshRenderer> mr;
    int curIndex = None;
};

}  // namespace world
