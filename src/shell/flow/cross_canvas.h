#pragma once

#include "shell/prelude.h"
#include "world/colour/color_type.h"

namespace engine {
class Animator;
class Font;
class Image;
class Rectangle;
class Text;
}  // namespace engine

namespace shell {

class LoadingObjects;

/// Covers the screen while a scene changes or the figure comes back, with the chapter's card in a
/// level. The game manager decides when.
class CrossCanvas final : public Component {
public:
    /// Seconds that covering and uncovering take.
    static constexpr float WAITTIME = 1;

    static inline Ref<CrossCanvas> Instance;
    static void Describe(TypeInfo<CrossCanvas>& type);

    /// Covers the screen; with the loading figure, unless `isQuiet`.
    void CrossOut(Color color, bool isQuiet);
    void CrossIn(Color color);
    /// The card has the zone colour `color`, and its writing the reverse one.
    void CrossOutWithChapter(world::ColorType color, int chapter);
    void CrossInWithChapter(world::ColorType color, int chapter);
    /// The chapter's line, or after a fall its tip.
    void SetChapterText(world::ColorType color, int chapter, bool isReload);
    void PlayChapterAnimation(int chapter);
    void LoadingSucceed();

    void OnStart() override;

    Ref<Text> ChapterTitle;
    Ref<Text> ChapterText;
    Ref<Image> ChapterNumber;
    /// Stands in for ChapterTitle in Simplified Chinese.
    Ref<Image> ChapterTitleImage;
    Ref<Image> Background;
    Ref<Animator> ChapterAnimator;
    Ref<Rectangle> ChapterAnimatorRecttransform;
    Ref<shell::LoadingObjects> LoadingObjects;

private:
    void ClearCard(Color background);
    void ShowTitle(Color ink, int chapter);
    Asset<Font> CardFont() const;

    Asset<Font> originalFont;
    Ref<Animator> animator;
};

}  // namespace shell
