#include "passport/windows/password_field.h"

#include "base/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "passport/vt_config.h"
#include "passport/wire/password_utils.h"

namespace passport {

REGISTER_COMPONENT(PasswordField);

void PasswordField::Describe(engine::TypeInfo<PasswordField>& type) {
    type.Base<FormField>();
    type.Field("seeableButton", &PasswordField::seeableButton);
    type.Operation("ToggleSeeable", &PasswordField::ToggleSeeable);
}

std::string PasswordField::Encrypted() const {
    return RsaUtils::RSAEncrypt(VTConfig::Instance().publickey, base::Trim(GetText()));
}

void PasswordField::ToggleSeeable() {
    const bool passwordSeeable = IsPassword;
    IsPassword = !passwordSeeable;
    seeableButton->SetSprite(engine::The<engine::Resources>().Load<engine::Sprite>(
        passwordSeeable ? "Sprites/vt_seeable" : "Sprites/vt_unseeable"));
    Focus();
}

void PasswordField::FollowText() {
    FormField::FollowText();
    seeableButton->GetNode().SetActive(!IsEmpty());
}

}  // namespace passport
