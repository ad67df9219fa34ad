/*
 * Keeps one prepared player for each clip on a single node, and shows a clip by playing its player
 * and giving that player's texture to the mesh. The players stand in the order of VideoNames, so
 * an index means the same in both. The mesh stays hidden until the first valid switch.
 */
#include "world/performance/wave_video.h"

#include "base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type_info.h"
#include "engine/video/video_player.h"
#include "world/needs/assets.h"

namespace world {

REGISTER_COMPONENT(WaveVideo);

void WaveVideo::Describe(TypeInfo<WaveVideo>& type) {
    type.Field("VideoNames", &WaveVideo::VideoNames);
    type.Field("VideoObject", &WaveVideo::VideoObject);
    type.Query("curIndex", &WaveVideo::curIndex);
    type.Operation("SwitchVideo", &WaveVideo::SwitchVideo);
    type.Operation("SetLoop", &WaveVideo::SetLoop);
}

void WaveVideo::OnStart() {
    mr = VideoObject->GetComponent<MeshRenderer>();
    mr->SetEnabled(false);
    for (const std::string& name : VideoNames) {
        // A missing clip still adds a player, or the later ones would move down an index.
        players.push_back(PreparePlayer(name));
    }
}

Ref<VideoPlayer> WaveVideo::PreparePlayer(const std::string& name) {
    VideoPlayer& player = VideoObject->AddComponent<VideoPlayer>();
    player.SetClip(The<Assets>().LoadVideo(name));
    if (!player.Clip()) {
        base::LogWarning("{} 视频不存在!", name);
        // Transparent, where no texture at all would draw a plain rectangle.
        player.TargetTexture = std::make_shared<Texture>(1, 1);
        return player;
    }
    player.OnPrepared.Add(this, [name] { base::LogInfo("{} is completed", name); });
    player.Prepare();
    return player;
}

void WaveVideo::SwitchVideo(int index) {
    // Asking for the clip that is current changes nothing, so it does not start over.
    if (index == curIndex) {
        return;
    }
    if (curIndex != None) {
        players.at(curIndex)->Stop();
        players.at(curIndex)->SetEnabled(false);
    }
    if (index < 0 || index >= std::ssize(players)) {
        return;
    }
    VideoPlayer& player = *players[index];
    // This is only reported, and the player is told to play all the same.
    if (!player.IsPrepared()) {
        base::LogInfo("{} Is Not Prepared Yet!", VideoNames.at(index));
    }
    player.Play();
    curIndex = index;
    mr->SetEnabled(true);
    mr->OwnMaterial().SetMainTexture(player.TargetTexture);
}

void WaveVideo::SetLoop() {
    // Before the first switch there is no clip to loop, and the call does nothing.
    if (curIndex != None) {
        players.at(curIndex)->Loops = true;
    }
}

}  // namespace world
