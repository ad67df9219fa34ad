/*
 * Checks the real language files against the assets and sources that use them. One test gathers
 * the keys in use, adds those of each language, and then looks up the whole collection in every
 * table. The other sets each text in its language's font and looks for missing glyphs and unwanted
 * punctuation.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "shell/ui/localization_manager.h"
#include "shell/ui/localization_text_manager.h"
#include "support/engine/test_app.h"
#include "support/source_folder.h"

namespace shell {
namespace {

/// Each key with a place that uses it.
using Uses = std::map<std::string, std::string>;

std::vector<std::filesystem::path> FilesIn(std::string_view folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(support::SourceFolder() / folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Walks lists and maps down to their scalars and judges each by its own key or text. A key used in
// several places keeps the last one found, which is enough for a failure message.
void CollectKeys(const Data& data, Uses& uses) {
    if (!data.IsScalar()) {
        for (const Data& child : data.IsList() ? data.Items() : data.Entries()) {
            CollectKeys(child, uses);
        }
        return;
    }
    constexpr std::string_view Binding = "SubtitleText.Appear ";
    // An empty key field asks for no text, so it is not a use.
    if ((data.Key() == "key" || data.Key() == "startKey") && !data.Text().empty()) {
        uses[data.Text()] = data.Location();
    } else if (const size_t at = data.Text().find(Binding); at != std::string::npos) {
        // The rest of the text after the binding is the key: "SubtitleText.Appear Foo" yields
        // "Foo".
        uses[data.Text().substr(at + Binding.size())] = data.Location();
    }
}

Uses KeysInUse() {
    Uses uses;
    for (const auto& file : FilesIn("assets", ".yaml")) {
        CollectKeys(Data::ParseFile(file, file.filename()), uses);
    }
    constexpr std::string_view Call = "GetValue(\"";
    for (const auto& file : FilesIn("src", ".cpp")) {
        if (file.string().find("/src/platform_sdk/") != std::string::npos) {
            continue;  // It has texts of its own.
        }
        const std::string code = ResourceFile{"", file}.ReadBytes();
        for (size_t at = code.find(Call); at != code.npos; at = code.find(Call, at)) {
            // Moving past the call finds the start of the key and also keeps the next search from
            // finding the same call again. Only a literal right after the bracket is seen, so keys
            // put together in code have to be added separately.
            at += Call.size();
            uses[code.substr(at, code.find('"', at) - at)] = file.filename();
        }
    }
    // The chapter cards put their keys together.
    for (const std::string kind : {"ChapterTitle_0", "ChapterText_0", "ChapterTip_0"}) {
        for (int chapter = 1; chapter <= 9; ++chapter) {
            // The kinds end in 0, so chapter 1 gives ChapterTitle_01. That makes 27 keys.
            uses[kind + std::to_string(chapter)] = "the chapter cards";
        }
    }
    return uses;
}

TEST(LanguageFiles, HoldEveryKeyThatIsUsedOrThatAnotherLanguageHas) {
    support::TestApp app;
    Uses uses = KeysInUse();
    // Had the scan found nothing, the comparison below would prove little, so a key known to be in
    // use must be there first.
    ASSERT_TRUE(uses.contains("Menu_Start"));
    std::vector<LocalizationManager> tables;
    for (const auto& [language, name] : LocalizationManager::LanguageMap()) {
        for (const auto& [key, text] : tables.emplace_back(language).Entries()) {
            // emplace leaves an existing entry alone, so a place in the assets or the code is
            // reported in preference to a language.
            uses.emplace(key, name);
        }
    }
    // This needs a second pass, because a key found only in the last language must be in the first
    // one too. An empty text counts as lacking.
    for (const LocalizationManager& table : tables) {
        for (const auto& [key, place] : uses) {
            EXPECT_NE(table.GetValue(key), "")
                << LanguageName(table.Language()) << " lacks " << key << ", from " << place;
        }
    }
}

/// The half-width ideographic comma and full stop, which set beside full-width letters look like
/// typing slips: the full-width 、 and 。 belong there.
bool HasHalfWidthCommaOrStop(std::string_view text) {
    return text.find("\uFF61") != text.npos || text.find("\uFF64") != text.npos;
}

TEST(LanguageFiles, AreWrittenInGlyphsThatTheirFontsHaveWithoutHalfWidthStops) {
    support::TestApp app;
    app.LoadScene("- {name: Line, Canvas: {}, Text: {}}");
    const Ref<Text> line = app.Get<Text>("Line");
    for (const auto& [language, name] : LocalizationManager::LanguageMap()) {
        // The font has to be set before the texts, since the missing glyphs depend on it.
        LocalizationTextManager::SetTextFont(*line, Font::Default(), language);
        const LocalizationManager table(language);
        for (const auto& [key, text] : table.Entries()) {
            line->SetText(text);
            EXPECT_EQ(line->MissingGlyphs(), "") << name << ": " << key;
            EXPECT_FALSE(HasHalfWidthCommaOrStop(text)) << name << ": " << key;
        }
    }
}

}  // namespace
}  // namespace shell
