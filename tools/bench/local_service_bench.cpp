// What the local service adds to the start and the end of the program, and of every test.

#include "base/http.h"
#include "bench/bench.h"
#include "local_service/local_service.h"
#include "support/temp_folder.h"

namespace {

using local_service::LocalService;

void ReportMedian(std::string_view what, const std::function<void()>& work, double budget) {
    bench::Report(what, bench::Percentile(bench::TimeEach(50, work), 50), "ms", budget);
}

const bench::Group group("local-service", [] {
    const base::SystemClock clock;
    const support::TempFolder folder;
    int run = 0;
    ReportMedian(
        "start and stop, first run",
        [&] { LocalService(folder.Path() / std::to_string(++run), clock); }, 10);
    ReportMedian(
        "start and stop, later runs", [&] { LocalService(folder.Path(), clock); }, 5);

    const LocalService service(folder.Path(), clock);
    ReportMedian(
        "a request", [&] { base::SendBlocking(base::HttpRequest::Get(service.Url("/isAlive"))); },
        5);
});

}  // namespace
