#include "services/support/SupportSettings.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void SupportSettings::Describe(TypeBuilder<SupportSettings>& type)
{
    type.Base<DataAsset>()
        .Field("reportHost", &SupportSettings::reportHost)
        .Field("supportAddress", &SupportSettings::supportAddress)
        .Field("subjectPrefix", &SupportSettings::subjectPrefix);
}

}  // namespace VEXO::Castellune
