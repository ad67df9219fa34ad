#include "passport/windows/form_field.h"

#include "engine/scene/type_info.h"
#include "passport/windows/color_utils.h"

namespace passport {

REGISTER_COMPONENT(FormField);

void FormField::Describe(engine::TypeInfo<FormField>& type) {
    type.Base<InputField>();
    type.Field("ClearButton", &FormField::ClearButton);
    type.Operation("Clear", &FormField::Clear);
}

void FormField::SetRejected(bool isRejected) {
    Target->SetColor(isRejected ? ColorUtils::InputErrorColor : ColorUtils::InputNormalColor);
}

void FormField::OnLoad() {
    InputField::OnLoad();
    OnChanged.Add(this, [this] { FollowText(); });
    FollowText();
}

void FormField::FollowText() {
    SetRejected(false);
    if (ClearButton) {
        ClearButton->SetActive(!IsEmpty());
    }
}

}  // namespace passport
