#pragma once

#include <string>
#include <vector>

#include "world/mechanics/switches/operable_object.h"

namespace world {

/// One step of a pipeline.
struct LevelAnimation {
    static void Describe(TypeInfo<LevelAnimation>& type);

    /// Seconds from this step's event to the next one's.
    float time = 0;
    /// The pipeline waits here until it is played again.
    bool pauseAfterPlaying = false;
    SceneEvent handler;
};

using LevelAnimations = std::vector<LevelAnimation>;

/// A named series of steps, which runs at most once in a scene.
struct LevelAnimationPipeline {
    static void Describe(TypeInfo<LevelAnimationPipeline>& type);

    void Pause() { isPausing = true; }
    void Play() { isPausing = false; }

    std::string name;
    bool playOnAwake = false;
    LevelAnimations levelAnimations;
    bool isPausing = false;
    bool isPlayed = false;
};

using LevelAnimationPipelines = std::vector<LevelAnimationPipeline>;

/// Runs a level's set pieces.
class LevelDirector final : public OperableObject {
public:
    static void Describe(TypeInfo<LevelDirector>& type);

    /// Starts every pipeline of that name, or resumes it if it is paused.
    void PlayPipeline(const std::string& name);

    void OnStart() override;

    LevelAnimationPipelines animationPipelines;

private:
    void StartOrResume(LevelAnimationPipeline& pipeline);
    Routine Run(LevelAnimationPipeline* pipeline);
};

}  // namespace world
