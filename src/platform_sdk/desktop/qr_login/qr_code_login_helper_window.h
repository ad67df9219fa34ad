#pragma once

#include "platform_sdk/common/base_view.h"

namespace platform_sdk {

/// The window "QrCodeLoginHelper": how to scan. A build may bring a picture of its own, as
/// "StreamingAssets/zr_scanguide.png".
class QrCodeLoginHelperWindow : public BaseView {
public:
    static void Describe(engine::TypeInfo<QrCodeLoginHelperWindow>& type);

    void OnInit() override;
    void OnShow(const UserData&) override {}
    void OnClose() override {}

protected:
    virtual void LogPicture(const std::string& line) const;
};

}  // namespace platform_sdk
