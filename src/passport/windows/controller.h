#pragma once

#include "engine/core/ref.h"
#include "passport/windows/i_base_view.h"
#include "passport/wire/http_client.h"
#include "passport/wire/http_until.h"

namespace passport {

/// Base of what sends a window's requests, and calls one operation of its View for each outcome.
template <typename View>
class Controller {
public:
    explicit Controller(engine::Ref<View> view) : view(view) {}

protected:
    using Handler = std::function<void(View& view, const std::string& answer)>;

    /// Sends a request behind the spinner. When no answer comes, the spinner times out by itself.
    /// What `onAnswer` throws is logged, and the window stays as it was.
    void Ask(BaseRequestUrl::Endpoint endpoint, const std::string& params, Handler onAnswer) const {
        HttpClient::GetOnWorker(RequestUrl(endpoint, params), BehindSpinner(std::move(onAnswer)));
    }

    /// Shows the spinner now, and gives a handler that hides it and goes on to `onAnswer`.
    AnswerHandler BehindSpinner(Handler onAnswer) const {
        view->ShowLoading();
        return [view = view, onAnswer = std::move(onAnswer)](const std::string& answer) {
            view->HideLoading();
            onAnswer(*view, answer);
        };
    }

    engine::Ref<View> view;
};

}  // namespace passport
