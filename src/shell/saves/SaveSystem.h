// Gathers the texts of its scenes' savers into one record, and hands that to a persister.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "shell/saves/ISaver.h"
#include "shell/saves/Save.h"

namespace VEXO {

class SaveSystem final : public Component {
public:
    enum class AutoSavePolicy { OnDestroy = 1, OnApplicationPause = 2, OnApplicationQuit = 4 };
    enum class AutoLoadPolicy { OnAwakeLoadPersistentData = 1, OnRegisterLoadEntity = 2, Both = 3 };

    struct Settings : Object {
        static void Describe(TypeBuilder<Settings>& type);

        bool debugLogMessages = false;
        bool enabled = true;
        AutoSavePolicy autoSavePolicy = AutoSavePolicy::OnApplicationQuit;
        AutoLoadPolicy autoLoadPolicy = AutoLoadPolicy::Both;
    };

    /// Before the savers, which find nothing until the stored record has been read.
    static constexpr int CreationOrder = -200;

    static void Describe(TypeBuilder<SaveSystem>& type);

    SaveSystem() { creationOrder = CreationOrder; }

    /// Asks each saver at most once a frame. One that throws is logged and keeps its previous entry.
    void Save();
    /// Asks every saver again once this frame's work is done: for a change that no watched item shows, and that might
    /// come after the frame's first save.
    void SaveAtEndOfFrame();
    /// Reads the stored record again, dropping what was only in memory.
    void Load();
    /// Whether a saver is being loaded right now, so that the state of the game may be half restored.
    bool IsLoading() const { return loadsUnderWay > 0; }

    /// These three work on the record in memory only.
    void SaveEntity(ISaver& saver);
    /// Does nothing when the record has no entry for the saver. A text that the saver cannot wholly read is logged and
    /// copied to a side entry, which the next save writes beside the saver's new one.
    void LoadEntity(ISaver& saver);
    void ClearEntity(const ISaver& saver) { save.ClearSaveEntityData(saver.SaveGuid()); }
    /// For a component that finds only once its scene runs that it cannot keep its loaded values as they stand: copies
    /// the saver's entry to a side entry, as `LoadEntity` does. A save made since the load, before the component
    /// mended them, has written the same values.
    void SetLoadedEntityAside(const ISaver& saver, const std::string& why);

    void ClearRuntimeSave() { save.Clear(); }
    void ClearPersistentSave();
    void ClearRuntimeAndPersistentSave();
    VEXO::Save& Record() { return save; }

    /// Whether any saver holds this one's identifier.
    bool IsRegistered(const ISaver& saver) const { return Holder(saver.SaveGuid()) != nullptr; }
    /// The registered saver of an identifier, or null.
    ISaver* Holder(const std::string& guid) const;
    void Register(ISaver& saver);
    /// The saver's entry stays in the record.
    void Unregister(ISaver& saver);

private:
    enum class Ask { OncePerFrame, Again };

    void OnCreated() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroyed() override;

    bool IsOn() const { return IsEnabled() && settings->enabled; }
    void SaveAll(Ask ask);
    Routine SaveWhenFrameEnds();
    void AutoSave(AutoSavePolicy occasion, const char* heading, Ask ask);
    bool LoadsOnRegister(const ISaver& saver) const;
    void Trace(std::string message) const;

    Handle<ISaveSerializer> persister;
    Handle<Settings> settings;
    VEXO::Save save;
    std::vector<Handle<ISaver>> savers;
    std::map<std::string, Handle<ISaver>> saverMap;
    int loadsUnderWay = 0;
    /// Asked for this frame and not yet done.
    Task saveAtEndOfFrame;
};

constexpr std::string_view EnumNames(SaveSystem::AutoSavePolicy)
{
    return "OnDestroy=1 OnApplicationPause=2 OnApplicationQuit=4";
}
constexpr bool EnumFlags(SaveSystem::AutoSavePolicy)
{
    return true;
}
constexpr std::string_view EnumNames(SaveSystem::AutoLoadPolicy)
{
    return "OnAwakeLoadPersistentData=1 OnRegisterLoadEntity=2";
}
constexpr bool EnumFlags(SaveSystem::AutoLoadPolicy)
{
    return true;
}

/// Also binds the first persister on or below its object, unless one is bound already.
class SaveSystemInstaller final : public ServiceInstaller<SaveSystem> {
public:
    static void Describe(TypeBuilder<SaveSystemInstaller>& type);

    void InstallBindings(Container& container) override;
};

}  // namespace VEXO
