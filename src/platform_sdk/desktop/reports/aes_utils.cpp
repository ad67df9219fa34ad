#include "platform_sdk/desktop/reports/aes_utils.h"

#include "base/crypto.h"
#include "base/deployment.h"
#include "base/encoding.h"
#include "engine/core/services.h"

namespace platform_sdk {

OptionalText AesUtils::AesEncryptor_Base64(std::string_view text, std::string_view key) {
    const std::string& iv = engine::The<base::DeploymentFile>().production.traceIv;
    try {
        return base::ToBase64(base::AesCbcEncrypt(key.substr(0, base::aesBlockSize), iv, text));
    } catch (const base::CryptoError&) {
        return std::nullopt;
    }
}

}  // namespace platform_sdk
