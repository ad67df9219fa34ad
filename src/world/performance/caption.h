#pragma once

#include "world/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace world {

class Player;

/// A line of text that shows while the figure is within a stretch of the level around this node.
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
    Ref<Player> player;
};

}  // namespace world
