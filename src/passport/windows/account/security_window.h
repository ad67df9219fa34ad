#pragma once

#include "passport/windows/titled_view.h"

namespace passport {

struct VantorelAccountData;

/// The window "Security": the current account's phone and real-name state, and the ways to add
/// them.
class SecurityWindow final : public TitledView {
public:
    static void Describe(engine::TypeInfo<SecurityWindow>& type);

    void OnShow(const UserData& data) override;

private:
    void BindControls() override;
    /// Gives the button's node.
    engine::Ref<engine::Node> BindButton(std::string_view path, std::function<void()> action);
    void ShowPhone(const VantorelAccountData& account);
    void ShowRealName(const VantorelAccountData& account);

    engine::Ref<engine::Text> accountText;
    engine::Ref<engine::Text> phoneText;
    engine::Ref<engine::Text> realNameText;
    engine::Ref<engine::Node> bindButton;
    engine::Ref<engine::Node> verifyButton;
    engine::Ref<engine::Node> cancelAccountButton;
};

}  // namespace passport
