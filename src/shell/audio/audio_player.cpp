/*
 * Keeps a chapter's looping tracks in step with the figure's movement. PlayChapterBGM starts the
 * loops through the AudioManager and holds on to their player objects. While the chapter flag is
 * set, OnFrame moves the current volumes towards their targets, chooses the targets for the next
 * frame from the figure's state, and hands the current volumes to the tracks. Step notes share
 * none of this and depend only on their own counter.
 */
#include "shell/audio/audio_player.h"

#include <fmt/format.h>

#include "engine/scene/type_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/game_manager.h"
#include "world/player/player.h"

namespace shell {

using namespace engine;

namespace {

// A whole fade between silence and MAXVOLUME takes 0.8 / 0.6, or about 1.3 seconds.
constexpr float FadeSpeed = 0.6f;  // volume a second
constexpr float StepVolume = 0.1f;
constexpr int StairsChapter = 7;

/// The one level with a second tune, for climbing to the left.
bool IsOnTheLeftwardStairs() {
    return GameManager::Instance && GameManager::Instance->IsAtLevel(StairsChapter, 2);
}

float MoveTowards(float current, float target, float most) {
    return std::clamp(target, current - most, current + most);
}

}  // namespace

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::Describe(TypeInfo<AudioPlayer>& type) {
    type.Query("stepIndex", &AudioPlayer::stepIndex);
    type.Query("isPlayingChapterBGM", &AudioPlayer::isPlayingChapterBGM);
    type.Query("currentVolume", &AudioPlayer::currentVolume);
    type.Query("currentUpVolume", &AudioPlayer::currentUpVolume);
    type.Operation("PlayChapterBGM", &AudioPlayer::PlayChapterBGM);
    type.Operation("EndChapterBGM", &AudioPlayer::EndChapterBGM);
    type.Operation("PlayStep", &AudioPlayer::PlayStep);
}

void AudioPlayer::OnStart() {
    // A later copy removes its own node and returns early, so Instance stays with the first one
    // and its music.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
}

void AudioPlayer::OnFrame() {
    if (!isPlayingChapterBGM)
        return;
    const float most = FadeSpeed * The<Time>().Delta();
    currentVolume = MoveTowards(currentVolume, targetVolume, most);
    currentUpVolume = MoveTowards(currentUpVolume, targetUpVolume, most);
    ChooseTargetVolumes();
    ApplyVolumes();
}

void AudioPlayer::PlayChapterBGM(int chapter) {
    // Looked up before the early return, because a new level has a figure of its own even when the
    // music simply runs on.
    player = world::Player::Find();
    if (std::exchange(isPlayingChapterBGM, true))
        return;

    const auto playLoop = [](const std::string& name) {
        return AudioManager::Instance->PlayBGM(name, MAXVOLUME, /*loop=*/true);
    };
    walking = playLoop(fmt::format("walking_0{}", chapter));
    if (chapter == StairsChapter && IsOnTheLeftwardStairs()) {
        walking_up = playLoop("walking_07_up");
    }
    bgm = playLoop(fmt::format("bgm_0{}", chapter));
    // Or the tune's first note would sound at full volume until the next frame.
    ApplyVolumes();
}

// Clearing the flag makes the next PlayChapterBGM start new loops instead of returning early.
void AudioPlayer::EndChapterBGM() {
    isPlayingChapterBGM = false;
    player = nullptr;
    walking = walking_up = bgm = nullptr;
}

void AudioPlayer::PlayStep(bool IsDark) {
    PlayEffect(fmt::format("Walking_{}_{:02}", IsDark ? "Dark" : "Bright", stepIndex), StepVolume);
    // Runs from 1 to STEPCOUNT and round again: 1 becomes 2, and 32 becomes 1.
    stepIndex = stepIndex % STEPCOUNT + 1;
}

void AudioPlayer::ChooseTargetVolumes() {
    if (!player || !player->IsMoving()) {
        targetVolume = targetUpVolume = 0;
    } else if (IsOnTheLeftwardStairs()) {
        // Negative input is leftward. The two targets swap, so one tune fades out while the other
        // fades in at the same rate.
        const bool climbs = player->inputDetector.HorizontalRaw() < 0;
        targetVolume = climbs ? 0 : MAXVOLUME;
        targetUpVolume = climbs ? MAXVOLUME : 0;
    } else {
        targetVolume = MAXVOLUME;
    }
}

void AudioPlayer::ApplyVolumes() {
    if (walking)
        AudioManager::SetVolume(walking, currentVolume);
    if (walking_up)
        AudioManager::SetVolume(walking_up, currentUpVolume);
}

}  // namespace shell
