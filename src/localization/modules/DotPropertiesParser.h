#pragma once

#include "localization/modules/LocalizationModule.h"

namespace VEXO::Dorivaridazur {

/// Makes a text bundle from a ".txt" file in the form that `KeyValueText` reads.
class LocalizationTextBundleDotPropertiesParser final : public Object, public ILocalizationBundleParser<std::string> {
public:
    static void Describe(TypeBuilder<LocalizationTextBundleDotPropertiesParser>& type);

    const std::type_info& ExternalBundleType() const override { return typeid(TextAsset); }
    std::string ExternalBundleExtension() const override { return "txt"; }
    std::string ExternalBundleFormat() const override { return "DotProperties"; }
    /// A missing or empty file is logged and gives an empty bundle, so that the base locale's texts show.
    Asset<LocalizationBundle<std::string>> ParseGeneric(const std::string& bundlePath) const override;
    Asset<ILocalizationBundle> Parse(const std::string& bundlePath) const override;
};

}  // namespace VEXO::Dorivaridazur
