/*
 * A JSON string goes out as its own text; another value is written as JSON and logged first, and
 * null sends nothing.
 */
#include "analytics/wire/adaptor_http_message_sender.h"

#include "analytics/log.h"
#include "analytics/wire/json_util.h"

namespace analytics {

void AdaptorHttpMessageSender::Send(base::Json msg) {
    if (msg.IsString()) {
        httpSender.Send(url, msg.AsString());
    } else if (const Text text = JsonUtil::ToJson(msg)) {
        Log::Debug(*text);
        httpSender.Send(url, *text);
    }
}

}  // namespace analytics
