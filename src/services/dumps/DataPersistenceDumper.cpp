/*
 * Copies the records of the data persistence into named backup files, and back. A dump goes from
 * the store into a DataDumped, then to JSON, then to a file; GetBackups reads the files again, and
 * LoadData writes one backup's records to the store. In JSON the records are two parallel lists,
 * filled just before writing and joined again after reading. OnCreated must come first, because it
 * sets the folder that the other methods build their paths on.
 */
#include "services/dumps/DataPersistenceDumper.h"

#include <fmt/chrono.h>

#include <ctime>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace VEXO {
namespace {

namespace fs = std::filesystem;
using DataDumped = DataPersistenceDumper::DataDumped;

constexpr const char* FolderName = "BackupDataPersistence";
constexpr const char* Extension = ".txt";

// Reads the form that TimeStampText writes. Both sides work in UTC: timegm applies no local time
// zone, so a stamp comes back as the same second. Text of another form gives no value.
std::optional<std::chrono::sys_seconds> ParseTimeStamp(const std::string& text)
{
    std::tm time{};
    std::istringstream stream(text);
    if (!(stream >> std::get_time(&time, "%Y-%m-%d %H:%M:%S"))) {
        return std::nullopt;
    }
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&time)));
}

// Writes a draft beside the file and then renames it over the old one, so a failed write leaves an
// earlier backup whole. The draft of a.txt is a.txt.part, whose extension makes GetBackups pass it
// over.
void ReplaceFile(const fs::path& file, const std::string& text)
{
    const fs::path draft = fs::path(file).concat(".part");
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();
    // Tested after closing, because buffered text may reach the disk only then.
    if (!stream) {
        std::error_code ignored;
        // With an error code, a failed removal does not throw and so cannot hide the error below.
        fs::remove(draft, ignored);
        throw Error("Cannot write " + file.string());
    }
    fs::rename(draft, file);
}

}  // namespace

void DataDumped::Describe(TypeBuilder<DataDumped>& type)
{
    type.Field("backupName", &DataDumped::backupName)
        .Field("dateTimeSerialized", &DataDumped::dateTimeSerialized)
        .Field("dataKeys", &DataDumped::dataKeys)
        .Field("dataValues", &DataDumped::dataValues)
        .BeforeSerialize(&DataDumped::OnBeforeSerialize)
        .AfterDeserialize(&DataDumped::OnAfterDeserialize);
}

DataDumped::DataDumped(std::string backupName, Records data)
    : backupName(std::move(backupName)),
      timeStamp(std::chrono::floor<std::chrono::seconds>(Time::Calendar())),
      data(std::move(data))
{
}

std::string DataDumped::TimeStampText() const
{
    return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(timeStamp.time_since_epoch().count())));
}

std::string DataDumped::ToJson() const
{
    // Serializing fills the list members through OnBeforeSerialize, so it works on a copy and this
    // object stays unchanged.
    return engine::ToJson(DataDumped(*this), JsonLayout::Indented);
}

void DataDumped::OnBeforeSerialize()
{
    dateTimeSerialized = TimeStampText();
    // The lists may still hold what was read from a file, and would otherwise grow with each
    // write.
    dataKeys.clear();
    dataValues.clear();
    for (const auto& [key, text] : data) {
        dataKeys.push_back(key);
        dataValues.push_back(text);
    }
}

void DataDumped::OnAfterDeserialize()
{
    // With 3 keys and 2 values there is no telling which belong together. GetBackups catches this
    // kind of error and leaves the file out.
    if (dataKeys.size() != dataValues.size()) {
        throw FormatError(fmt::format("It has {} keys but {} values", dataKeys.size(), dataValues.size()));
    }
    data.clear();
    for (std::size_t index = 0; index < dataKeys.size(); ++index) {
        data.emplace_back(dataKeys[index], dataValues[index]);
    }
    // An unreadable stamp does not cost the backup; the time already in the object stays.
    timeStamp = ParseTimeStamp(dateTimeSerialized).value_or(timeStamp);
}

void DataPersistenceDumper::Describe(TypeBuilder<DataPersistenceDumper>& type)
{
    type.Base<Component>().Inject(&DataPersistenceDumper::dataPersistence);
}

void DataPersistenceDumper::OnCreated()
{
    destinationPath = Runtime::Current().Options().dataFolder / FolderName;
    // An existing folder is no error here. It has to exist, since GetBackups throws when it
    // iterates over a missing one.
    fs::create_directories(destinationPath);
}

// Turns a backup's name into its path: "level3" becomes level3.txt in the backup folder. A refused
// name gives no path, and the callers then do nothing.
std::optional<fs::path> DataPersistenceDumper::FileOf(const std::string& backupName) const
{
    // The length is given because the text contains a zero byte, at which the view would otherwise
    // end.
    constexpr std::string_view Forbidden("/\\\0", 3);
    if (backupName.empty() || backupName == ".." || backupName.find_first_of(Forbidden) != std::string::npos) {
        Log::Warning("A backup cannot be named \"" + backupName + "\"");
        return std::nullopt;
    }
    return destinationPath / (backupName + Extension);
}

DataDumped DataPersistenceDumper::DumpData(const std::string& backupName, const std::vector<std::string>& keys) const
{
    DataDumped::Records records;
    std::set<std::string> taken;
    // The whole store is what it holds, also what a damaged index of keys no longer lists.
    for (const std::string& key : keys.empty() ? dataPersistence->GetStoredKeys() : keys) {
        // Asked for a, b and a again, it records a and b once each, in that order. A key that the
        // store lacks is skipped.
        if (dataPersistence->HasKey(key) && taken.insert(key).second) {
            records.emplace_back(key, dataPersistence->GetString(key));
        }
    }
    return {backupName, std::move(records)};
}

void DataPersistenceDumper::DumpAndSaveKeys(const std::string& filename, const std::vector<std::string>& keys) const
{
    if (const auto file = FileOf(filename)) {
        // A backup that already has this name is replaced.
        ReplaceFile(*file, DumpData(filename, keys).ToJson());
    }
}

std::vector<DataDumped> DataPersistenceDumper::GetBackups() const
{
    // Directory iteration has no fixed order, so the set sorts the files by path.
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(destinationPath)) {
        if (entry.is_regular_file() && entry.path().extension() == Extension) {
            files.insert(entry.path());
        }
    }
    std::vector<DataDumped> backups;
    for (const fs::path& file : files) {
        try {
            backups.push_back(FromJson<DataDumped>(ReadFile(file).value_or("")));
        } catch (const FormatError& error) {
            // A file that cannot be parsed costs only itself; the loop goes on with the next.
            Log::Error("Can not parse " + file.string() + " as DataDumped : " + error.what());
        }
    }
    return backups;
}

// Without the reset the backup is laid over the store: a store with a and b and a backup with b
// and c end as a, b and c, with the backup's b. The event comes last, when the records have all
// been set.
void DataPersistenceDumper::LoadData(const DataDumped& data, bool resetPersistence)
{
    if (resetPersistence) {
        dataPersistence->DeleteAll();
    }
    for (const auto& [key, text] : data.Data()) {
        dataPersistence->SetString(key, text);
    }
    OnDataLoaded.Raise(data);
}

void DataPersistenceDumper::DeleteData(const std::string& filename)
{
    // The event is raised only if there was a file to remove; for a missing one nothing happens.
    if (const auto file = FileOf(filename); file && fs::is_regular_file(*file)) {
        fs::remove(*file);
        OnDataDeleted.Raise(filename);
    }
}

void DataPersistenceDumperInstaller::Describe(TypeBuilder<DataPersistenceDumperInstaller>& type)
{
    type.Base<Installer>().Field("dataPersistenceDumper", &DataPersistenceDumperInstaller::service);
}

}  // namespace VEXO
