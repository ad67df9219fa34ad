#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/http.h"

namespace base {

/// Requests that run side by side on one thread: the one place where libcurl moves data.
/// SendBlocking and HttpClient are built on it. Only Wake may be called from another thread.
class HttpPool {
public:
    using Id = std::uint64_t;

    struct Finished {
        Id id;
        HttpResponse response;
    };

    HttpPool();
    ~HttpPool();
    HttpPool(const HttpPool&) = delete;
    HttpPool& operator=(const HttpPool&) = delete;

    void Add(Id id, HttpRequest request);
    /// Abandons a request. An id that has finished already is ignored.
    void Remove(Id id);

    /// Moves data and gives the requests that ended. When none did, waits for traffic or Wake.
    std::vector<Finished> Advance();
    void Wake();

private:
    class Exchange;

    void* multi;
    std::map<Id, std::unique_ptr<Exchange>> exchanges;
};

}  // namespace base
