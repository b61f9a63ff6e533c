#include "localization/system/DorivaridazurUtils.h"

#include <algorithm>

#include "core/reflection/ReflectionUtils.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "localization/localizers/Localizer.h"
#include "localization/system/LocalizationSystem.h"

namespace VEXO::Dorivaridazur::DorivaridazurUtils {
namespace {

std::vector<const Type*> ByName(std::vector<const Type*> types)
{
    std::ranges::sort(types, {}, &Type::name);
    return types;
}

template <class Range, class T>
bool Contains(const Range& range, const T& value)
{
    return std::ranges::find(range, value) != range.end();
}

/// Only an instance can tell its value type and format, so each type is made once and thrown away.
template <class Interface>
std::vector<std::shared_ptr<Interface>> Samples(const std::vector<const Type*>& types)
{
    std::vector<std::shared_ptr<Interface>> samples;
    for (const Type* type : types) {
        samples.push_back(std::dynamic_pointer_cast<Interface>(std::shared_ptr<Object>(type->Create())));
    }
    return samples;
}

template <class Interface>
const Type* FirstOfValueType(const std::vector<const Type*>& types, const std::type_info& valueType)
{
    const auto samples = Samples<Interface>(types);
    const auto found =
        std::ranges::find_if(samples, [&](const auto& sample) { return sample->LocalizationType() == valueType; });
    return found != samples.end() ? InstanceOf(**found).type : nullptr;
}

}  // namespace

std::vector<const Type*> LocalizablePluginTypes()
{
    return ByName(ReflectionUtils::GetAllTypesImplementing(TypeOf<ILocalizationPlugin>()));
}

std::vector<const Type*> LocalizableManagerTypes()
{
    return ByName(ReflectionUtils::GetAllTypesExtendingGeneric(GenericType::Of<LocalizationTypeManager>()));
}

std::vector<const Type*> LocalizableBundleTypes()
{
    return ByName(ReflectionUtils::GetAllTypesExtendingGeneric(GenericType::Of<LocalizationBundle>()));
}

std::vector<const Type*> SupportedLocalizationBundleParserTypes()
{
    return ByName(ReflectionUtils::GetAllTypesImplementing(TypeOf<ILocalizationBundleParser>()));
}

std::vector<const std::type_info*> LocalizableTypes()
{
    std::vector<const std::type_info*> types;
    for (const auto& manager : Samples<ILocalizationTypeManager>(LocalizableManagerTypes())) {
        types.push_back(&manager->LocalizationType());
    }
    std::ranges::sort(types, {}, [](const std::type_info* type) { return LocalizationTypeName(*type); });
    return types;
}

std::vector<const Type*> ExcludedLocalizableComponentTypes()
{
    return {&TypeOf<Transform>(), &TypeOf<RectTransform>(), &TypeOf<Localizer>()};
}

std::vector<std::string> ExcludedLocalizableFieldAndPropertyNames()
{
    return {"name", "tag", "sortingLayerName"};
}

bool LinksToLocalizable(const Member& member)
{
    return member.linkedType != nullptr &&
           std::ranges::any_of(TypeRegistry::Global().All(), [&member](const Type* type) {
               return *type->info == *member.linkedType && !type->isInterface && type->Is(TypeOf<ILocalizable>());
           });
}

bool IsEnumerableLocalizable(const Member& member)
{
    return member.isList && LinksToLocalizable(member);
}

bool IsLocalizable(const Member& member)
{
    return (!member.isList && LinksToLocalizable(member)) || GetLocalizationManagerType(*member.valueType) != nullptr;
}

bool IsExcludedField(std::string_view field)
{
    return Contains(ExcludedLocalizableFieldAndPropertyNames(), field);
}

bool IsExcludedLocalizableComponentType(const Type& componentType)
{
    return Contains(ExcludedLocalizableComponentTypes(), &componentType);
}

std::vector<std::string> GetLocalizableFields(const Type& type)
{
    if (!type.Is(TypeOf<Component>()) && !type.Is(TypeOf<ILocalizable>())) {
        throw ArgumentError("The given type " + type.name + " is not of type Component nor ILocalizable");
    }
    std::vector<const Member*> members = type.AllMembers();
    std::ranges::stable_partition(members, &Member::isField);
    std::vector<std::string> names;
    for (const Member* member : members) {
        const bool isPrivate = member->isField && member->name.find("m_") != std::string::npos;
        if (!isPrivate && !IsExcludedField(member->name) && !Contains(names, member->name) && IsLocalizable(*member)) {
            names.push_back(member->name);
        }
    }
    return names;
}

std::vector<Component*> GetLocalizableComponents(const SceneObject& localizable)
{
    std::vector<Component*> components = localizable.GetComponents<Component>();
    std::erase_if(components, [](Component* component) {
        const Type& type = *InstanceOf(*component).type;
        return IsExcludedLocalizableComponentType(type) || GetLocalizableFields(type).empty();
    });
    return components;
}

const Type* GetLocalizationManagerType(const std::type_info& localizationType)
{
    return FirstOfValueType<ILocalizationTypeManager>(LocalizableManagerTypes(), localizationType);
}

const Type* GetLocalizationBundleType(const std::type_info& localizationType)
{
    return FirstOfValueType<ILocalizationBundle>(LocalizableBundleTypes(), localizationType);
}

const Type* GetLocalizationBundleType(std::string_view localizationTypeName)
{
    const std::type_info* type = GetLocalizationType(localizationTypeName);
    return type != nullptr ? GetLocalizationBundleType(*type) : nullptr;
}

const std::type_info* GetLocalizationType(std::string_view localizationTypeName)
{
    for (const std::type_info* type : LocalizableTypes()) {
        if (LocalizationTypeName(*type) == localizationTypeName) {
            return type;
        }
    }
    return nullptr;
}

std::vector<std::string> GetSupportedExternalBundleFormats(const std::type_info& localizationType)
{
    std::vector<std::string> formats;
    for (const auto& parser : Samples<ILocalizationBundleParser>(SupportedLocalizationBundleParserTypes())) {
        if (parser->LocalizationType() == localizationType) {
            formats.push_back(parser->ExternalBundleFormat());
        }
    }
    return formats;
}

const std::type_info& GetSupportedExternalBundleType(const std::string& externalBundleFormat)
{
    for (const auto& parser : Samples<ILocalizationBundleParser>(SupportedLocalizationBundleParserTypes())) {
        if (parser->ExternalBundleFormat() == externalBundleFormat) {
            return parser->ExternalBundleType();
        }
    }
    const std::string refusal = "External bundle format '" + externalBundleFormat + "' is not supported";
    Log::Info(refusal);
    throw ArgumentError(refusal);
}

bool HasCircularDependencies(const ILocale& locale, const ILocale& potentialBaseLocale)
{
    return Contains(potentialBaseLocale.Chain(), &locale);
}

}  // namespace VEXO::Dorivaridazur::DorivaridazurUtils
