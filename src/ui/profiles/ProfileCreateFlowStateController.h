#pragma once

#include <cstdint>
#include <string>

#include "ui/flow/FlowStateController.h"
#include "ui/profiles/ProfileMenu.h"

namespace VEXO {
class Profile;
class ProfileManager;
}  // namespace VEXO

namespace VEXO::Castellune {

/// The step of a menu flow that makes the first profile or, when there is one, edits the current profile.
class ProfileCreateFlowStateController final : public FlowStateController<ProfileMenu>,
                                               public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    static void Describe(TypeBuilder<ProfileCreateFlowStateController>& type);

    Routine Run(Handle<ITriggerHandler> handler) override;
    /// A new profile is then expected at that index, and the step ends with `triggerReturnProfileManagement`.
    void InitForSpecificProfile(std::uint32_t profileIndex);

    void OnValidateClick();
    void OnValidateInput();
    void OnResetProfileProgression();
    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override;

private:
    void BeginEditing();
    void EndEditing();
    void Store();

    Handle<ProfileManager> profileManager;
    std::string triggerFirst = "FirstProfileCreated";
    std::string triggerReturnProfileManagement = "Return";
    float intro = 0.5F;
    float outro = 0.5F;
    std::string emptyProfileName = "Enter your child’s first name";

    bool validated = false;
    bool specificProfile = false;
    std::uint32_t specificProfileIndex = 0;
    /// Null while a new one is being made.
    Handle<Profile> edited;
};

}  // namespace VEXO::Castellune
