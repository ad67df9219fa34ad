#pragma once

#include <cstdint>

// The format's enumerations, under the names of its sections 2.1.2.1 to 2.1.2.3. Codes that the
// game's records never need are left out, and the reader refuses them.

namespace shell::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

/// The BinaryArrayTypeEnumeration's code for one dimension that starts at index 0.
inline constexpr std::uint8_t SingleArray = 0;

}  // namespace shell::nrbf
