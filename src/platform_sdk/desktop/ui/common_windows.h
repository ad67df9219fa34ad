#pragma once

// The platform SDK's own kinds of what it shares with the passport.

#include "platform_sdk/common/fade_image.h"
#include "platform_sdk/common/spinner_view.h"
#include "platform_sdk/common/toast_view.h"

namespace platform_sdk {

/// The window "Toast".
class ToastPanel final : public ToastView {
public:
    static void Describe(engine::TypeInfo<ToastPanel>& type);
    void ShowTip(const std::string& tipText) override;

private:
    void ReportMissingPart(const std::string& message) const override;
};

/// The window "WaitForNet".
class WaitForNetWindow : public SpinnerView {
public:
    static void Describe(engine::TypeInfo<WaitForNetWindow>& type);

private:
    void ReportMissingPart(const std::string& message) const override;
};

/// A spinner for waits other than the network's.
class LoadingWindow final : public WaitForNetWindow {
public:
    static void Describe(engine::TypeInfo<LoadingWindow>& type);
};

/// The gradient image, by the name that the SDK's templates know.
class ZRFadeImage final : public FadeImage {
public:
    static void Describe(engine::TypeInfo<ZRFadeImage>& type);
};

}  // namespace platform_sdk
