#include "passport/windows/account/delete_account_dialog.h"

#include "engine/scene/type_info.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "passport/windows/drop_item.h"

namespace passport {

REGISTER_COMPONENT(DeleteAccountDialog);

void DeleteAccountDialog::Describe(engine::TypeInfo<DeleteAccountDialog>& type) {
    type.Field("AccountText", &DeleteAccountDialog::AccountText);
    type.Operation("Confirm", &DeleteAccountDialog::Confirm);
}

void DeleteAccountDialog::AskAbout(engine::Ref<engine::Dropdown> accounts, int optionIndex) {
    list = accounts;
    index = optionIndex;
    AccountText->SetText(list->Options().at(index));
}

void DeleteAccountDialog::Confirm() {
    if (const auto accounts = std::exchange(list, nullptr)) {
        DropItem::DeleteOption(*accounts, index);
    }
}

}  // namespace passport
