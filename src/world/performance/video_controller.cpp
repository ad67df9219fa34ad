/*
 * Gives each listed clip a player of its own when the scene starts, and later plays a clip by its
 * name. The player is stored in its setting, where playing and cleaning up find it again. Clips
 * that draw to a texture each get one of their own, and showing such a clip means handing its
 * texture to the renderer. Clips that do not loop also start a timer for their end event.
 */
#include "world/performance/video_controller.h"

#include "base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type_info.h"
#include "world/needs/assets.h"

namespace world {

void VideoSetting::Describe(TypeInfo<VideoSetting>& type) {
    type.Field("VideoObject", &VideoSetting::VideoObject);
    type.Field("ClipName", &VideoSetting::ClipName);
    type.Field("RenderMode", &VideoSetting::RenderMode);
    type.Field("IsLoop", &VideoSetting::IsLoop);
    type.Field("IsWaitForFirstFrame", &VideoSetting::IsWaitForFirstFrame);
    type.Field("OnVideoEnd", &VideoSetting::OnVideoEnd);
    type.Field("AdvanceTime", &VideoSetting::AdvanceTime);
}

REGISTER_COMPONENT(VideoController);

void VideoController::Describe(TypeInfo<VideoController>& type) {
    type.Field("RenderTextureResolution", &VideoController::RenderTextureResolution);
    type.Field("videoList", &VideoController::videoList);
    type.Operation("PlayVideo", &VideoController::PlayVideo);
}

void VideoController::OnCreate() {
    // The first controller keeps Instance, and a later one switches itself off and goes.
    if (Instance) {
        SetEnabled(false);
        Destroy();
        return;
    }
    Instance = this;
}

void VideoController::OnStart() {
    for (VideoSetting& setting : videoList) {
        // A setting without a node gets no player, and PlayVideo then refuses its clip.
        if (setting.VideoObject) {
            Prepare(setting);
        }
    }
}

void VideoController::Prepare(VideoSetting& setting) {
    // Settings may name the same node, which then carries several players. ShowOnRenderer has to
    // tell them apart.
    VideoPlayer& player = setting.VideoObject->AddComponent<VideoPlayer>();
    setting.player = player;
    player.OnError.Add(this, [name = setting.ClipName](const std::string& message) {
        base::LogWarning("{} Get Error!ErrorInfo is {}", name, message);
    });
    player.SetClip(The<Assets>().LoadVideo(setting.ClipName));
    // The player stays in the setting even without a clip, which is why PlayVideo tests for both.
    if (!player.Clip()) {
        base::LogWarning("{} 视频不存在!", setting.ClipName);
        return;
    }
    player.Loops = setting.IsLoop;
    player.RenderMode = setting.RenderMode;
    if (setting.RenderMode == VideoRenderMode::RenderTexture) {
        // The list shares ownership of the texture, so that OnDestroy can clear it.
        player.TargetTexture = renderTextures.emplace_back(
            std::make_shared<Texture>(RenderTextureResolution.x, RenderTextureResolution.y));
    }
    player.Prepare();
}

void VideoController::PlayVideo(std::string_view clipname) {
    // Where two settings have the same clip name, the first in the list is played.
    const auto setting = std::ranges::find(videoList, clipname, &VideoSetting::ClipName);
    if (setting == videoList.end() || !setting->player || !setting->player->Clip()) {
        base::LogWarning("要播放的视频不存在！");
        return;
    }
    Ref<VideoPlayer> player = setting->player;
    if (setting->RenderMode == VideoRenderMode::RenderTexture) {
        ShowOnRenderer(*setting);
    } else {
        player = setting->VideoObject->GetComponent<VideoPlayer>();
    }
    player->Play();
    if (!player->Loops) {
        // The timer counts from this call: a clip of 10 seconds with an AdvanceTime of 2 raises
        // its event after 8. A looping clip never raises it.
        After(setting->player->Clip()->Length() - setting->AdvanceTime,
              [this, index = setting - videoList.begin()] {
                  // The setting is looked up by index when the time comes, so no pointer into the
                  // list has to stay valid until then.
                  videoList.at(index).OnVideoEnd.Invoke();
              });
    }
}

void VideoController::ShowOnRenderer(const VideoSetting& setting) {
    for (const Ref<VideoPlayer>& other : setting.VideoObject->GetComponents<VideoPlayer>()) {
        // The chosen player is passed over, so playing a clip again does not stop it here.
        if (other != setting.player && other->IsPlaying()) {
            other->Stop();
            other->SetEnabled(false);
        }
    }
    const Ref<Renderer> renderer = setting.VideoObject->GetComponent<Renderer>();
    renderer->OwnMaterial().SetMainTexture(setting.player->TargetTexture);
}

void VideoController::OnDestroy() {
    for (const std::shared_ptr<Texture>& texture : renderTextures) {
        texture->Clear();
    }
    for (const VideoSetting& setting : videoList) {
        if (setting.player) {
            setting.player->SetClip(nullptr);
        }
    }
}

}  // namespace world
