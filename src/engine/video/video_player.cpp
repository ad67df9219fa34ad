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
    Show(0, nullptr);
    OnPrepared.Raise();
}

void VideoPlayer::Advance(double seconds) {
    const TheoraFile& file = *clip->File();
    position += seconds;
    const bool atEnd = position >= clip->Length();
    if (atEnd && Loops)
        position = std::fmod(position, clip->Length());
    const int frame =
        std::min(static_cast<int>(position * file.FramesPerSecond()), file.FrameCount() - 1);

    if (atEnd && !Loops) {
        // The last picture is made after the player has let go of its decoder, so it takes the
        // decoder along: a new one would start again from the keyframe before it.
        std::shared_ptr<TheoraDecoder> last = decoder;
        Stop();
        Show(frame, std::move(last));
    } else {
        Show(frame, nullptr);
    }
    if (atEnd)
        OnEnd.Raise();
}

void VideoPlayer::Show(int frame, std::shared_ptr<TheoraDecoder> last) {
    if (std::exchange(shownFrame, frame) == frame || !TargetTexture)
        return;
    // The picture is decoded when it is drawn, and again if it is needed after its upload. A
    // playing picture borrows the player's decoder; by the time it is needed again the player may
    // have stopped, and a decoder of its own finds it. A last picture holds its decoder until it
    // is first made, and no longer: the texture keeps this to make it again.
    auto held = std::make_shared<std::shared_ptr<TheoraDecoder>>(std::move(last));
    TargetTexture->SetPixelsLater([self = Ref(this), playing = std::weak_ptr(decoder),
                                   held = std::move(held), file = clip->File(), frame] {
        try {
            std::shared_ptr<TheoraDecoder> decoder = std::exchange(*held, nullptr);
            if (!decoder)
                decoder = playing.lock();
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
