// What can be localized, and by what: the catalogue that content tools offer to designers.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflection/Type.h"
#include "localization/locales/ILocale.h"

namespace VEXO::Dorivaridazur::DorivaridazurUtils {

/// Each is worked out on first use and kept. The lists of types are sorted by name.
std::vector<const Type*> LocalizablePluginTypes();
std::vector<const Type*> LocalizableManagerTypes();
std::vector<const Type*> LocalizableBundleTypes();
std::vector<const Type*> SupportedLocalizationBundleParserTypes();
/// The managers' value types.
std::vector<const std::type_info*> LocalizableTypes();
std::vector<const Type*> ExcludedLocalizableComponentTypes();
std::vector<std::string> ExcludedLocalizableFieldAndPropertyNames();

/// An interface does not implement itself.
bool Implements(const Type& type, const Type& interfaze);
/// Whether the type is a list of objects whose class implements `ILocalizable`.
bool IsEnumerableLocalizable(const Type& type);
/// Whether the type's class implements `ILocalizable`, or it is a value type that a manager localizes.
bool IsLocalizable(const Type& type);

/// The same questions asked of a member's value. Whether the member links to one object, or a list of objects, whose
/// class implements `ILocalizable`.
bool LinksToLocalizable(const Member& member);
bool IsEnumerableLocalizable(const Member& member);
/// Whether it holds one such object or a value of a localizable type.
bool IsLocalizable(const Member& member);
bool IsExcludedField(std::string_view field);
bool IsExcludedLocalizableComponentType(const Type& componentType);

/// Fields first, then properties. Throws `ArgumentError` for a type that is neither a component nor `ILocalizable`.
std::vector<std::string> GetLocalizableFields(const Type& type);
std::vector<Component*> GetLocalizableComponents(const SceneObject& localizable);

/// These give null when there is none.
const Type* GetLocalizationManagerType(const std::type_info& localizationType);
const Type* GetLocalizationBundleType(const std::type_info& localizationType);
const Type* GetLocalizationBundleType(std::string_view localizationTypeName);
const std::type_info* GetLocalizationType(std::string_view localizationTypeName);

std::vector<std::string> GetSupportedExternalBundleFormats(const std::type_info& localizationType);
/// Throws `KeyNotFoundError` for a format without a parser.
const std::type_info& GetSupportedExternalBundleType(const std::string& externalBundleFormat);

/// Whether making `potentialBaseLocale` the base of `locale` would close a ring.
bool HasCircularDependencies(const ILocale& locale, const ILocale& potentialBaseLocale);

}  // namespace VEXO::Dorivaridazur::DorivaridazurUtils
