/*
 * Runs requests side by side on libcurl's multi interface, with one Exchange and one easy handle
 * for each. Add creates an Exchange, which sets its options and joins the multi handle; Advance
 * moves the data, matches each finished handle to its Exchange, takes the response and destroys
 * the Exchange. An Exchange uses the multi handle until its destructor has run, so the multi
 * handle must go last.
 */
#include "base/http_pool.h"

#include <curl/curl.h>

#include <algorithm>
#include <new>

#include "base/url.h"

namespace base {
namespace {

constexpr long maxRedirects = 8;
constexpr int longestWaitMs = 60'000;  // libcurl shortens it to its own next time-out

CURLM* NewMulti() {
    // The static makes the global start-up run once for all pools, even when threads race to it.
    // Its result is kept, so after a failure later pools throw as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) {
        throw std::runtime_error("libcurl could not be started");
    }
    return multi;
}

bool IsLoopback(std::string_view url) {
    const auto host = WebUrlHost(url);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

/// One request and the answer that is being gathered for it.
class HttpPool::Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request) : multi(multi), request(std::move(request)) {
        if (!easy) {
            throw std::bad_alloc();
        }
        SetAddress();
        SetContent();
        SetLimits();
        // Comes last, since the next Advance may start the transfer with whatever options are set.
        curl_multi_add_handle(multi, easy);
    }

    ~Exchange() {
        // The handle leaves the multi handle before it is cleaned up. The header list is freed
        // after that, because libcurl uses it without copying.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // libcurl holds pointers to this object and to the request's body, so it must stay at one
    // address.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool Owns(const CURL* handle) const { return handle == easy; }

    HttpResponse Finish(CURLcode result) {
        // Only Receive can fail a write, and it does so at once when the body is not wanted.
        if (result == CURLE_WRITE_ERROR && !request.readsAnswer) {
            result = CURLE_OK;
        }
        if (result == CURLE_WRITE_ERROR) {
            return {.error = "The answer is too large"};
        }
        if (result != CURLE_OK) {
            return {.error = curl_easy_strerror(result)};
        }
        // Reading a file yields no HTTP status, so success counts as 200.
        long status = 200;
        if (request.method != HttpRequest::Method::ReadFile) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        }
        // A status such as 404 also arrives here, as libcurl counts it as a completed transfer;
        // `error` then stays empty.
        return {.status = static_cast<int>(status), .body = std::move(answer)};
    }

private:
    void SetAddress() {
        const bool local = request.method == HttpRequest::Method::ReadFile;
        // Without an address the transfer fails at once; given a bad one, libcurl would guess.
        if (local || WebUrlHost(request.url)) {
            curl_easy_setopt(easy, CURLOPT_URL, EscapeUrl(request.url).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, local ? "file" : "http,https");
        if (IsLoopback(request.url)) {
            // An empty proxy overrides the environment's proxy settings, so a server on this
            // machine is reached directly.
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
    }

    void SetContent() {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        if (request.method == HttpRequest::Method::Post) {
            // Sends the body at once, without asking for a "100 Continue" first.
            headers = curl_slist_append(headers, "Expect:");
            // With the size given, the body may contain zero bytes. libcurl does not copy it but
            // reads it from `request`, which lives as long as the handle.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        } else {
            // A redirected POST would turn into a GET, whose success would hide the lost body.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(request.url));
        }
        // Set after the last append, since the first one changes the list's head from null.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    void SetLimits() {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        // Keeps libcurl from using signals for time-outs, which would disturb a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request waits for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    static size_t Receive(char* data, size_t, size_t size, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // Called once for each piece of the body, so the total is what counts: with a limit of 10
        // and 8 bytes held, 2 more fit and 3 fail the transfer.
        if (!self.request.readsAnswer || self.answer.size() + size > self.request.maxAnswerBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        self.answer.append(data, size);
        return size;
    }

    CURLM* multi;
    HttpRequest request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string answer;
};

HttpPool::HttpPool() : multi(NewMulti()) {}

HttpPool::~HttpPool() {
    // Each Exchange still takes its handle out of `multi`, so they go first.
    exchanges.clear();
    curl_multi_cleanup(multi);
}

void HttpPool::Add(Id id, HttpRequest request) {
    // An Exchange already held under this id is destroyed, which abandons its request.
    exchanges[id] = std::make_unique<Exchange>(multi, std::move(request));
}

void HttpPool::Remove(Id id) {
    exchanges.erase(id);
}

std::vector<HttpPool::Finished> HttpPool::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);

    std::vector<Finished> finished;
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const auto ended = std::ranges::find_if(
            exchanges, [&](const auto& entry) { return entry.second->Owns(message->easy_handle); });
        finished.push_back({ended->first, ended->second->Finish(message->data.result)});
        // Removing the handle invalidates the message, so its result is read before this.
        exchanges.erase(ended);
    }
    if (finished.empty()) {
        // Waits only when there is nothing to hand over. The list is still empty afterwards, and
        // the caller has to call again to move the data that came in.
        curl_multi_poll(multi, nullptr, 0, longestWaitMs, nullptr);
    }
    return finished;
}

void HttpPool::Wake() {
    // A wake-up that comes before the poll is not lost: the next poll returns at once.
    curl_multi_wakeup(multi);
}

}  // namespace base
