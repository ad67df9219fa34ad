/*
 * Sends a window's order to the server on a worker and passes the answer to one of three methods
 * of the view: success, sandbox or failure. The number of the latest call decides which answer
 * still counts, so a new call or Abandon makes the earlier ones stale.
 */
#include "passport/windows/pay/pay_controller.h"

#include "passport/vt_log.h"
#include "passport/vt_reporter.h"
#include "passport/wire/http_client.h"
#include "passport/wire/http_until.h"
#include "platform_sdk/common/redaction.h"

namespace passport {

void PayController::SetOrder(OrderBean value) {
    order = std::move(value);
    // Reads the stored order, since value has been moved from.
    view->RefreshPayUI(order);
}

void PayController::CreateQrCodeCall(const OrderBean& orderBean,
                                     const std::string& confirmPayType) {
    constexpr auto endpoint = BaseRequestUrl::URL_CREATE_QR_CODE;
    view->ShowLoading();
    const std::string params =
        HttpUntil::Instance().GetCreateQrCodeParamstring(orderBean, confirmPayType);
    VTLog::Log("CreateQrCodeCall url = " + RequestUrl(endpoint));

    // The number is raised as the lambda is made. If call 1 is on its way and call 2 starts,
    // latestCall is 2 and the first answer is dropped. The view is tested first because the
    // controller is a member of it: without the view, latestCall may not be read.
    const auto onAnswer = [this, owner = view, call = ++latestCall](const std::string& answer) {
        if (owner && call == latestCall) {
            CreateQrCodeCallbackProcess(answer);
        }
    };
    HttpClient::GetOnWorker(RequestUrl(endpoint, params), onAnswer);
}

void PayController::CreateQrCodeCallbackProcess(const std::string& answer) const {
    VTLog::Log("CreateQrCodeCallbackProcess resultJson = " + platform_sdk::Redacted(answer));
    view->HideLoading();
    try {
        // The view's own handling runs inside the try too, so a picture that ShowPicture cannot
        // decode ends in the catch just as unreadable JSON does.
        const auto response = base::ParseRecord<CreateQrCodeOrderResponse>(answer);
        if (response.IsSuccess()) {
            view->CreateQrOrderSuccess(response);
        } else if (response.code == ErrorCode::SANDBOX_ORDER) {
            view->ConfirmSandboxOrder();
        } else {
            view->CreateQrOrderFail(response);
        }
    } catch (const std::exception& error) {
        VTLog::LogError(std::string("The pay code cannot be read: ") + error.what());
        VTReporter::Instance().ReportVtPayMessage("vtPayResult", VTReporter::RESULT_FAILURE);
    }
}

}  // namespace passport
