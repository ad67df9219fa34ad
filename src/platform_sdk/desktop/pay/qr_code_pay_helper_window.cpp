#include "engine/scene/type_info.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_helper_window.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

/// The window "QrCodePayHelper": how to scan a pay code.
class QrCodePayHelperWindow final : public QrCodeLoginHelperWindow {
public:
    static void Describe(engine::TypeInfo<QrCodePayHelperWindow>& type) { type.Base<BaseView>(); }

private:
    void LogPicture(const std::string& line) const override { ZRLog::Info(line); }
};

REGISTER_COMPONENT(QrCodePayHelperWindow);

}  // namespace platform_sdk
