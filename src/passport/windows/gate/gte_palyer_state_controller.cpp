/*
 * Requests the player's state and copies play time and certification into the current account. The
 * answer passes through the spinner's handler to OnAnswer, which drops it if the account has
 * changed, and then to UpdateAccount. The view is told of success or failure last, after the
 * account is updated or the reason is shown.
 */
#include "passport/windows/gate/gte_palyer_state_controller.h"

#include "passport/vantorel_account_data.h"
#include "passport/vt_log.h"
#include "passport/windows/gate/gate_responses.h"
#include "passport/windows/vt_win_manager.h"

namespace passport {
namespace {

/// Gives the reason when the account could not be updated.
std::optional<std::string> UpdateAccount(const std::string& answer) {
    try {
        const auto response = ReadResponse<GetPlayerStateResponse>(answer);
        if (!response.IsSuccess()) {
            return response.msg;
        }
        VantorelAccountData& account = VantorelAccountData::Instance();
        // LeftSeconds may throw. It is evaluated before the first assignment, so a bad number
        // leaves the account as it was.
        account.leftSeconds = response.LeftSeconds();
        account.certification = response.certification;
        return std::nullopt;
    } catch (const base::JsonError& error) {
        VTLog::LogError(error.what());
        return HttpClient::ServerErrorText;
    }
}

void OnAnswer(const std::string& passportId, IGetPlayerStateView& view, const std::string& answer) {
    // Once the spinner has timed out, the player may give this login up or begin another.
    if (VantorelAccountData::Instance().passportId != passportId) {
        return;
    }
    // Tests whether there is a reason, not whether it has text: a refusal with an empty message
    // still counts as a failure.
    if (const auto refusal = UpdateAccount(answer)) {
        VTWinManager::Instance().ShowMessage(*refusal);
        view.GetPlayerStateFail();
    } else {
        view.GetPlayerStateSuccess();
    }
}

}  // namespace

void GtePalyerStateController::GtePalyerState(const std::string& passportId) const {
    const std::string url = RequestUrl(BaseRequestUrl::URL_GET_PLAYER_STATE,
                                       HttpUntil::Instance().GetPlaterStateParamstring());
    // The id is bound now, so that OnAnswer can compare the account that asked with the one
    // current when the answer comes.
    VTWinManager::Instance().Start(
        HttpClient::GetUrl(url, BehindSpinner(std::bind_front(OnAnswer, passportId))));
}

}  // namespace passport
