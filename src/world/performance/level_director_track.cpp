/*
 * Timeline clips cue a level director by pipeline name. A clip holds the director and the name and
 * passes both to the behavior it creates, which calls PlayPipeline as the clip begins. The
 * behavior does nothing at the clip's end, so the clip's length does not limit how long the
 * pipeline runs.
 */
#include "engine/animation/clip_track.h"
#include "world/performance/level_director.h"

namespace world {
namespace {

/// Plays its pipeline when the clip begins.
class LevelDirectorBehavior final : public ClipBehavior {
public:
    LevelDirectorBehavior(Ref<LevelDirector> levelDirector, std::string pipelineName)
        : levelDirector(levelDirector), pipelineName(std::move(pipelineName)) {}

    // Two clips may carry the same name: the first starts the pipeline, and a later one resumes it
    // if it has paused by then.
    void OnPlay() override { levelDirector->PlayPipeline(pipelineName); }

private:
    Ref<LevelDirector> levelDirector;
    std::string pipelineName;
};

struct LevelDirectorClip {
    static void Describe(TypeInfo<LevelDirectorClip>& type) {
        type.Field("levelDirector", &LevelDirectorClip::levelDirector);
        type.Field("pipelineName", &LevelDirectorClip::pipelineName);
    }

    std::unique_ptr<ClipBehavior> CreateBehavior() const {
        return std::make_unique<LevelDirectorBehavior>(levelDirector, pipelineName);
    }

    Ref<LevelDirector> levelDirector;
    std::string pipelineName;
};

/// Lets a timeline start and resume a director's pipelines.
class LevelDirectorTrack final : public TrackOf<LevelDirectorClip> {};

}  // namespace

REGISTER_TRACK(LevelDirectorTrack);

}  // namespace world
