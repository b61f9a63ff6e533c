/*
 * Keeps one record in memory and passes it between the registered savers and the persister. A save
 * collects texts from the savers into the record under their identifiers, then hands the whole
 * record over. A load replaces the record first and then gives each saver its entry; a saver may
 * also get its entry as it registers, from the record as it is at that moment. Entries outlive
 * their savers, so a saver that registers again under the same identifier finds its last text.
 */
#include "shell/saves/SaveSystem.h"

#include "core/objects/IDependencies.h"
#include "core/utilities/EnumFlagExtension.h"
#include "engine/base/Finally.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace VEXO {

using EnumFlagExtension::HasFlag;

void SaveSystem::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("debugLogMessages", &Settings::debugLogMessages)
        .Field("enabled", &Settings::enabled)
        .Field("autoSavePolicy", &Settings::autoSavePolicy)
        .Field("autoLoadPolicy", &Settings::autoLoadPolicy);
}

void SaveSystem::Describe(TypeBuilder<SaveSystem>& type)
{
    type.Base<Component>()
        .Inject(&SaveSystem::persister)
        .Inject(&SaveSystem::settings)
        .Method("Save", &SaveSystem::Save)
        .Method("Load", &SaveSystem::Load)
        .Method("ClearRuntimeSave", &SaveSystem::ClearRuntimeSave)
        .Method("ClearPersistentSave", &SaveSystem::ClearPersistentSave)
        .Method("ClearRuntimeAndPersistentSave", &SaveSystem::ClearRuntimeAndPersistentSave);
}

void SaveSystem::OnCreated()
{
    // When this is skipped, the record starts empty, and savers that register find no entry until
    // `Load` is called.
    if (settings->enabled && HasFlag(settings->autoLoadPolicy, AutoLoadPolicy::OnAwakeLoadPersistentData)) {
        save = persister->Deserialize();
        Trace("Auto Load Persistent Data On Awake");
    }
}

// A pause and a quit come between frames, and the game may have moved on since a save in the frame before.
void SaveSystem::OnApplicationPause(bool paused)
{
    if (paused) {
        AutoSave(AutoSavePolicy::OnApplicationPause, "Auto Save OnApplicationPause ======", Ask::Again);
    }
}

void SaveSystem::OnApplicationQuit()
{
    AutoSave(AutoSavePolicy::OnApplicationQuit, "Auto Save OnApplicationQuit =======", Ask::Again);
}

void SaveSystem::OnDestroyed()
{
    AutoSave(AutoSavePolicy::OnDestroy, "Auto Save OnDestroy ===============", Ask::OncePerFrame);
}

void SaveSystem::AutoSave(AutoSavePolicy occasion, const char* heading, Ask ask)
{
    // The policy is a set of bits: 5 saves on destruction (1) and on quitting (4), but not on a
    // pause (2).
    if (HasFlag(settings->autoSavePolicy, occasion)) {
        Trace(heading);
        SaveAll(ask);
        Trace("===================================");
    }
}

void SaveSystem::Save()
{
    SaveAll(Ask::OncePerFrame);
}

void SaveSystem::SaveAtEndOfFrame()
{
    // One that was stopped counts as done, so that a later request starts another.
    if (!saveAtEndOfFrame.IsRunning()) {
        // Further requests made while the routine waits share its one save.
        saveAtEndOfFrame = Start(SaveWhenFrameEnds());
    }
}

Routine SaveSystem::SaveWhenFrameEnds()
{
    // Savers may already have answered earlier in this frame, and `Ask::OncePerFrame` would skip
    // them and miss what changed since.
    co_await EndOfFrame{};
    SaveAll(Ask::Again);
}

void SaveSystem::SaveAll(Ask ask)
{
    // The persister is asked first because callback receivers write into the current profile too.
    if (!IsOn() || !persister->MayWrite(save)) {
        return;
    }
    // Iterates over a copy, since a saver's code may register or unregister savers and so change
    // the list. With `Ask::OncePerFrame`, a saver whose `SaveFrame()` is 41 is asked in frame 42,
    // and one that is already at 42 is not.
    for (const Handle<ISaver>& saver : std::vector(savers)) {
        if (saver && HasFlag(saver->GetSavePolicy(), SavePolicy::OnRequest) &&
            (ask == Ask::Again || saver->SaveFrame() < Time::FrameNumber())) {
            Log::Guard([&] { SaveEntity(*saver); });
        }
    }
    // The whole record is written, including entries of savers that have unregistered or were not
    // asked this time.
    persister->Serialize(save);
    Trace("Save Request Successful");
}

void SaveSystem::Load()
{
    if (!IsOn()) {
        return;
    }
    // The record is assigned only once the read has succeeded, so an exception from the persister
    // leaves the one in memory as it was.
    save = persister->Deserialize();
    for (const Handle<ISaver>& saver : std::vector(savers)) {
        if (saver && HasFlag(saver->GetLoadPolicy(), LoadPolicy::OnRequest) &&
            saver->LoadFrame() < Time::FrameNumber()) {
            // Needs no guard as in `SaveAll`, because `LoadEntity` catches and logs a saver's
            // standard exceptions, and the remaining savers still load.
            LoadEntity(*saver);
        }
    }
    Trace("Load Request Successful");
}

void SaveSystem::SaveEntity(ISaver& saver)
{
    // The text is made before the record is touched, so a saver that throws leaves its old entry
    // whole.
    save.SetSaveEntityData(saver.SaveGuid(), saver.Save());
}

void SaveSystem::LoadEntity(ISaver& saver)
{
    if (!save.ContainsSaveEntity(saver.SaveGuid())) {
        return;
    }
    // A count and not a flag, since one load may set off another, for instance through a saver
    // that registers meanwhile: it goes 1, 2, 1, 0, and `IsLoading` holds until the outer load
    // ends. `Finally` lowers it on an exception too.
    ++loadsUnderWay;
    const Finally done([this] { --loadsUnderWay; });
    // A copy, since what the load sets off may change the record.
    const std::string text = save.GetSaveEntityData(saver.SaveGuid());
    // The next save replaces the entry, which may be a whole inventory that support could still mend.
    try {
        if (!saver.Load(text)) {
            Log::Error(fmt::format("The save entry {} could not be taken as it stands and was copied to {}",
                                   saver.SaveGuid(), save.SetDamagedEntityAside(saver.SaveGuid(), text)));
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The save entry {} is damaged and was copied to {}: {}", saver.SaveGuid(),
                               save.SetDamagedEntityAside(saver.SaveGuid(), text), error.what()));
    }
}

void SaveSystem::SetLoadedEntityAside(const ISaver& saver, const std::string& why)
{
    if (save.ContainsSaveEntity(saver.SaveGuid())) {
        // Copied, because setting the side entry changes the record that a reference would point
        // into.
        const std::string text = save.GetSaveEntityData(saver.SaveGuid());
        Log::Error(fmt::format("The save entry {} could not be taken as it stands and was copied to {}: {}",
                               saver.SaveGuid(), save.SetDamagedEntityAside(saver.SaveGuid(), text), why));
    }
}

void SaveSystem::ClearPersistentSave()
{
    // The record in memory keeps its entries, so the next save writes them to the storage again.
    persister->Serialize({});
}

void SaveSystem::ClearRuntimeAndPersistentSave()
{
    // Cleared first, so that the record handed over is already empty.
    ClearRuntimeSave();
    persister->Serialize(save);
}

ISaver* SaveSystem::Holder(const std::string& guid) const
{
    const auto found = saverMap.find(guid);
    return found != saverMap.end() ? found->second.get() : nullptr;
}

bool SaveSystem::LoadsOnRegister(const ISaver& saver) const
{
    // A saver with only `OnRequest` is loaded here just when the settings add
    // `OnRegisterLoadEntity`; otherwise it waits for `Load`. `OnRegister` and `OnEnable` do not
    // depend on that setting.
    const LoadPolicy policy = saver.GetLoadPolicy();
    return HasFlag(policy, LoadPolicy::OnRegister) || HasFlag(policy, LoadPolicy::OnEnable) ||
           (HasFlag(policy, LoadPolicy::OnRequest) &&
            HasFlag(settings->autoLoadPolicy, AutoLoadPolicy::OnRegisterLoadEntity));
}

void SaveSystem::Register(ISaver& saver)
{
    if (settings->enabled && LoadsOnRegister(saver)) {
        if (!save.ContainsSaveEntity(saver.SaveGuid())) {
            const auto* component = dynamic_cast<const Component*>(&saver);
            Trace(fmt::format("No save entity data found for {} ({})", component ? component->object().name : "",
                              saver.SaveGuid()));
        } else {
            LoadEntity(saver);
            Trace("Load Entity OnRegister");
        }
    }
    // Entered only after its load, so a save that the load sets off does not yet ask this saver.
    // For a duplicate identifier the map keeps the latest saver, while the list keeps both.
    savers.emplace_back(&saver);
    saverMap[saver.SaveGuid()] = &saver;
}

void SaveSystem::Unregister(ISaver& saver)
{
    std::erase(savers, &saver);
    // If B has since registered under A's identifier, the map entry is B's and must stay when A
    // leaves.
    if (Holder(saver.SaveGuid()) == &saver) {
        saverMap.erase(saver.SaveGuid());
    }
}

void SaveSystem::Trace(std::string message) const
{
    if (settings->debugLogMessages) {
        Log::Info(std::move(message));
    }
}

void SaveSystemInstaller::Describe(TypeBuilder<SaveSystemInstaller>& type)
{
    type.Base<Installer>().Field("saveSystem", &SaveSystemInstaller::service);
}

void SaveSystemInstaller::InstallBindings(Container& container)
{
    ServiceInstaller::InstallBindings(container);
    if (!container.HasBinding<ISaveSerializer>()) {
        // Inactive objects are searched too, so the persister need not be active to be found. The
        // link is checked before the binding dereferences it.
        const Handle persister = GetComponentInChildren<ISaveSerializer>(Search::IncludeInactive);
        RequireLink(persister, "no save serializer found in ", *this);
        container.Bind<ISaveSerializer>(*persister.AsObject());
    }
}

}  // namespace VEXO
