#pragma once

#include "passport/windows/form_field.h"

namespace engine {
class Image;
}

namespace passport {

/// A field that shows dots, and has a button to reveal its text while there is any.
class PasswordField final : public FormField {
public:
    static void Describe(engine::TypeInfo<PasswordField>& type);

    /// As the service takes it. Throws base::CryptoError when that has delivered no usable key.
    std::string Encrypted() const;
    void ToggleSeeable();

    engine::Ref<engine::Image> seeableButton;

private:
    void FollowText() override;
};

}  // namespace passport
