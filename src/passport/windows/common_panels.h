#pragma once

// The passport's own instances of the panels that it shares with the platform SDK.

#include "platform_sdk/common/fade_image.h"
#include "platform_sdk/common/spinner_view.h"
#include "platform_sdk/common/toast_view.h"

namespace passport {

/// The window "Tip".
class TipPanel final : public platform_sdk::ToastView {
public:
    static void Describe(engine::TypeInfo<TipPanel>& type);
};

/// The window "WaitForNet", or a part of another window. Data calls it VTLoadingWindow.
class LoadingWindow final : public platform_sdk::SpinnerView {
public:
    static void Describe(engine::TypeInfo<LoadingWindow>& type);

    // For one that is a part of another window, and so unknown to the manager.
    void ShowInPlace();
    void HideInPlace();

private:
    void GiveUp(std::string message) override;
};

/// An image with a gradient of opacity.
class VTFadeImage final : public platform_sdk::FadeImage {
public:
    static void Describe(engine::TypeInfo<VTFadeImage>& type);
};

}  // namespace passport
