#include "base/guid.h"

#include "base/crypto.h"
#include "base/encoding.h"

namespace base {

std::string NewGuid() {
    std::string guid = NewCompactGuid();
    for (const size_t position : {8, 13, 18, 23}) {
        guid.insert(position, 1, '-');
    }
    return guid;
}

std::string NewCompactGuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // the version
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // the variant
    return ToHex(bytes);
}

}  // namespace base
