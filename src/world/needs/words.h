#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/needs/language.h"
#include "world/prelude.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace world {

/// The texts of the player's language, for captions and subtitles. The shell fills it in; in a
/// scene that runs with no game around, there is no language, and asking for a text throws.
class Words {
public:
    virtual ~Words() = default;

    /// Absent before the game has read its files.
    virtual std::optional<LanguageEnum> Language() const = 0;
    /// Raised when the player chooses another language.
    virtual Event<LanguageEnum>* OnSetLanguage() = 0;
    virtual std::string Text(std::string_view key) const = 0;
    /// Gives `text` the font of `language`; Chinese keeps `originalFont`.
    virtual void SetFont(engine::Text& text, Asset<Font> originalFont,
                         LanguageEnum language) const = 0;
    /// Has the text on `node` follow the language, showing the text of `key`.
    virtual void KeepTranslated(Node& node, std::string key) const = 0;
};

}  // namespace world
