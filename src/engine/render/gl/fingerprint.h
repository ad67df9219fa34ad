#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine::gl {

/// Mixes all that decides how something is drawn into one number. Two frames' pieces are taken to
/// paint the same where their numbers agree, so whatever can differ must go in.
class Fingerprint {
public:
    template <typename T>
    requires std::is_trivially_copyable_v<T> Fingerprint& Add(const T& value) {
        return AddBytes(&value, sizeof value);
    }

    template <typename T>
    requires std::is_trivially_copyable_v<T> Fingerprint& Add(std::span<const T> values) {
        return AddBytes(values.data(), values.size_bytes());
    }

    Fingerprint& AddBytes(const void* bytes, std::size_t size) {
        const std::string_view view(static_cast<const char*>(bytes), size);
        value ^=
            std::hash<std::string_view>{}(view) + 0x9e3779b97f4a7c15 + (value << 12) + (value >> 4);
        return *this;
    }

    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0;
};

}  // namespace engine::gl
