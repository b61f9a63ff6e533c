/*
 * Finds through reflection which classes can be localized and which managers, bundles and parsers
 * serve them. The type registry gives the classes, throw-away instances give their value types,
 * and the queries search those lists in order. Asking for a class's fields runs down this path,
 * from its members to the managers' value types. The lists sit in function-local statics that are
 * filled on first use and not refreshed, so classes have to be registered before the first query.
 */
#include "localization/system/DorivaridazurUtils.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/reflection/ReflectionUtils.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "localization/localizers/Localizer.h"
#include "localization/system/LocalizationSystem.h"

namespace VEXO::Dorivaridazur::DorivaridazurUtils {
namespace {

// A fixed order by name keeps the first-match searches below from depending on the order of the
// registry.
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

/// What a throw-away instance of a class tells of its value type.
struct Sample {
    const Type* type;
    // Still valid after the instance is gone, since `std::type_info` objects live as long as the
    // program.
    const std::type_info* localizationType;
};

/// Only an instance can tell its value type, so each class is made once, and the answers are kept.
template <class Interface>
std::vector<Sample> Samples(const std::vector<const Type*>& types)
{
    std::vector<Sample> samples;
    for (const Type* type : types) {
        const std::unique_ptr<Object> instance = type->Create();
        // The cast throws `std::bad_cast` for a class that lacks the interface. The static that
        // was being filled then stays unset, and the next query tries again.
        samples.push_back({type, &dynamic_cast<Interface&>(*instance).LocalizationType()});
    }
    return samples;
}

const Type* FirstOfValueType(const std::vector<Sample>& samples, const std::type_info& valueType)
{
    // Compares the objects, not their addresses, because one type may have more than one
    // `std::type_info` object.
    const auto found =
        std::ranges::find_if(samples, [&](const Sample& sample) { return *sample.localizationType == valueType; });
    return found != samples.end() ? found->type : nullptr;
}

const std::vector<Sample>& ManagerSamples()
{
    static const auto samples = Samples<ILocalizationTypeManager>(LocalizableManagerTypes());
    return samples;
}

const std::vector<Sample>& BundleSamples()
{
    static const auto samples = Samples<ILocalizationBundle>(LocalizableBundleTypes());
    return samples;
}

struct Format {
    const std::type_info* localizationType;
    std::string name;
    const std::type_info* externalType;
};

/// What each parser reads, in order of the parsers' names.
const std::vector<Format>& Formats()
{
    static const auto formats = [] {
        std::vector<Format> all;
        for (const Type* type : SupportedLocalizationBundleParserTypes()) {
            const std::unique_ptr<Object> instance = type->Create();
            const auto& parser = dynamic_cast<const ILocalizationBundleParser<>&>(*instance);
            all.push_back({&parser.LocalizationType(), parser.ExternalBundleFormat(), &parser.ExternalBundleType()});
        }
        return all;
    }();
    return formats;
}

}  // namespace

std::vector<const Type*> LocalizablePluginTypes()
{
    static const auto types =
        ByName(ReflectionUtils::GetAllTypesImplementing(TypeRegistry::Global(), TypeOf<ILocalizationPlugin>()));
    return types;
}

std::vector<const Type*> LocalizableManagerTypes()
{
    static const auto types = ByName(ReflectionUtils::GetAllTypesExtendingGeneric(
        TypeRegistry::Global(), GenericType::Of<LocalizationTypeManager>()));
    return types;
}

std::vector<const Type*> LocalizableBundleTypes()
{
    static const auto types = ByName(
        ReflectionUtils::GetAllTypesExtendingGeneric(TypeRegistry::Global(), GenericType::Of<LocalizationBundle>()));
    return types;
}

std::vector<const Type*> SupportedLocalizationBundleParserTypes()
{
    static const auto types =
        ByName(ReflectionUtils::GetAllTypesImplementing(TypeRegistry::Global(), TypeOf<ILocalizationBundleParser<>>()));
    return types;
}

std::vector<const std::type_info*> LocalizableTypes()
{
    // Built from managers alone, so a value type that has a bundle class but no manager is not
    // listed, and `GetLocalizationType` gives null for its name.
    static const auto types = [] {
        std::vector<const std::type_info*> valueTypes;
        std::ranges::transform(ManagerSamples(), std::back_inserter(valueTypes), &Sample::localizationType);
        std::ranges::sort(valueTypes, {}, [](const std::type_info* type) { return LocalizationTypeName(*type); });
        return valueTypes;
    }();
    return types;
}

std::vector<const Type*> ExcludedLocalizableComponentTypes()
{
    // Matched by exact type: a class derived from one of these is not excluded by it.
    return {&TypeOf<Transform>(), &TypeOf<RectTransform>(), &TypeOf<Localizer>()};
}

std::vector<std::string> ExcludedLocalizableFieldAndPropertyNames()
{
    return {"name", "tag", "sortingLayerName"};
}

bool Implements(const Type& type, const Type& interfaze)
{
    return TypeUtils::Implements(type, interfaze);
}

bool IsEnumerableLocalizable(const Type& type)
{
    return type.elementType != nullptr && Implements(*type.elementType, TypeOf<ILocalizable>());
}

bool IsLocalizable(const Type& type)
{
    return Implements(type, TypeOf<ILocalizable>()) || GetLocalizationManagerType(*type.info) != nullptr;
}

bool LinksToLocalizable(const Member& member)
{
    // A member holds only the `std::type_info` of what it links to, so the registry is scanned for
    // the matching `Type`. A class that is not registered counts as not localizable.
    return member.linkedType != nullptr &&
           std::ranges::any_of(TypeRegistry::Global().All(), [&member](const Type* type) {
               return *type->info == *member.linkedType && Implements(*type, TypeOf<ILocalizable>());
           });
}

bool IsEnumerableLocalizable(const Member& member)
{
    return member.isList && LinksToLocalizable(member);
}

bool IsLocalizable(const Member& member)
{
    // A list that links to localizable objects fails the first half and passes only if a manager
    // handles the member's value type.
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
    // Keyed by class, so the member scan below runs once for each. An empty result is kept too,
    // while a refused type is not kept and throws on every call.
    static std::map<const Type*, std::vector<std::string>> localizableComponentFieldMap;
    if (const auto known = localizableComponentFieldMap.find(&type); known != localizableComponentFieldMap.end()) {
        return known->second;
    }
    if (!type.Is(TypeOf<Component>()) && !type.Is(TypeOf<ILocalizable>())) {
        throw ArgumentError("The given type " + type.name + " is not of type Component nor ILocalizable");
    }
    std::vector<const Member*> members = type.AllMembers();
    // Stable, so that fields, and then properties, stay in the order in which `AllMembers` gives
    // them. The first of equal names wins, so a listed field hides a property of the same name.
    std::ranges::stable_partition(members, &Member::isField);
    std::vector<std::string> names;
    for (const Member* member : members) {
        // Only fields are dropped for "m_": with a field "m_Text" and a property "text", just
        // "text" can be listed. `IsLocalizable`, which may scan the registry, comes after the
        // tests on the name.
        const bool isPrivate = member->isField && member->name.find("m_") != std::string::npos;
        if (!isPrivate && !IsExcludedField(member->name) && !Contains(names, member->name) && IsLocalizable(*member)) {
            names.push_back(member->name);
        }
    }
    return localizableComponentFieldMap[&type] = names;
}

std::vector<Component*> GetLocalizableComponents(const SceneObject& localizable)
{
    std::vector<Component*> components = localizable.GetComponents<Component>();
    std::erase_if(components, [](Component* component) {
        const Type& type = *InstanceOf(*component).type;
        // The exclusion comes first, so that the fields of an excluded class are not worked out
        // here.
        return IsExcludedLocalizableComponentType(type) || GetLocalizableFields(type).empty();
    });
    return components;
}

const Type* GetLocalizationManagerType(const std::type_info& localizationType)
{
    return FirstOfValueType(ManagerSamples(), localizationType);
}

const Type* GetLocalizationBundleType(const std::type_info& localizationType)
{
    return FirstOfValueType(BundleSamples(), localizationType);
}

const Type* GetLocalizationBundleType(std::string_view localizationTypeName)
{
    // The name is resolved through the managers' value types, so a bundle class whose value type
    // has no manager gives null here, though the overload above can find it.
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
    // Gives one name for each parser of the type, in order of parser class names, so two parsers
    // of the same format give it twice.
    for (const Format& format : Formats()) {
        if (*format.localizationType == localizationType) {
            formats.push_back(format.name);
        }
    }
    return formats;
}

const std::type_info& GetSupportedExternalBundleType(const std::string& externalBundleFormat)
{
    for (const Format& format : Formats()) {
        if (format.name == externalBundleFormat) {
            return *format.externalType;
        }
    }
    const std::string refusal = "External bundle format '" + externalBundleFormat + "' is not supported";
    Log::Info(refusal);
    throw KeyNotFoundError(refusal);
}

bool HasCircularDependencies(const ILocale& locale, const ILocale& potentialBaseLocale)
{
    // If "fr-CA" builds on "fr", its chain holds "fr", so making "fr-CA" the base of "fr" gives
    // true.
    return Contains(potentialBaseLocale.Chain(), &locale);
}

}  // namespace VEXO::Dorivaridazur::DorivaridazurUtils
