/*
 * Moves the listed members of a scene object's components into a save record and back, and picks
 * the lifecycle moments at which that happens. Enabling registers the saver or, if it is
 * registered already, may load; disabling and destroying may save. Those hooks go through the save
 * system, while `Capture` and `Restore` do the work on the record. A stored value finds its field
 * by component type and member name, so the list of fields may be reordered between a save and a
 * load.
 */
#include "shell/saves/Saver.h"

#include "core/utilities/EnumFlagExtension.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "shell/saves/SaveSystem.h"

namespace VEXO {

using EnumFlagExtension::HasFlag;

template class TypedSaver<SaveData>;

void SaverBase::Describe(TypeBuilder<SaverBase>& type)
{
    type.Base<Component>()
        .InjectOptional(&SaverBase::saveSystem)
        .Field("initialized", &SaverBase::initialized)
        .Field("saveVersion", &SaverBase::saveVersion)
        .Field("saveGuid", &SaverBase::saveGuid)
        .Field("saveGuidFrom", &SaverBase::saveGuidFrom)
        .Field("saveActiveSelf", &SaverBase::saveActiveSelf)
        .Field("loadPolicy", &SaverBase::loadPolicy)
        .Field("savePolicy", &SaverBase::savePolicy)
        .Field("savedFields", &SaverBase::savedFields);
}

void Saver::Describe(TypeBuilder<Saver>& type)
{
    type.Base<SaverBase>();
}

void SaverBase::OnAllLoaded()
{
    // An identifier of its own wins. Otherwise `beach0` on the other saver and an object named
    // `Lamp` give `beach0/Lamp`.
    if (saveGuid.empty() && saveGuidFrom && !saveGuidFrom->saveGuid.empty()) {
        saveGuid = saveGuidFrom->saveGuid + "/" + object().name;
    }
}

void SaverBase::OnEnabled()
{
    if (!Initialized()) {
        return;
    }
    if (!saveSystem) {
        Log::Warning("No save system keeps " + object().Path());
    } else if (!saveSystem->IsRegistered(*this)) {
        saveSystem->Register(*this);
    } else if (HasFlag(loadPolicy, LoadPolicy::OnEnable)) {
        // Reached only by a saver that is registered already, as when it is enabled again after
        // being disabled.
        saveSystem->LoadEntity(*this);
    }
}

void SaverBase::OnDisabled()
{
    if (HoldsItsEntry() && HasFlag(savePolicy, SavePolicy::OnDisable)) {
        saveSystem->SaveEntity(*this);
    }
}

void SaverBase::OnDestroyed()
{
    // Saved before unregistering, while the saver still holds its entry. The guard keeps a save
    // that throws from skipping `Unregister`.
    if (HoldsItsEntry() && HasFlag(savePolicy, SavePolicy::OnDestroy)) {
        Log::Guard([this] { saveSystem->SaveEntity(*this); });
    }
    if (saveSystem) {
        saveSystem->Unregister(*this);
    }
}

bool SaverBase::HoldsItsEntry() const
{
    return saveSystem && saveSystem->Holder(saveGuid) == this;
}

void SaverBase::Capture(SaveData& record)
{
    saveTime = Time::Now();
    saveFrame = Time::FrameNumber();
    record.name = object().name;
    record.active = object().IsActiveSelf();
    // Receivers run before any field is read, so they can bring their members up to date for this
    // save.
    for (ISaveCallbackReceiver* receiver : object().GetComponents<ISaveCallbackReceiver>()) {
        receiver->OnBeforeSave();
    }
    // The record may still be filled from an earlier save or load, and its old entries would stay
    // beside the new.
    record.fields.clear();
    for (const SaveableField& field : savedFields) {
        record.fields.push_back(field.Save());
    }
}

bool SaverBase::Restore(const SaveData& record)
{
    loadTime = Time::Now();
    loadFrame = Time::FrameNumber();
    // A copy, since a setter may cause a save, which fills the record anew.
    const SaveData loaded = record;
    bool wholeRead = true;
    for (const SaveDataField& entry : loaded.fields) {
        // The stored entries drive the loop: a saved field that has no entry keeps its present
        // value.
        if (const SaveableField* field = FindField(GetSaveableFieldId(entry))) {
            try {
                // With a setter that caps at 10, a stored 12 leaves 10 in the member; the warning
                // then names both and the result turns false.
                if (!field->Load(entry)) {
                    Log::Warning(fmt::format("The saved value '{}' does not fit {}, which takes {}", entry.d,
                                             GetSaveableFieldId(entry), field->Save().d));
                    wholeRead = false;
                }
            } catch (const FormatError& error) {
                Log::Exception(error);
                wholeRead = false;
            } catch (const std::exception& error) {
                Log::Exception(error);  // A member that the content no longer has; the text itself is sound.
            }
        } else {
            // Its text is kept, as a damaged name or one of a field that the content no longer saves may still matter.
            Log::Warning(fmt::format("The saved value of {} is of no field that {} keeps", GetSaveableFieldId(entry),
                                     object().name));
            wholeRead = false;
        }
    }
    // Comes after the fields, so that hooks run by switching the object see the loaded values.
    if (saveActiveSelf) {
        object().SetActive(loaded.active);
    }
    for (ISaveCallbackReceiver* receiver : object().GetComponents<ISaveCallbackReceiver>()) {
        // Guarded one by one, so a receiver that throws neither stops the next nor changes the
        // result.
        Log::Guard([receiver] { receiver->OnAfterLoad(); });
    }
    return wholeRead;
}

std::string SaverBase::GetSaveableFieldId(const std::string& componentType, const std::string& fieldName)
{
    return componentType + "|" + fieldName;
}

std::string SaverBase::GetSaveableFieldId(const SaveableField& field)
{
    return GetSaveableFieldId(TypeNameOf(*field.component), field.name);
}

std::string SaverBase::GetSaveableFieldId(const SaveDataField& fieldData)
{
    return GetSaveableFieldId(fieldData.c, fieldData.f);
}

// Of two fields with one identifier, the later counts.
const SaveableField* SaverBase::FindField(const std::string& fieldId) const
{
    // The handle is tested first because building the identifier dereferences it.
    const auto found = std::find_if(savedFields.rbegin(), savedFields.rend(), [&](const SaveableField& field) {
        return field.component && GetSaveableFieldId(field) == fieldId;
    });
    return found != savedFields.rend() ? &*found : nullptr;
}

bool SaverBase::ContainsField(const Component& component, const std::string& field) const
{
    return IsCreated() ? ContainsField(TypeNameOf(component), field) : GetField(component, field) != nullptr;
}

bool SaverBase::ContainsField(const std::string& componentType, const std::string& field) const
{
    return FindField(GetSaveableFieldId(componentType, field)) != nullptr;
}

const SaveableField* SaverBase::GetField(const Component& component, const std::string& field) const
{
    // Compares the very component, not its type, and returns the first match where `FindField`
    // returns the last.
    const auto found = std::ranges::find_if(
        savedFields, [&](const SaveableField& saved) { return saved.component == &component && saved.name == field; });
    return found != savedFields.end() ? &*found : nullptr;
}

}  // namespace VEXO
