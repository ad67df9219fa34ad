#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/prelude.h"

namespace world {

class Player;
class SubtitleText;

/// One line of a pipeline.
struct Subtitle {
    static void Describe(TypeInfo<Subtitle>& type);

    /// A note for whoever edits the scene. What is shown comes from `key`.
    std::string text;
    std::string key;
    /// How long the line stands: by the clock with `autoNext`, and else in seconds of walking
    /// right.
    float time = 0;
    /// The entry of the scene's AudioController that starts with the line.
    std::string audioName;
    bool autoNext = false;
};

using Subtitles = std::vector<Subtitle>;

/// Lines that follow one another.
struct SubtitlePipeline {
    static void Describe(TypeInfo<SubtitlePipeline>& type);

    std::string name;
    /// The walk is measured from where the figure stands, and not from `startPosition`.
    bool autoSetStartPosition = false;
    Vec2 startPosition{0};
    Subtitles subtitles;
};

using SubtitlePipelines = std::vector<SubtitlePipeline>;

/// Plays a scene's subtitles, at the pace of the clock or of the figure's walk.
class SubtitleManager final : public Component {
public:
    static void Describe(TypeInfo<SubtitleManager>& type);

    /// Starts every pipeline of that name. The last line stays until its text is told to go.
    void Play(std::string_view name);

    Ref<SubtitleText> subtitleText;
    /// A scene without a figure can still play lines that go by the clock.
    Ref<Player> player;
    SubtitlePipelines subtitlePipelines;

private:
    Routine Run(SubtitlePipeline pipeline);
};

}  // namespace world
