// A plain list of the profiles, for testers.
#pragma once

#include <cstdint>
#include <string>

#include "core/Engine.h"

namespace engine {
class Text;
}

namespace VEXO {

class Profile;
class ProfileManager;

namespace ProfileManagement {

class ProfileView : public Component {
public:
    static void Describe(TypeBuilder<ProfileView>& type);

    virtual void Init(ProfileManager& manager, Profile& shown);

    void Rename(const std::string& newName);
    /// Destroys the profile and this entry.
    void Delete();
    void AddSaveSlot();
    /// Selects the slot and erases its records; the slot itself stays.
    void DeleteSaveSlot(std::uint32_t index);

private:
    Handle<Text> nameField;
    Handle<Text> creationDate;
    Handle<ProfileManager> profileManager;
    Handle<Profile> profile;
};

}  // namespace ProfileManagement

class ProfileManagementView : public Component {
public:
    static void Describe(TypeBuilder<ProfileManagementView>& type);

    /// Makes an entry for each profile, and while there is room one for adding another.
    virtual void Init(ProfileManager& profileManager);

private:
    Handle<SceneObject> profileContainer;
    Handle<ProfileManagement::ProfileView> profilePrefab;
    Handle<SceneObject> addProfilePrefab;
};

}  // namespace VEXO
