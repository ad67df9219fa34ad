#include "engine/video/video_player.h"

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type_info.h"
#include "engine/video/theora_decoder.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(TypeInfo<VideoPlayer>& type) {
    type.Setter("Clip", &VideoPlayer::SetClip);
    type.Field("Loops", &VideoPlayer::Loops);
    type.Field("RenderMode", &VideoPlayer::RenderMode);
    type.Query("IsPlaying", &VideoPlayer::IsPlaying);
    type.Query("Position", &VideoPlayer::Position);
    type.Operation("Prepare", &VideoPlayer::Prepare);
    type.Operation("Play", &VideoPlayer::Play);
    type.Operation("Pause", &VideoPlayer::Pause);
    type.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(Asset<VideoClip> value) {
    Stop();
    clip = std::move(value);
    prepared = false;
    failed = false;
    shownFrame = -1;
}

void VideoPlayer::Play() {
    SetEnabled(true);
    CompletePreparation();
    playing = IsPrepared() && !failed;
    if (playing && !decoder)
        decoder = std::make_shared<TheoraDecoder>(clip->File());
    if (playing)
        Advance(0);
}

void VideoPlayer::Stop() {
    playing = false;
    position = 0;
    decoder = nullptr;
}

void VideoPlayer::OnLateFrame() {
    if (preparing)
        CompletePreparation();
    if (playing)
        Advance(The<Time>().Delta());
}

void VideoPlayer::CompletePreparation() {
    preparing = false;
    if (!clip || IsPrepared())
        return;

    prepared = true;
    if (!TargetTexture)
        TargetTexture = std::make_shared<Texture>(clip->Width(), clip->Height());
    if (RenderMode == VideoRenderMode::Material) {
        GetNode().GetComponent<Renderer>()->OwnMaterial().SetMainTexture(TargetTexture);
    }
    Show(0);
    OnPrepared.Raise();
}

void VideoPlayer::Advance(double seconds) {
    const TheoraFile& file = *clip->File();
    position += seconds;
    const bool atEnd = position >= clip->Length();
    if (atEnd && Loops)
        position = std::fmod(position, clip->Length());
    Show(std::min(static_cast<int>(position * file.FramesPerSecond()), file.FrameCount() - 1));

    if (atEnd && !Loops)
        Stop();
    if (atEnd)
        OnEnd.Raise();
}

void VideoPlayer::Show(int frame) {
    if (std::exchange(shownFrame, frame) == frame || !TargetTexture)
        return;
    // The picture is decoded when it is drawn, and again if it is needed after its upload; by
    // then the player may have stopped, and a decoder of its own finds it.
    TargetTexture->SetPixelsLater(
        [self = Ref(this), playing = std::weak_ptr(decoder), file = clip->File(), frame] {
            try {
                std::shared_ptr<TheoraDecoder> decoder = playing.lock();
                if (!decoder)
                    decoder = std::make_shared<TheoraDecoder>(file);
                return decoder->PictureAt(frame);
            } catch (const std::exception& error) {
                // Listeners must not run in the middle of drawing.
                App().Post([self, reason = std::string(error.what())] {
                    if (self)
                        self->Fail(reason);
                });
                return Bitmap(1, 1);
            }
        });
}

void VideoPlayer::Fail(const std::string& reason) {
    if (!clip || std::exchange(failed, true))
        return;
    Stop();
    base::LogError("Cannot play {}{}: {}", clip->Name(), VideoClip::Extension, reason);
    OnError.Raise(reason);
}

}  // namespace engine
