// The shared library "simple_uuid": an id for this machine that outlasts the game's data folder.
// It stands alone, linking nothing of the game, so that any library with its one entry can take
// its place.

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string MachineName() {
    std::string name;
    std::getline(std::ifstream("/etc/machine-id"), name);
    if (std::array<char, 256> host{};
        name.empty() && gethostname(host.data(), host.size() - 1) == 0) {
        name = host.data();
    }
    return name;
}

}  // namespace

/// Fills the 37 bytes of `buffer` with a UUID and a zero byte. Gives 1, or 0 when it cannot.
extern "C" std::int32_t getSimpleUUid(char* buffer) {
    // The machine id is confidential, so only a digest of it leaves.
    constexpr std::string_view purpose = "simple_uuid";
    const std::string machine = MachineName();
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    if (!buffer || machine.empty() ||
        !HMAC(EVP_sha256(), machine.data(), static_cast<int>(machine.size()),
              reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), bytes.data(),
              nullptr)) {
        return 0;
    }
    bytes[6] = (bytes[6] & 0x0f) | 0x80;  // version 8: of the maker's own design
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant

    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            *buffer++ = '-';
        }
        buffer += std::snprintf(buffer, 3, "%02x", bytes[i]);
    }
    return 1;
}
