#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class Graphic;
}

namespace world {

/// Reveals and hides captions through the "_AppearAmount" of their materials.
class TextControl final : public Component {
public:
    static void Describe(TypeInfo<TextControl>& type);

    void TextAppear(int index);
    void TextDisappear(int index);

    void OnStart() override;

    std::vector<Ref<Node>> TextArray;
    /// Which of the texts are showing.
    std::vector<bool> ActiveText;
    /// The seconds that revealing takes, and hiding.
    float DisappearTime = 0;
    /// Each text has a child "CoverText", which comes and goes with it.
    bool IsWithCovered = true;

private:
    void CheckIndex(int index) const;
    /// A text, and its cover if it has one.
    std::vector<Ref<Graphic>> LayersOf(int index) const;
    void RevealTo(int index, float amount);

    std::vector<Ref<Node>> CoverTextArray;
};

}  // namespace world
