#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "shell/prelude.h"

namespace shell {

/// Colours each glyph of the text beside it red or black, and lets the glyphs come and go one by
/// one in random order. A glyph is a character that leaves ink.
class RandomShadeText final : public Component, public MeshEffect {
public:
    static void Describe(TypeInfo<RandomShadeText>& type);

    /// Follows a change of the text, which stays shown or hidden.
    void TextInit();
    void GetWordsNum();
    void Appear();
    void Disappear();
    int VisibleGlyphs() const { return static_cast<int>(appearedWordsIndices.size()); }

    void OnLoad() override;
    void OnStart() override { FollowText(); }
    void ModifyMesh(std::vector<Vertex>& vertices) override;

    Color RedColor;
    Color BlackColor;
    /// The share of the glyphs that are red.
    float RedProportion = 0;
    /// Seconds for all glyphs to appear or disappear.
    float AppearDuration = 2;
    bool DisappearOnAwake = true;

private:
    void FollowText();
    Routine Turn(bool visible);
    int GlyphsInThisStep(int left) const;

    Ref<Text> m_text;
    int wordsNum = 0;
    float appearInterval = 0;
    std::vector<float> wordsAlpha;
    std::vector<float> randomValue;
    std::vector<int> appearedWordsIndices;
    std::vector<int> disappearedWordsIndices;
};

}  // namespace shell
