/*
 * Checks how a language file is parsed and how texts, fonts, sizes, rectangles and pictures follow
 * the chosen language. The parser test works on strings alone. The others write small language
 * files, start a scene from inline YAML, and switch the language step by step on the same
 * components, so each step also shows that nothing of the previous language is left over.
 */
#include "../shell_test.h"
#include "engine/ui/image.h"
#include "shell/files/resources_loader.h"

namespace shell {
namespace {

TEST(LanguageFile, IsReadUpToItsFirstMalformedLine) {
    struct Case {
        std::string file;
        LocalizationManager::Table entries;
        bool isMalformed = false;
    };
    // An [n] becomes a line break, blank lines are passed over, spaces around a key stay, and so
    // does a carriage return at the end of a value. A malformed line ends the reading but keeps
    // what came before: with "b=2=3" in the second line, a is kept and c is never reached. A
    // comment in the very first line, or one without a line end, counts as malformed.
    for (const auto& [file, entries, isMalformed] :
         std::vector<Case>{{"a=1[n]2\n\n b =x//y\n", {{"a", "1\n2"}, {" b ", "x//y"}}},
                           {"a=1\r\n// note\r\n\r\nb=2 // note\r\n", {{"a", "1\r"}, {"b", "2 \r"}}},
                           {"a=1/* x */2/* y */3\nb=/*/\n", {{"a", "13"}, {"b", "/*/"}}},
                           {"// note\r\na=1\r\n", {}, true},
                           {"a=1\r\n// no line end", {{"a", "1\r"}}, true},
                           {"a=1\nb=2=3\nc=4\n", {{"a", "1"}}, true}}) {
        // A new capture for each case keeps the counts apart.
        support::LogCapture log;
        EXPECT_EQ(LocalizationManager::Parse(file), entries) << file;
        // The flag converts to 0 or 1, so a malformed file must log its error exactly once.
        EXPECT_EQ(log.Count("语言文件读取错误"), isMalformed) << file;
    }
}

// Gives each language a file with the single entry Name, holding that language's own name, so the
// words on show tell which file was read.
class LocalizationTest : public ShellTest {
protected:
    LocalizationTest() {
        for (const auto& [language, name] : LocalizationManager::LanguageMap()) {
            game.WriteAsset("Language/" + LanguageName(language) + ".txt", "Name=" + name);
        }
    }
};

TEST_F(LocalizationTest, TextsTakeEachLanguagesWordsFontAndMeasures) {
    game.StartScene(R"(
- name: Own
  Text: {FontSize: 20, Font: Font/Serif}
  LocalizationTextManager:
    EnableGlobalSetting: true
    languageGlobalSettings: [{language: de_de, size: 12}, {language: ja_jp, size: 13}]
    textAndKeys:
      - key: Name
        languageSettings:
          - {language: de_de, size: 30}
          - {language: ja_jp, size: 31, overrideGlobalSetting: true}
      - {text: Unknown, key: Missing}
- {name: Unknown, Text: {Text: kept}}
- name: System
  Text: {}
  LocalizationTextManager: {FollowSystem: true, textAndKeys: [{key: Name}]}
)");
    struct Case {
        LanguageEnum language;
        std::string words, font;
        float size;
    };
    using enum LanguageEnum;
    const Ref<Text> text = game.Get<Text>("Own");
    // For de_de the global size 12 beats the text's own 30, while for ja_jp the override lets 31
    // beat 13. Neither ko_kr nor zh_cn has a setting, so the size returns to 20, and zh_cn also
    // gets the component's own font back.
    for (const auto& [language, words, font, size] :
         std::vector<Case>{{de_de, "Deutsch", "Font/TitilliumWeb-Light", 12},
                           {ja_jp, "日本語", "Font/GenEiChikugoMin2-R", 31},
                           {ko_kr, "한국어", "Font/NotoSerifKR-ExtraLight", 20},
                           {zh_cn, "简体中文", "Font/Serif", 20}}) {
        Manager().SetLanguage(language);
        EXPECT_EQ(text->GetText(), words);
        EXPECT_EQ(text->GetFont()->Name(), font);
        EXPECT_EQ(text->FontSize, size);
        // No file has the key Missing, so the text must stay as it was.
        EXPECT_EQ(TextAt("Unknown"), "kept");
        // A text that follows the system ignores the language chosen in the game.
        EXPECT_EQ(TextAt("System"), "简体中文");
    }
    // The language set last was zh_cn and its words were shown, yet the manager reports zh_tw.
    EXPECT_EQ(Manager().Language(), zh_tw);
}

TEST_F(LocalizationTest, RectanglesAndPicturesFollowTheLanguageAndComeBack) {
    game.StartScene(R"(
- Rectangle: {Size: [400, 200]}
  children:
    - name: Words
      Rectangle: {Anchor: fill, Size: [-100, -100], Position: [5, 5]}
      Text: {}
      Image: {}
      LocalizationImage:
        {Default: Sprite/Square, imageAndLanguages: [{language: de_de, sprite: Sprite/Circle}]}
      LocalizationTextPosition:
        textAndPositions:
          - text: .
            languageSettings:
              - {language: de_de, transformType: AnchorPoint, Position: [1, 2], width: 50}
              - {language: fr_fr, transformType: AnchorFrame, left: 10, right: 30, up: 20}
              - {language: it_it, transformType: AnchorFrameHorizontal, left: 20, Position: [0, 7], height: 40}
              - {language: es_es, transformType: AnchorFrameVertical, up: 20, Position: [7, 0], width: 40}
)");
    using enum LanguageEnum;
    const Ref<Rectangle> area = game.Get<Rectangle>("Words");
    // The parent measures 400 by 200. For fr_fr the margins 10, 30 and 20 leave 360 by 180 and
    // move the centre by (10 - 30) / 2 = -10 and (0 - 20) / 2 = -10. The horizontal frame takes
    // only its width from the margins, the vertical one only its height. de_de gives no height and
    // keeps 100. en_us comes last without a setting, and so proves that the original rectangle
    // returns.
    for (const auto& [language, position, size] :
         std::vector<std::tuple<LanguageEnum, Vec2, Vec2>>{{de_de, {1, 2}, {50, 100}},
                                                           {fr_fr, {-10, -10}, {360, 180}},
                                                           {it_it, {10, 7}, {380, 40}},
                                                           {es_es, {7, -10}, {40, 180}},
                                                           {en_us, {5, 5}, {300, 100}}}) {
        SCOPED_TRACE(LanguageName(language));
        Manager().SetLanguage(language);
        EXPECT_EQ(area->AnchoredPosition(), position);
        EXPECT_EQ(area->Size(), size);
        EXPECT_EQ(game.Get<Image>("Words")->GetSprite(),
                  ResourcesLoader::LoadSprite(language == de_de ? "Circle" : "Square"));
    }
}

}  // namespace
}  // namespace shell
