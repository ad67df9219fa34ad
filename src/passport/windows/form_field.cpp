/*
 * Keeps an input field's clear button, background colour and error text in step with its content.
 * Edits reach FollowText through OnChanged and lift a rejection, so a field must be rejected after
 * its text is set, not before.
 */
#include "passport/windows/form_field.h"

#include "engine/scene/type_info.h"
#include "passport/windows/color_utils.h"
#include "passport/windows/error_text.h"

namespace passport {

REGISTER_COMPONENT(FormField);

void FormField::Describe(engine::TypeInfo<FormField>& type) {
    type.Base<InputField>();
    type.Field("ClearButton", &FormField::ClearButton);
    type.Field("ErrorText", &FormField::ErrorText);
    type.Operation("Clear", &FormField::Clear);
}

void FormField::Clear() {
    SetText("");
    FollowText();  // an empty entry may have been rejected too, and clearing that is no edit
}

void FormField::Reject(std::string reason) {
    SetRejected(true);
    // Only for a field that has an ErrorText. One without it is marked through SetRejected alone.
    ShowError(*ErrorText, std::move(reason));
}

void FormField::SetRejected(bool isRejected) {
    Target->SetColor(isRejected ? ColorUtils::InputErrorColor : ColorUtils::InputNormalColor);
}

void FormField::OnLoad() {
    InputField::OnLoad();
    OnChanged.Add(this, [this] { FollowText(); });
    // Run once by hand, so that the clear button fits the initial text before any edit.
    FollowText();
}

void FormField::FollowText() {
    SetRejected(false);
    if (ClearButton) {
        ClearButton->SetActive(!IsEmpty());
    }
    if (ErrorText) {
        HideError(*ErrorText);
    }
}

}  // namespace passport
