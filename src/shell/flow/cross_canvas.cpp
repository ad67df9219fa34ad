/*
 * Drives the screen cover with two animators: one on this node moves the cover out and in, the
 * other runs a chapter's small animation. A plain cover hides every part of the card by colour,
 * while a chapter cover fills the card in again. The chapter's line is not part of
 * CrossOutWithChapter, so SetChapterText has to run as well, and before PlayChapterAnimation,
 * which reads the line to place the animation.
 */
#include "shell/flow/cross_canvas.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/files/resources_loader.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/loading_objects.h"
#include "world/colour/color_manager.h"

namespace shell {
namespace {

using world::ColorManager;
using world::ColorType;

constexpr Color Unseen = Color::White().WithAlpha(0);
// Also the mark by which PlayChapterAnimation recognises a card without a line, so the text set
// and the text compared must stay the same string.
constexpr std::string_view BlankLine = " ";

Color InkOn(ColorType color) {
    return ColorManager::ColorTypeToColor(ColorManager::ReverseColorType(color));
}

// The zero is part of the pattern and not padding: "ChapterText" and 3 give the key
// "ChapterText_03", but 10 would give "ChapterText_010".
std::string TextOfChapter(std::string_view kind, int chapter) {
    const LocalizationManager& texts = GameManager::Instance->localizationManager.value();
    return texts.GetValue(fmt::format("{}_0{}", kind, chapter));
}

/// Where a chapter's small animation hangs below the text.
float AnimationY(int chapter, bool isLineBlank) {
    static const std::map<int, float> heights{{1, -105}, {3, -80}, {4, -105},
                                              {5, -70},  {6, -60}, {7, -90}};
    // A blank line outweighs the table: chapter 2 is not in it and gets -45 with a line, but -105
    // without one.
    if (isLineBlank) {
        return -105;
    }
    return heights.contains(chapter) ? heights.at(chapter) : -45;
}

}  // namespace

REGISTER_COMPONENT(CrossCanvas);

void CrossCanvas::Describe(TypeInfo<CrossCanvas>& type) {
    type.Field("ChapterTitle", &CrossCanvas::ChapterTitle);
    type.Field("ChapterText", &CrossCanvas::ChapterText);
    type.Field("ChapterNumber", &CrossCanvas::ChapterNumber);
    type.Field("ChapterTitleImage", &CrossCanvas::ChapterTitleImage);
    type.Field("Background", &CrossCanvas::Background);
    type.Field("ChapterAnimator", &CrossCanvas::ChapterAnimator);
    type.Field("ChapterAnimatorRecttransform", &CrossCanvas::ChapterAnimatorRecttransform);
    type.Field("LoadingObjects", &CrossCanvas::LoadingObjects);
    type.Operation("CrossOut", &CrossCanvas::CrossOut);
    type.Operation("CrossIn", &CrossCanvas::CrossIn);
    type.Operation("CrossOutWithChapter", &CrossCanvas::CrossOutWithChapter);
    type.Operation("CrossInWithChapter", &CrossCanvas::CrossInWithChapter);
    type.Operation("SetChapterText", &CrossCanvas::SetChapterText);
    type.Operation("PlayChapterAnimation", &CrossCanvas::PlayChapterAnimation);
    type.Operation("LoadingSucceed", &CrossCanvas::LoadingSucceed);
}

void CrossCanvas::OnStart() {
    // The first canvas outlives scene changes, so one that comes with a later scene removes itself
    // before it touches any shared state.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
    animator = GetNode().GetComponent<Animator>();
    // A load can begin while Pause holds the time scale at 0, and the scale is restored only after
    // the cover has closed, so the cover may not depend on game time.
    animator->RealTime = true;
    LoadingObjects->Hide();
    // Must be read before the first chapter card replaces the font; CardFont hands it back for
    // Simplified Chinese, to the title as well as the line.
    originalFont = ChapterText->GetFont();
}

void CrossCanvas::CrossOut(Color color, bool isQuiet) {
    ClearCard(color);
    animator->Play("CrossOut");
    if (isQuiet) {
        LoadingObjects->Hide();
    } else {
        LoadingObjects->ReSetLoading();
    }
}

void CrossCanvas::CrossIn(Color color) {
    ClearCard(color);
    animator->Play("CrossIn");
}

void CrossCanvas::ClearCard(Color background) {
    ChapterTitle->SetColor(Unseen);
    ChapterText->SetColor(Unseen);
    ChapterNumber->SetColor(Unseen);
    ChapterTitleImage->SetColor(Unseen);
    Background->SetColor(background);
    ChapterAnimator->Play("Chapter_Loading_Idle");
}

// Leaves the wording and colour of ChapterText alone: SetChapterText has to supply both, or a line
// hidden by an earlier ClearCard stays hidden.
void CrossCanvas::CrossOutWithChapter(ColorType color, int chapter) {
    ChapterAnimator->Play("Chapter_Loading_Idle");
    Background->SetColor(ColorManager::ColorTypeToColor(color));
    ChapterTitle->SetFont(CardFont());
    ChapterText->SetFont(CardFont());

    const Color ink = InkOn(color);
    ShowTitle(ink, chapter);
    ChapterNumber->SetSprite(ResourcesLoader::LoadSprite(fmt::format("ChapterNumber_{}", chapter)));
    ChapterNumber->SetColor(ink);
    // The small animations are drawn in white where they take the card's ink.
    for (const Ref<Image>& part :
         ChapterAnimator->GetNode().GetComponentsInChildren<Image>(Search::All)) {
        // Alpha is left out of the comparison, so a white part that is faded out at this moment
        // still takes the ink.
        part->Tint = part->GetColor().WithAlpha(1) == Color::White() ? ink : Color::White();
    }

    animator->Play("CrossOut");
    LoadingObjects->Hide();
}

void CrossCanvas::ShowTitle(Color ink, int chapter) {
    const bool isDrawn = GameManager::Instance->Language() == LanguageEnum::zh_cn;
    if (isDrawn) {
        ChapterTitleImage->SetSprite(
            ResourcesLoader::LoadSprite(fmt::format("ChapterTitle_{}", chapter)));
    } else {
        ChapterTitle->SetText(TextOfChapter("ChapterTitle", chapter));
    }
    // Both are coloured on each card, since the language may have changed since the last one and
    // the other title would still show.
    ChapterTitleImage->SetColor(isDrawn ? ink : Unseen);
    ChapterTitle->SetColor(isDrawn ? Unseen : ink);
}

Asset<Font> CrossCanvas::CardFont() const {
    switch (GameManager::Instance->Language()) {
        case LanguageEnum::zh_cn:
            return originalFont;
        case LanguageEnum::ja_jp:
        case LanguageEnum::zh_tw:
            return ResourcesLoader::LoadFont("GenYoMinTW-Regular");
        case LanguageEnum::ko_kr:
            return ResourcesLoader::LoadFont("NotoSerifKR-Light");
        default:
            return ResourcesLoader::LoadFont("JosefinSans-Regular");
    }
}

// Unlike CrossIn, this does not clear the card, so the writing stays on it while the cover leaves.
void CrossCanvas::CrossInWithChapter(ColorType color, int) {
    Background->SetColor(ColorManager::ColorTypeToColor(color));
    animator->Play("CrossIn");
}

void CrossCanvas::SetChapterText(ColorType color, int chapter, bool isReload) {
    // Asks the manager's current chapter and level, not the `chapter` argument. The colour is left
    // as it was, as a blank needs no ink.
    if (GameManager::Instance->IsAtLevel(2, 1)) {
        ChapterText->SetText(std::string(BlankLine));
        return;
    }
    ChapterText->SetColor(InkOn(color));
    ChapterText->SetText(TextOfChapter(isReload ? "ChapterTip" : "ChapterText", chapter));
}

void CrossCanvas::PlayChapterAnimation(int chapter) {
    ChapterAnimator->Play(fmt::format("Chapter_Loading_{}", chapter));
    ChapterAnimatorRecttransform->SetAnchoredPosition(
        {0, AnimationY(chapter, ChapterText->GetText() == BlankLine)});
}

void CrossCanvas::LoadingSucceed() {
    LoadingObjects->LoadingSucceed();
}

}  // namespace shell
