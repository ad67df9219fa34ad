#include "passport/windows/drop_item.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "passport/user_account_db.h"
#include "passport/vt_log.h"

namespace passport {

REGISTER_COMPONENT(DropItem);

void DropItem::Describe(engine::TypeInfo<DropItem>& type) {
    type.Field("m_ParentDropDown", &DropItem::m_ParentDropDown);
    type.Operation("Delete", &DropItem::Delete);
}

void DropItem::Delete() {
    if (!m_ParentDropDown) {
        VTLog::LogError("Can not get parentDropDown");
        return;
    }
    const int index = OptionIndex();
    GetNode().SetActive(false);
    const std::string passportId = m_ParentDropDown->Options().at(index);
    if (passportId != m_ParentDropDown->Caption->GetText()) {
        UserAccountDB::Instance().RemoveAccountData(passportId);
    }
    m_ParentDropDown->RemoveOption(index);
}

int DropItem::OptionIndex() const {
    const auto shown = GetNode().Parent()->GetComponentsInChildren<DropItem>();
    const auto isThis = [this](const engine::Ref<DropItem>& item) { return item.Get() == this; };
    return static_cast<int>(std::ranges::find_if(shown, isThis) - shown.begin());
}

}  // namespace passport
