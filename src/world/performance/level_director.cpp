/*
 * Runs named pipelines of timed steps, each as its own routine. A pipeline starts by itself in
 * OnStart or by name through PlayPipeline, and both go through StartOrResume. A step may pause its
 * pipeline, and playing the same name again lets it go on. The routines point into
 * animationPipelines, so that list must not change while one runs.
 */
#include "world/performance/level_director.h"

#include "base/log.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(LevelDirector);

void LevelAnimation::Describe(TypeInfo<LevelAnimation>& type) {
    type.Field("time", &LevelAnimation::time);
    type.Field("pauseAfterPlaying", &LevelAnimation::pauseAfterPlaying);
    type.Field("handler", &LevelAnimation::handler);
}

void LevelAnimationPipeline::Describe(TypeInfo<LevelAnimationPipeline>& type) {
    type.Field("name", &LevelAnimationPipeline::name);
    type.Field("playOnAwake", &LevelAnimationPipeline::playOnAwake);
    type.Field("levelAnimations", &LevelAnimationPipeline::levelAnimations);
}

void LevelDirector::Describe(TypeInfo<LevelDirector>& type) {
    type.Base<OperableObject>();
    type.Field("animationPipelines", &LevelDirector::animationPipelines);
    type.Operation("PlayPipeline", &LevelDirector::PlayPipeline);
}

void LevelDirector::OnStart() {
    for (LevelAnimationPipeline& pipeline : animationPipelines) {
        // Another component may have started it while the scene was being created.
        if (pipeline.playOnAwake && !pipeline.isPlayed) {
            StartOrResume(pipeline);
        }
    }
}

void LevelDirector::PlayPipeline(const std::string& name) {
    bool isKnown = false;
    // The search does not stop at the first match: pipelines that share a name are all played.
    for (LevelAnimationPipeline& pipeline : animationPipelines) {
        if (pipeline.name == name) {
            isKnown = true;
            StartOrResume(pipeline);
        }
    }
    if (!isKnown) {
        base::LogInfo("动画管线 {} 不存在", name);
    }
}

void LevelDirector::StartOrResume(LevelAnimationPipeline& pipeline) {
    // Marked as played before Run starts, so a later call resumes this run and does not start a
    // second. The mark is not cleared here, so a finished pipeline does not run again.
    if (std::exchange(pipeline.isPlayed, true)) {
        pipeline.Play();
    } else {
        Start(Run(&pipeline));
    }
}

Routine LevelDirector::Run(LevelAnimationPipeline* pipeline) {
    for (const LevelAnimation& step : pipeline->levelAnimations) {
        step.handler.Invoke();
        // The last step does not pause, as nothing follows it to resume.
        if (step.pauseAfterPlaying && &step != &pipeline->levelAnimations.back()) {
            pipeline->Pause();
            co_await Until([pipeline] { return !pipeline->isPausing; });
        }
        // The step's time counts from the resume: with a pause and a time of 2, the next step
        // comes 2 seconds after the pipeline is played again.
        co_await Seconds(step.time);
    }
}

}  // namespace world
