// What a grown-up reads of the online services must hold for the copy that runs, where any of them may be left unset.
#pragma once

#include <string_view>
#include <vector>

#include "core/Engine.h"

namespace VEXO::IntroMenu::AccountManagement {
class AccountManager;
}

namespace VEXO::Castellune {

class SupportReporter;

/// The online services that a copy has. Their settings are independent: the account's backend is one, and the support
/// report, which needs both of its own, is the other.
enum class ServiceSetUp { None, Backend, Report, All };
constexpr std::string_view EnumNames(ServiceSetUp)
{
    return "None Backend Report All";
}

/// Keeps its object active only in the set-ups that it lists: a text that promises a diploma or a report stands beside
/// the ones that say what stays on the device, and each copy shows the one that is true of it.
class ShownWithService final : public Component {
public:
    static void Describe(TypeBuilder<ShownWithService>& type);

    ServiceSetUp SetUp() const;

private:
    void OnCreated() override;

    Handle<IntroMenu::AccountManagement::AccountManager> accountManager;
    Handle<SupportReporter> reporter;
    std::vector<ServiceSetUp> setUps;
};

}  // namespace VEXO::Castellune
