#include "platform_sdk/common/stepped_request.h"

#include "base/http_client.h"
#include "engine/core/services.h"

namespace platform_sdk {

engine::Routine SteppedRequest(base::HttpRequest request,
                               std::function<void(const base::HttpResponse&)> onDone) {
    const base::HttpTransfer transfer = engine::The<base::HttpClient>().Start(std::move(request));
    co_await engine::Done(transfer);
    onDone(transfer.Response());
}

}  // namespace platform_sdk
