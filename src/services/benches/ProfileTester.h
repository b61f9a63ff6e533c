#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace VEXO {
class ProfileManager;
}

/// A test bench that works the profiles and their save slots by hand, and shows which of them exist.
class ProfileTester final : public engine::Component {
public:
    static constexpr std::uint32_t maxProfile = 4;
    static constexpr std::uint32_t maxSaveSlotPerProfile = 3;

    static void Describe(engine::TypeBuilder<ProfileTester>& type);

    void Refresh();
    void CreateProfile();
    void RemoveProfileAt(std::uint32_t index);
    void AddSaveSlotOnCurrentProfile();
    void RemoveSaveSlotOnCurrentProfile(std::uint32_t index);
    void LoadProfile(std::uint32_t index);
    void LoadSaveSlotOnCurrentProfil(std::uint32_t index);
    /// Stores the field's text in the current slot.
    void Save();

private:
    void OnStart() override { Start(RefreshAtEndOfFrame()); }
    engine::Routine RefreshAtEndOfFrame();
    void ShowProfile(std::uint32_t index);

    engine::Handle<VEXO::ProfileManager> profileManager;
    engine::Handle<engine::Transform> profileParent;
    engine::Handle<engine::SceneObject> profilePrefab;
    engine::Handle<engine::Text> saveSlotLabel;
    engine::Handle<engine::InputField> dataSaved;
    std::string key = "TestValue";
    /// An entry's first children show its slots. The last child of an entry, and of a slot, marks it as empty.
    std::vector<engine::Handle<engine::Transform>> profilesDisplayed;
};
