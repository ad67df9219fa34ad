#pragma once

#include "engine/prelude.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

namespace passport {

/// Names the saved account that is about to be deleted, and remembers it until the player confirms.
class DeleteAccountDialog final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DeleteAccountDialog>& type);

    void AskAbout(engine::Ref<engine::Dropdown> accounts, int optionIndex);
    void Confirm();

    engine::Ref<engine::Text> AccountText;

private:
    engine::Ref<engine::Dropdown> list;  // absent unless a question is open
    int index = 0;
};

}  // namespace passport
