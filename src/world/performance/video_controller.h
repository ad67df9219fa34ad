#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/video/video_player.h"
#include "world/prelude.h"

namespace world {

/// One clip of a scene, and where it is shown.
struct VideoSetting {
    static void Describe(TypeInfo<VideoSetting>& type);

    /// Carries the renderer that shows the clip, and is given its player.
    Ref<Node> VideoObject;
    std::string ClipName;
    VideoRenderMode RenderMode = VideoRenderMode::RenderTexture;
    bool IsLoop = false;
    /// Makes no difference, since a player's first frame is never late.
    bool IsWaitForFirstFrame = false;
    SceneEvent OnVideoEnd;
    /// By how many seconds OnVideoEnd comes before the clip's end.
    float AdvanceTime = 0;

    Ref<VideoPlayer> player;
};

using VideoList = std::vector<VideoSetting>;

/// Keeps a scene's clips ready at their first frames, and plays them by name.
class VideoController final : public Component {
public:
    static inline Ref<VideoController> Instance;

    static void Describe(TypeInfo<VideoController>& type);

    void PlayVideo(std::string_view clipname);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    IVec2 RenderTextureResolution{1};
    VideoList videoList;

private:
    void Prepare(VideoSetting& setting);
    /// Gives the setting's clip the screen that it shares with others.
    static void ShowOnRenderer(const VideoSetting& setting);

    std::vector<std::shared_ptr<Texture>> renderTextures;
};

}  // namespace world
