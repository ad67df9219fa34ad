#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// The deployment file cannot be used. The message is one line and quotes no value.
class DeploymentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The addresses and secrets of one installation of the maker's services.
struct Deployment {
    std::string authUrl;
    std::string rechargeUrl;
    std::string qrCodeUrl;
    std::string activityUrl;
    std::string monitorUrl;
    std::string dataUrl;
    std::string passportUrl;
    std::string passportChargeUrl;
    std::string policySiteUrl;
    std::string gameSiteUrl;
    std::string portalUrl;
    std::string supportToolboxUrl;
    std::string supportDonateUrl;

    std::string appKey;
    std::string passportAppKey;
    std::string iosPassportAppKey;
    std::string traceKey;
    std::string traceIv;
    std::string analyticsSalt;

    bool operator==(const Deployment&) const = default;
};

/// The JSON file that holds everything belonging to a deployment rather than to the program.
struct DeploymentFile {
    Deployment production;
    /// `production`, with the overrides of the file's optional "sandbox" object.
    Deployment sandbox;

    /// The file that EMBERLINE_DEPLOYMENT names, or nothing without that variable.
    static std::optional<DeploymentFile> FromEnvironment();
    // All three throw DeploymentError for a malformed file, or a missing or unusable key.
    static DeploymentFile Load(const std::filesystem::path& path);
    static DeploymentFile Parse(std::string_view text);

    std::string ToJson() const;
};

}  // namespace base
