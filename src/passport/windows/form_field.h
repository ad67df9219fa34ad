#pragma once

#include "engine/ui/input_field.h"

namespace passport {

/// An input field with a clear button that shows while there is text, and a background that marks
/// an entry as rejected until it is edited.
class FormField : public engine::InputField {
public:
    static void Describe(engine::TypeInfo<FormField>& type);

    bool IsEmpty() const { return GetText().empty(); }
    void Clear();
    void SetRejected(bool isRejected);
    /// Marks the entry, and gives the reason in the ErrorText.
    void Reject(std::string reason);

    void OnLoad() override;

    engine::Ref<engine::Node> ClearButton;
    /// Optional. An edit hides it.
    engine::Ref<engine::Text> ErrorText;

protected:
    virtual void FollowText();
};

}  // namespace passport
