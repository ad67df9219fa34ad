#pragma once

#include <gmock/gmock.h>

#include "base/http.h"
#include "local_service/local_service.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace local_service {

using base::Json;
using namespace std::chrono_literals;

/// A service with known keys, and a bare client of it.
class ServiceFixture : public testing::Test {
protected:
    ServiceFixture();

    void Restart();

    base::HttpResponse Fetch(std::string_view target) const;
    base::HttpResponse Post(std::string_view target, std::string body,
                            std::string contentType = "application/json") const;

    // Signed requests, and their answers.
    Json Platform(std::string_view path, Params params = {}) const;
    /// The method's name is the path's last part, unless it is given.
    Json Passport(std::string_view name, Params params = {}, std::string_view method = "") const;
    /// Adds the platform's signature.
    Params Signed(Params params) const;
    /// The same as a JSON object.
    std::string SignedJson(Params params) const;
    std::string Encrypted(std::string_view password) const;

    support::LogCapture log;
    support::TempFolder folder;
    base::ManualClock clock;
    std::optional<LocalService> service;
};

/// The "code" of an answer, whether it is written as a number or as a text.
int Code(const Json& answer);

}  // namespace local_service
