#pragma once

#include <map>

#include "shell/views/View.h"

namespace engine {
class Button;
class CanvasGroup;
class Container;
}  // namespace engine

namespace VEXO {
class Profile;
class ProfileManager;
}  // namespace VEXO

namespace VEXO::Castellune {

class ProfileView;

/// A card for each profile, in the profiles' order, then a button for each free slot. Tapping a card makes its
/// profile the current one.
class ProfileSelectionView final : public View {
public:
    static void Describe(TypeBuilder<ProfileSelectionView>& type);

    /// Adds the cards and buttons of all slots.
    void Initialize();
    void AddProfile(Profile& profile);
    void RemoveProfile(Profile& profile);
    /// Shows the profile's name and crowns as they are now.
    void UpdateProfile(Profile& profile);
    void AddProfileCreateSlot();
    Routine RemoveProfileCreateSlot();

    const Handle<Profile>& Selected() const { return selected; }
    void SetSelected(Profile* profile);
    /// Whether the cards and buttons take taps.
    void SetInteractable(bool value);

    void OnProfileSelected(ProfileView& card, bool wasSelected);
    void OnProfileEdit(ProfileView& card);
    void OnNewProfileClick() { onNewProfile.Raise(); }
    void OnClose() { onClose.Raise(); }

    Event<Profile&> onProfileSelected;
    Event<Profile&> onProfileEdit;
    Event<> onNewProfile;
    Event<> onClose;

private:
    void OnCreated() override;
    /// Null when every slot has a card.
    SceneObject* FirstCreateSlot() const;

    Handle<Container> container;
    Handle<ProfileManager> profileManager;
    Handle<Button> close;
    /// Holds everything that takes taps.
    Handle<CanvasGroup> canvasGroup;
    Handle<Transform> profileContainer;
    Handle<ProfileView> profileViewPrefab;
    Handle<Button> profileAddPrefab;
    /// Shown for a profile that has never been saved.
    int crownsAtStart = 1;

    std::map<Handle<Profile>, Handle<ProfileView>> profileViewMap;
    std::map<Handle<ProfileView>, Handle<Profile>> viewProfileMap;
    Handle<Profile> selected;
};

}  // namespace VEXO::Castellune
