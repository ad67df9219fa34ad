#include "base/guid.h"

#include "base/crypto.h"
#include "base/encoding.h"

namespace base {
namespace {

constexpr size_t guidSize = 16;

/// Draws for many GUIDs at once, since each draw costs a system call and every analytics event
/// needs a GUID on its caller's thread.
std::string NextRandomBytes() {
    thread_local std::string pool;
    if (pool.empty()) {
        pool = RandomBytes(2048 * guidSize);
    }
    std::string bytes = pool.substr(pool.size() - guidSize);
    pool.resize(pool.size() - guidSize);
    return bytes;
}

}  // namespace

std::string NewGuid() {
    const std::string digits = NewCompactGuid();
    std::string guid = "........-....-....-....-............";
    auto digit = digits.begin();
    for (char& place : guid) {
        if (place == '.') {
            place = *digit++;
        }
    }
    return guid;
}

std::string NewCompactGuid() {
    std::string bytes = NextRandomBytes();
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // the version
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // the variant
    return ToHex(bytes);
}

}  // namespace base
