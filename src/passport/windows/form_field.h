#pragma once

#include "engine/ui/input_field.h"

namespace passport {

/// An input field with a clear button that shows while there is text, and a background that marks
/// an entry as rejected until it is edited.
class FormField final : public engine::InputField {
public:
    static void Describe(engine::TypeInfo<FormField>& type);

    bool IsEmpty() const { return GetText().empty(); }
    void Clear() { SetText(""); }
    void SetRejected(bool isRejected);

    void OnLoad() override;

    engine::Ref<engine::Node> ClearButton;

private:
    void FollowText();
};

}  // namespace passport
