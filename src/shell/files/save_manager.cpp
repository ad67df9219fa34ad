/*
 * Connects three guarded files with the record codec. Every load goes through LoadOrCreate, which
 * decodes the file or falls back to a starting record; every save encodes the record before the
 * file is touched. The save and play-time files belong to the current user and are replaced on a
 * switch, while the device file stays the same for the manager's lifetime.
 */
#include "shell/files/save_manager.h"

#include <utility>

#include "base/log.h"
#include "shell/files/record_codec.h"
#include "shell/files/user_folder.h"

namespace shell {
namespace {

// `record` comes in as the fallback and is overwritten only once DecodeRecord has returned, so
// bytes that fail to decode leave it whole.
template <typename Record>
Record LoadOrCreate(base::GuardedFile& file, Record record, std::string_view createdLine,
                    auto write) {
    const auto outcome =
        file.Load([&](std::string_view bytes) { record = DecodeRecord<Record>(bytes); });
    // After any other outcome nothing is written here, so a fallback used in place of an
    // unreadable file reaches the disk only with the next save.
    if (outcome == base::GuardedFile::Outcome::Absent) {
        try {
            write(record);
            base::LogInfo("{}", createdLine);
        } catch (const base::FileError& error) {
            // A full disk is no reason to keep the player from playing.
            base::LogError("{}", error.what());
        }
    }
    return record;
}

// Logs the error and rethrows the same exception, so the caller still learns that nothing was
// saved.
void LoggingFailure(auto write) {
    try {
        write();
    } catch (const std::exception& error) {
        base::LogError("{}", error.what());
        throw;
    }
}

}  // namespace

// Nobody else on the machine has any business with a player's progress or choices.
constexpr auto Access = base::FileAccess::OwnerOnly;

// The device file's path has no separator after the folder's name, so the file lies beside that
// folder. It looks like a slip, but players' files are there.
SaveManager::SaveManager(std::filesystem::path dataFolder, base::FileCalls& calls)
    : dataFolder(std::move(dataFolder)),
      calls(&calls),
      device(DEVICE_SAVEFOLDER().concat("device-relate.dat"), Access, calls) {
    // Until this call both user files have an empty path, so it has to come before any load or
    // save.
    RefreshSavePath(SaveFolderOf(AnonymousUser));
}

std::filesystem::path SaveManager::SaveFolderOf(std::string_view userId) const {
    return dataFolder / UserFolderName(userId) / "save";
}

// Only the targets change; nothing is read. Records loaded earlier still belong to the previous
// user and must be loaded again, or a later save would put them into the new user's files.
void SaveManager::RefreshSavePath(const std::filesystem::path& targetPath) {
    save = base::GuardedFile(targetPath / "save.dat", Access, *calls);
    playTime = base::GuardedFile(targetPath / "anti-addiction.dat", Access, *calls);
}

SaveFile SaveManager::Load() {
    return LoadOrCreate(save, Create(), "未找到存档文件，已创建空存档",
                        [this](const auto& record) { save.Save(EncodeRecord(record)); });
}

void SaveManager::Save(const SaveFile& saveFile) {
    base::LogInfo("save");
    save.Save(EncodeRecord(saveFile));
}

AntiAddictionRecords SaveManager::LoadAntiAddictionInfo() {
    base::LogInfo("####Anti addiction record path {}####", AntiAddictionPath().string());
    return LoadOrCreate(playTime, AntiAddictionRecords(), "未找到防沉迷存档，已新的防沉迷存档",
                        [this](const auto& record) { playTime.Save(EncodeRecord(record)); });
}

void SaveManager::SaveAntiAddictionInfo(const AntiAddictionRecords& records) {
    LoggingFailure([&] { playTime.Save(EncodeRecord(records)); });
}

DeviceRelateInfo SaveManager::LoadDeviceRelateInfo(const DeviceRelateInfo& newRecord) {
    base::LogInfo("####Device relate info path {}####", DEVICE_SAVEPATH().string());
    return LoadOrCreate(device, newRecord, "未找到设备相关存档，已创建新的设备存档",
                        [this](const auto& record) { WriteDeviceFile(record); });
}

void SaveManager::SaveDeviceRelateInfo(const DeviceRelateInfo& deviceRelateInfo) {
    base::LogInfo("save");
    LoggingFailure([&] { WriteDeviceFile(deviceRelateInfo); });
}

// The file's full name is "device-relatedevice-relate.dat", directly in the data folder and not in
// the folder created here.
void SaveManager::WriteDeviceFile(const DeviceRelateInfo& deviceRelateInfo) {
    base::CreateFolder(DEVICE_SAVEFOLDER(), Access);
    device.Save(EncodeRecord(deviceRelateInfo));
}

}  // namespace shell
