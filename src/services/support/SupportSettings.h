#pragma once

#include <string>

#include "core/Engine.h"

namespace VEXO::Castellune {

/// Where the support report goes.
struct SupportSettings final : DataAsset {
    static void Describe(TypeBuilder<SupportSettings>& type);

    /// A host name, with a port if need be. While it is empty nothing is uploaded.
    std::string reportHost;
    /// While it is empty no mail is opened.
    std::string supportAddress;
    std::string subjectPrefix = "Castellune Bug Report : ";

    /// A report is offered only when it can go all the way: uploaded, and then followed by its mail.
    bool Offered() const { return !reportHost.empty() && !supportAddress.empty(); }
};

}  // namespace VEXO::Castellune
