#pragma once

#include "passport/windows/base_view.h"
#include "passport/windows/gate/gte_palyer_state_controller.h"

namespace passport {

/// The window "FaceDetectTips": opens the face check, whose address is its data, in the browser,
/// and asks the service how it went when the player comes back.
class FaceDetectTipsWindow final : public BaseView, public IGetPlayerStateView {
public:
    static void Describe(engine::TypeInfo<FaceDetectTipsWindow>& type);

    void OnShow(const UserData& data) override;

    void GetPlayerStateSuccess() override;
    void GetPlayerStateFail() override;

private:
    void BindControls() override;

    GtePalyerStateController controller{this};
};

}  // namespace passport
