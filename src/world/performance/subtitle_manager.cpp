/*
 * Runs named lists of subtitle lines. Play starts one routine for each pipeline of the name, and
 * the routine shows a line by its key, starts its audio, and waits for the clock or for the player
 * to walk far enough. All routines write to the same subtitleText, so a pipeline started during
 * another replaces its line.
 */
#include "world/performance/subtitle_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/needs/sounds.h"
#include "world/performance/subtitle_text.h"
#include "world/player/player.h"

namespace world {

void Subtitle::Describe(TypeInfo<Subtitle>& type) {
    type.Field("text", &Subtitle::text);
    type.Field("key", &Subtitle::key);
    type.Field("time", &Subtitle::time);
    type.Field("audioName", &Subtitle::audioName);
    type.Field("autoNext", &Subtitle::autoNext);
}

void SubtitlePipeline::Describe(TypeInfo<SubtitlePipeline>& type) {
    type.Field("name", &SubtitlePipeline::name);
    type.Field("autoSetStartPosition", &SubtitlePipeline::autoSetStartPosition);
    type.Field("startPosition", &SubtitlePipeline::startPosition);
    type.Field("subtitles", &SubtitlePipeline::subtitles);
}

REGISTER_COMPONENT(SubtitleManager);

void SubtitleManager::Describe(TypeInfo<SubtitleManager>& type) {
    type.Field("subtitleText", &SubtitleManager::subtitleText);
    type.Field("player", &SubtitleManager::player);
    type.Field("subtitlePipelines", &SubtitleManager::subtitlePipelines);
    type.Operation("Play", &SubtitleManager::Play);
}

void SubtitleManager::Play(std::string_view name) {
    for (const SubtitlePipeline& pipeline : subtitlePipelines) {
        if (pipeline.name == name) {
            Start(Run(pipeline));
        }
    }
}

// The pipeline is taken by value because the routine lives on across its waits, after Play has
// returned; its copy does not depend on the list staying unchanged.
Routine SubtitleManager::Run(SubtitlePipeline pipeline) {
    // Without a player, a pipeline must leave autoSetStartPosition off and set autoNext on its
    // lines, as the other choices read the player's position.
    const float speed = player ? player->moveSpeed : 0;
    float threshold =
        pipeline.autoSetStartPosition ? player->GetNode().Position().x : pipeline.startPosition.x;
    for (const Subtitle& line : pipeline.subtitles) {
        // The threshold adds up over the lines, those that go by the clock included. From x 10 at
        // a moveSpeed of 5, lines of 2 and 3 s stand until the player passes 20 and then 35; a
        // player who stops keeps the line up.
        threshold += line.time * speed;
        subtitleText->Appear(line.key);
        The<Sounds>().PlaySceneMusic(line.audioName);
        if (line.autoNext) {
            co_await Seconds(line.time);
        } else {
            co_await Until([&] { return player->GetNode().Position().x > threshold; });
        }
    }
}

}  // namespace world
