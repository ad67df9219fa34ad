#pragma once

#include "platform_sdk/common/base_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform_sdk {

/// The window "Tips": a message that stays until it is confirmed. Confirming only hides it, and
/// the manager still counts it as open.
class TipsWindow final : public BaseView {
public:
    static void Describe(engine::TypeInfo<TipsWindow>& type);

    void OnInit() override;
    void OnShow(const UserData& data) override;
    void OnClose() override;

private:
    engine::Ref<engine::Text> tips;
    // Their texts are the template's; they are found so that a template without them is told of.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> m_ConfirmButton;
    engine::Ref<engine::Text> m_ConfirmButtonText;
};

}  // namespace platform_sdk
