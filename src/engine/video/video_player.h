#pragma once

#include "engine/prelude.h"
#include "engine/video/video_clip.h"

namespace engine {

class Texture;
class TheoraDecoder;

enum class VideoRenderMode {
    RenderTexture,  ///< into TargetTexture, for whoever shows that
    Material,       ///< as the main texture of the renderer on the player's node
};

inline std::string_view EnumNames(VideoRenderMode) {
    return "RenderTexture Material";
}

/// Plays a video into a texture, on scaled time. A frame is only decoded when something draws or
/// reads the texture, and it is never late: there is no waiting for a first frame.
class VideoPlayer final : public Component {
public:
    static void Describe(TypeInfo<VideoPlayer>& type);

    const Asset<VideoClip>& Clip() const { return clip; }
    /// Stops the clip before it. The new one is not prepared.
    void SetClip(Asset<VideoClip> value);

    /// By the end of this frame or the next, shows the first picture and raises OnPrepared.
    void Prepare() { preparing = true; }
    bool IsPrepared() const { return prepared; }

    /// Goes on from a pause, or else from the start. It enables the player and completes any
    /// preparation first, so a listener of OnPrepared that pauses cannot hold it back.
    void Play();
    void Pause() { playing = false; }
    /// Goes back to the start; the texture keeps its picture. Frees the decoder.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(position); }

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    bool Loops = false;
    VideoRenderMode RenderMode = VideoRenderMode::RenderTexture;
    /// Takes on the clip's size. Preparing makes one if there is none.
    std::shared_ptr<Texture> TargetTexture;

    Event<> OnPrepared;
    /// At the end of every round. A clip that does not loop stays on its last picture.
    Event<> OnEnd;
    /// A frame could not be decoded, and the player has stopped. Also logged, once.
    Event<std::string> OnError;

private:
    void CompletePreparation();
    void Advance(double seconds);
    /// `last` is the decoder of a clip that has just ended, for its last picture.
    void Show(int frame, std::shared_ptr<TheoraDecoder> last);
    void Fail(const std::string& reason);

    Asset<VideoClip> clip;
    /// Only while it plays: a scene may hold many prepared clips, and a decoder holds a few
    /// pictures of its clip's size.
    std::shared_ptr<TheoraDecoder> decoder;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool failed = false;
    double position = 0;
    int shownFrame = -1;
};

}  // namespace engine
