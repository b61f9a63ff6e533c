/*
 * Keeps a name label and an optional avatar in step with the selected profile, and loads a scene
 * when its button is pressed. It reads the manager on every update instead of listening for
 * changes, so a switch or a new name shows without any notice.
 */
#include "ui/profiles/ProfileSwitcher.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/scenes/SceneLoader.h"
#include "ui/profiles/ProfileAvatar.h"

namespace VEXO::Castellune {

void ProfileSwitcher::Describe(TypeBuilder<ProfileSwitcher>& type)
{
    type.Base<Component>()
        .Inject(&ProfileSwitcher::profileManager)
        .Field("profileName", &ProfileSwitcher::profileName)
        .Field("avatar", &ProfileSwitcher::avatar)
        .Field("sceneLoader", &ProfileSwitcher::sceneLoader)
        .Field("button", &ProfileSwitcher::button);
}

void ProfileSwitcher::OnStart()
{
    button->onClick.Add(this, [this] { sceneLoader->LoadScene(); });
}

void ProfileSwitcher::OnUpdate()
{
    const Profile* profile = profileManager->SelectedProfile();
    // With no profile selected, the label and avatar keep what they showed last.
    if (profile == nullptr) {
        return;
    }
    profileName->SetText(profile->Name());
    if (avatar) {
        avatar->Show(profileManager->CurrentProfileIndex());
    }
}

}  // namespace VEXO::Castellune
