#pragma once

#include "world/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace world {

class Player;

/// A line of text that shows while the figure is within a stretch of the level around this node.
/// It stands where its template puts it, at the bottom of the view, unless something lies under it
/// there as it begins to show: then it takes the same place at the top, or just below the pool's
/// picture there. It never hides what the player reads (the pool, the figure, a lamp, a switch)
/// where a place is free of it, and else covers the least of the way. It keeps its place until it
/// has faded out.
class Caption final : public Component {
public:
    static void Describe(TypeInfo<Caption>& type);

    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    /// Of the line in the language files.
    std::string Key;
    float Width = 10;
    float Height = 100;
    /// Holds the text and its LocalizationTextManager.
    Ref<CanvasGroup> Line;

private:
    enum class Band { Bottom, Top, BelowThePool };

    void ChooseBand();
    bool PutInBand(Band band);
    void PutAtTheTop(bool top);
    bool StandBelowThePool();
    Rect WordsInTheWorld() const;

    Ref<Player> player;
    /// The template's place of the line, at the bottom.
    Rect bottomAnchors;
    Vec2 bottomPosition{0};
    bool atTheTop = false;
};

}  // namespace world
