#include "shell/ui/widgets/random_shade_text.h"

#include "engine/core/random.h"
#include "engine/scene/type_info.h"

namespace shell {
namespace {

constexpr size_t VerticesPerGlyph = 6;

}  // namespace

REGISTER_COMPONENT(RandomShadeText);

void RandomShadeText::Describe(TypeInfo<RandomShadeText>& type) {
    type.Field("RedColor", &RandomShadeText::RedColor);
    type.Field("BlackColor", &RandomShadeText::BlackColor);
    type.Field("RedProportion", &RandomShadeText::RedProportion);
    type.Field("AppearDuration", &RandomShadeText::AppearDuration);
    type.Field("DisappearOnAwake", &RandomShadeText::DisappearOnAwake);
    type.Query("wordsNum", &RandomShadeText::wordsNum);
    type.Query("VisibleGlyphs", &RandomShadeText::VisibleGlyphs);
    type.Operation("TextInit", &RandomShadeText::TextInit);
    type.Operation("GetWordsNum", &RandomShadeText::GetWordsNum);
    type.Operation("Appear", &RandomShadeText::Appear);
    type.Operation("Disappear", &RandomShadeText::Disappear);
}

void RandomShadeText::TextInit() {
    // An empty text cannot tell whether it was shown, so it passes on what was known before.
    if (!wordsAlpha.empty()) {
        DisappearOnAwake = appearedWordsIndices.empty();
    }
    GetWordsNum();
    appearInterval = AppearDuration / std::max(wordsNum, 1);
    wordsAlpha.assign(wordsNum, DisappearOnAwake ? 0 : 1);
    randomValue.clear();
    appearedWordsIndices.clear();
    disappearedWordsIndices.clear();
    for (int glyph = 0; glyph < wordsNum; ++glyph) {
        (DisappearOnAwake ? disappearedWordsIndices : appearedWordsIndices).push_back(glyph);
        randomValue.push_back(The<Random>().Value());
    }
}

void RandomShadeText::GetWordsNum() {
    if (m_text) {
        wordsNum = m_text->GlyphCount();
    }
}

void RandomShadeText::Appear() {
    Start(Turn(true));
}

void RandomShadeText::Disappear() {
    Start(Turn(false));
}

void RandomShadeText::OnLoad() {
    m_text = GetNode().GetComponent<Text>();
}

void RandomShadeText::ModifyMesh(std::vector<Vertex>& vertices) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        const size_t glyph = i / VerticesPerGlyph;
        if (glyph < wordsAlpha.size()) {
            const Color color = RedProportion >= randomValue[glyph] ? RedColor : BlackColor;
            vertices[i].color = color.WithAlpha(wordsAlpha[glyph]);
        } else {
            // The text has grown, and TextInit is still to come.
            vertices[i].color = Color::Clear();
        }
    }
}

/// A timeline may call for a sequence before this component has started.
void RandomShadeText::FollowText() {
    if (m_text && std::cmp_not_equal(m_text->GlyphCount(), wordsAlpha.size())) {
        TextInit();
    }
}

Routine RandomShadeText::Turn(bool visible) {
    FollowText();
    std::vector<int>& from = visible ? disappearedWordsIndices : appearedWordsIndices;
    std::vector<int>& to = visible ? appearedWordsIndices : disappearedWordsIndices;
    while (!from.empty()) {
        for (int count = GlyphsInThisStep(from.size()); count > 0; --count) {
            const auto picked = from.begin() + The<Random>().Index(from.size());
            wordsAlpha[*picked] = visible ? 1 : 0;
            to.push_back(*picked);
            from.erase(picked);
        }
        co_await Seconds(appearInterval);
    }
}

/// More than one when frames are longer than the interval, so that the whole keeps its duration.
int RandomShadeText::GlyphsInThisStep(int left) const {
    const float frameTime = The<Time>().Delta();
    if (frameTime >= appearInterval * left) {
        return left;
    }
    return frameTime > appearInterval ? std::lround(frameTime / appearInterval) : 1;
}

}  // namespace shell
