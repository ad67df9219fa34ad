#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "passport/windows/base_view.h"
#include "passport/windows/pay/pay_code_area.h"
#include "platform_sdk/common/scan_status.h"

namespace passport {

/// The pay code for the maker's mobile app: fetches it from an address of the host's, and then
/// asks once a second what has become of it. It must be a member of its window.
class MobilePayCode {
public:
    MobilePayCode(BaseView& window, const PayCodeArea& area) : window(window), area(area) {}

    void Request();
    /// Ends the polls, and drops the answers that are on their way.
    void Stop();

private:
    using Step = void (MobilePayCode::*)(const std::string& text);

    /// A handler that takes `step`, unless Stop has come in between.
    std::function<void(const std::string&)> UnlessStopped(Step step);

    void TakeCode(const std::string& answer);
    void ShouldShowQrCodePayImage(const std::string& content);

    engine::Routine FetchQrCodePayStatusTimer();
    void FetchQrCodePayStatus();
    void TakeStatus(const std::string& answer);
    void TakeStatusFailure(const std::string& text);
    void ShouldShowQrCodePayStatus(const std::string& data);

    BaseView& window;
    const PayCodeArea& area;
    std::optional<std::string> currentQrCode;
    std::string m_CurrentStatus = platform_sdk::ScanStatus::Waiting;
    bool isFetchingQrCode = false;
    engine::RoutineHandle polling;
    int stops = 0;
};

}  // namespace passport
