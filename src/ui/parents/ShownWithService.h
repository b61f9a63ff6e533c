// What a grown-up reads of the online services must hold for the copy that runs, where any of them may be left unset.
#pragma once

#include <string_view>

#include "core/Engine.h"

namespace VEXO::IntroMenu::AccountManagement {
class AccountManager;
}

namespace VEXO::Castellune {

struct SupportSettings;

enum class OnlineService { Account, SupportReport };
constexpr std::string_view EnumNames(OnlineService)
{
    return "Account SupportReport";
}

/// Keeps its object active only while the service is set up, or, with `whenSet` false, only while it is not: a text
/// that promises a diploma or a report stands beside the one that says nothing leaves the device.
class ShownWithService final : public Component {
public:
    static void Describe(TypeBuilder<ShownWithService>& type);

    bool IsSet() const;

private:
    void OnCreated() override;

    Handle<IntroMenu::AccountManagement::AccountManager> accountManager;
    OnlineService service = OnlineService::Account;
    bool whenSet = true;
    /// Needed for the support report only: without it, none is offered.
    Asset<SupportSettings> settings;
};

}  // namespace VEXO::Castellune
