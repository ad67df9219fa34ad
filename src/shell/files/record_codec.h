#pragma once

#include <string>
#include <string_view>

#include "shell/files/anti_addiction_records.h"
#include "shell/files/device_relate_info.h"
#include "shell/files/save_file.h"

// The bytes of the three stored files. `Record` is SaveFile, DeviceRelateInfo or
// AntiAddictionRecords.

namespace shell {

/// Throws nrbf::FormatError unless the bytes hold such a record with values the game can run on.
template <typename Record>
Record DecodeRecord(std::string_view bytes);

/// Throws nrbf::FormatError rather than produce bytes that DecodeRecord would refuse.
template <typename Record>
std::string EncodeRecord(const Record& record);

}  // namespace shell
