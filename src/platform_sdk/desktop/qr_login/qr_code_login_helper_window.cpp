#include "platform_sdk/desktop/qr_login/qr_code_login_helper_window.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

REGISTER_COMPONENT(QrCodeLoginHelperWindow);

void QrCodeLoginHelperWindow::Describe(engine::TypeInfo<QrCodeLoginHelperWindow>& type) {
    type.Base<BaseView>();
}

void QrCodeLoginHelperWindow::OnInit() {
    OnClick("BackGround/BackButton", [this] { CloseUI(); });

    const auto file = engine::The<engine::Resources>().Find("StreamingAssets/zr_scanguide", ".png");
    if (!file) {
        return;
    }
    LogPicture("fileUrl = " + file->path.string());
    // A damaged picture leaves the template's own, and the window opens all the same.
    engine::Guarded(this, [&] {
        const auto picture = std::make_shared<engine::Texture>(engine::Bitmap::Load(file->path));
        Part<engine::Image>("BackGround/CoverImage")->SetSprite(engine::Sprite::Of(picture));
    });
}

void QrCodeLoginHelperWindow::LogPicture(const std::string& line) const {
    ZRLog::Error(line);
}

}  // namespace platform_sdk
