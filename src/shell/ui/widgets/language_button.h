#pragma once

#include "engine/ui/button.h"
#include "shell/ui/language.h"
#include "shell/ui/widgets/swelling.h"

namespace shell {

/// A button that names a language, and can step on to the next.
class LanguageButton final : public Swelling<Button> {
public:
    static void Describe(TypeInfo<LanguageButton>& type);

    LanguageButton() : Swelling(1.02f, AfterRelease::StaysSwollen) {}

    LanguageEnum Value() const { return language; }
    void SetValue(LanguageEnum value);
    /// Goes round all languages but Simplified Chinese, which cannot be stored by choice.
    void MoveNext();

private:
    LanguageEnum language{};
};

}  // namespace shell
