// Copies the stored records into named backups, and back. Backups are JSON files in one folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "shell/storage/IDataStorage.h"

namespace VEXO {

class DataPersistenceDumper final : public Component {
public:
    class DataDumped {
    public:
        /// Keys and their stored texts, in the order in which they were dumped.
        using Records = std::vector<std::pair<std::string, std::string>>;

        static void Describe(TypeBuilder<DataDumped>& type);

        DataDumped() = default;
        DataDumped(std::string backupName, Records data);

        const std::string& BackupName() const { return backupName; }
        std::chrono::sys_seconds TimeStamp() const { return timeStamp; }
        /// In universal time, such as "2024-01-31 17:05:09".
        std::string TimeStampText() const;
        const Records& Data() const { return data; }

        /// The form of a backup file and of a support report.
        std::string ToJson() const;

    private:
        void OnBeforeSerialize();
        void OnAfterDeserialize();

        std::string backupName;
        std::string dateTimeSerialized;
        std::vector<std::string> dataKeys;
        std::vector<std::string> dataValues;
        std::chrono::sys_seconds timeStamp;
        Records data;
    };

    static void Describe(TypeBuilder<DataPersistenceDumper>& type);

    const std::filesystem::path& Path() const { return destinationPath; }

    /// Without keys it takes every record.
    DataDumped DumpData(const std::string& backupName, const std::vector<std::string>& keys = {}) const;
    /// Replaces a backup of that name, wholly or not at all. A name that is no plain file name writes nothing.
    void DumpAndSaveKeys(const std::string& filename, const std::vector<std::string>& keys = {}) const;
    /// By file name. A file that is no backup is logged and left out.
    std::vector<DataDumped> GetBackups() const;
    /// Records that the backup lacks stay, unless `resetPersistence` empties the storage first.
    void LoadData(const DataDumped& data, bool resetPersistence);
    void DeleteData(const std::string& filename);

    Event<const DataDumped&> OnDataLoaded;
    /// For tools to share; the dumper itself never raises it.
    Event<const DataDumped&> OnDataDumped;
    Event<const std::string&> OnDataDeleted;

private:
    void OnCreated() override;
    std::optional<std::filesystem::path> FileOf(const std::string& backupName) const;

    Handle<IDataStorage> dataPersistence;
    std::filesystem::path destinationPath;
};

class DataPersistenceDumperInstaller final : public ServiceInstaller<DataPersistenceDumper> {
public:
    static void Describe(TypeBuilder<DataPersistenceDumperInstaller>& type);
};

}  // namespace VEXO
