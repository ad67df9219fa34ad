#pragma once

#include "engine/prelude.h"

namespace engine {
class Dropdown;
}

namespace passport {

/// On each item of the list of saved accounts: takes that account off the list.
class DropItem final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DropItem>& type);

    /// Also forgets the account, unless it is the one that the list shows as chosen.
    void Delete();

    engine::Ref<engine::Dropdown> m_ParentDropDown;

private:
    int OptionIndex() const;
};

}  // namespace passport
