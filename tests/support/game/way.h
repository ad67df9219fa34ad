#pragma once

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/files.h"
#include "support/game/playtest.h"
#include "support/source_folder.h"

namespace support {

/// A walkthrough without its start, and without the wait for the next scene.
inline std::string WayToTheDoor(const std::string& scene) {
    const std::string script =
        *base::ReadFile(SourceFolder() / "tests/walkthroughs" / (scene + ".replay"));
    const size_t begin = script.find('\n');
    return script.substr(begin, script.rfind("until scene") - begin);
}

/// A move of a walkthrough that is left out, and what then shows the way to be shut.
struct SkippedMove {
    std::string scene;
    /// The walkthrough's comment before the move that is left out.
    std::string stop;
    /// What is played in its place.
    std::string instead;
    /// An expectation that holds only while the way is shut.
    std::string shut;
};

/// Plays the walkthrough of `move.scene` up to the move, then what is played instead, and checks
/// that the way is shut.
inline void PlayWithout(const SkippedMove& move) {
    const std::string way = WayToTheDoor(move.scene);
    const size_t stop = way.find(move.stop);
    if (stop == std::string::npos) {
        throw std::invalid_argument(move.scene + "'s walkthrough has no " + move.stop);
    }
    Playtest game;
    game.Play("start " + move.scene + way.substr(0, stop));
    game.Play(move.instead);
    game.Play(move.shut);
}

/// PlayWithout for each of the moves, one after another.
inline void PlayEachWithout(std::span<const SkippedMove> moves) {
    for (const SkippedMove& move : moves) {
        SCOPED_TRACE(move.scene + ": " + move.stop);
        PlayWithout(move);
    }
}

/// Script lines that last from a fall until the figure stands again.
inline constexpr std::string_view AwaitRebirth = R"(
    until Player.isDeath == true
    release right
    until GameManager.IsLoading == true
    until GameManager.IsLoading == false
    until Player.IsStand == true)";

}  // namespace support
