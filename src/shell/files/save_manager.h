#pragma once

#include <filesystem>
#include <string_view>

#include "base/guarded_file.h"
#include "shell/files/anti_addiction_records.h"
#include "shell/files/device_relate_info.h"
#include "shell/files/save_file.h"

namespace shell {

/// Keeps the current user's two files and the device file. It starts at the anonymous user.
///
/// Loading never throws: a missing file is created, and one that cannot be read is logged, kept
/// under another name, and replaced by a new record. Saving is atomic, and throws when it fails.
class SaveManager {
public:
    explicit SaveManager(std::filesystem::path dataFolder,
                         base::FileCalls& calls = base::FileCalls::System());

    /// Where that user's files are or would be: always inside the data folder.
    std::filesystem::path SaveFolderOf(std::string_view userId) const;
    /// Switches to another user's files, given their `SaveFolderOf`.
    void RefreshSavePath(const std::filesystem::path& targetPath);

    static SaveFile Create() { return SaveFile::Default(); }
    SaveFile Load();
    void Save(const SaveFile& saveFile);

    AntiAddictionRecords LoadAntiAddictionInfo();
    void SaveAntiAddictionInfo(const AntiAddictionRecords& records);

    /// `newRecord` is what a device without a file starts with.
    DeviceRelateInfo LoadDeviceRelateInfo(const DeviceRelateInfo& newRecord);
    void SaveDeviceRelateInfo(const DeviceRelateInfo& deviceRelateInfo);

    std::filesystem::path SAVEFOLDERPATH() const { return SAVEPATH().parent_path(); }
    const std::filesystem::path& SAVEPATH() const { return save.Path(); }
    const std::filesystem::path& AntiAddictionPath() const { return playTime.Path(); }
    std::filesystem::path DEVICE_SAVEFOLDER() const { return dataFolder / "device-relate"; }
    const std::filesystem::path& DEVICE_SAVEPATH() const { return device.Path(); }

private:
    void WriteDeviceFile(const DeviceRelateInfo& deviceRelateInfo);

    std::filesystem::path dataFolder;
    base::FileCalls* calls;
    base::GuardedFile save{""};
    base::GuardedFile playTime{""};
    base::GuardedFile device;
};

}  // namespace shell
