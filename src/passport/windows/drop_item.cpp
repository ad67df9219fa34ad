/*
 * Takes a saved account off a dropdown list, either at once or by way of a dialog. An item knows
 * its option only by its position among the DropItem components under its parent, and both routes
 * start from that index.
 */
#include "passport/windows/drop_item.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "passport/user_account_db.h"
#include "passport/vt_log.h"
#include "passport/windows/account/delete_account_dialog.h"

namespace passport {

REGISTER_COMPONENT(DropItem);

void DropItem::Describe(engine::TypeInfo<DropItem>& type) {
    type.Field("m_ParentDropDown", &DropItem::m_ParentDropDown);
    type.Field("Dialog", &DropItem::Dialog);
    type.Operation("Delete", &DropItem::Delete);
    type.Operation("AskToDelete", &DropItem::AskToDelete);
}

void DropItem::DeleteOption(engine::Dropdown& list, int index) {
    const std::string passportId = list.Options().at(index);
    // With options A, B, C and Value 1, deleting index 0 also removes the stored data of A, while
    // deleting index 1 takes B off the list and keeps its data.
    if (index != list.Value()) {
        UserAccountDB::Instance().RemoveAccountData(passportId);
    }
    list.RemoveOption(index);
}

void DropItem::Delete() {
    if (!m_ParentDropDown) {
        VTLog::LogError("Can not get parentDropDown");
        return;
    }
    const int index = OptionIndex();
    GetNode().SetActive(false);
    DeleteOption(*m_ParentDropDown, index);
}

void DropItem::AskToDelete() {
    Dialog->AskAbout(m_ParentDropDown, OptionIndex());
}

int DropItem::OptionIndex() const {
    const auto shown = GetNode().Parent()->GetComponentsInChildren<DropItem>();
    const auto isThis = [this](const engine::Ref<DropItem>& item) { return item.Get() == this; };
    // If this item is not found, the result is the number of items, one past the last position.
    return static_cast<int>(std::ranges::find_if(shown, isThis) - shown.begin());
}

}  // namespace passport
