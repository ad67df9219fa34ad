#pragma once

#include "engine/prelude.h"

namespace engine {
class Dropdown;
}

namespace passport {

class DeleteAccountDialog;

/// On each item of the list of saved accounts: takes that account off the list.
class DropItem final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DropItem>& type);

    /// Also forgets the account, unless it is the one that the list shows as chosen.
    static void DeleteOption(engine::Dropdown& list, int index);

    void Delete();
    /// Leaves the deletion to the Dialog, since the item is gone once its list has closed.
    void AskToDelete();

    engine::Ref<engine::Dropdown> m_ParentDropDown;
    engine::Ref<DeleteAccountDialog> Dialog;

private:
    int OptionIndex() const;
};

}  // namespace passport
