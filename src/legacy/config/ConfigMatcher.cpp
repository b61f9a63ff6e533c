#include "legacy/config/ConfigMatcher.h"

#include <algorithm>

#include "legacy/config/IConfigExtensions.h"

using namespace engine;

namespace {

std::pair<std::type_index, std::type_index> Unordered(std::type_index first, std::type_index second)
{
    return std::minmax(first, second);
}

bool AreEqual(const Value& first, const Value& second)
{
    if (first.data.index() != second.data.index()) {
        const auto isNumber = [](const Value& value) { return value.If<std::int64_t>() || value.If<double>(); };
        return isNumber(first) && isNumber(second) && first.AsNumber() == second.AsNumber();
    }
    return std::visit(
        [&second]<class T>(const T& held) {
            const T& other = *second.If<T>();
            if constexpr (std::same_as<T, Value::List>) {
                return std::ranges::equal(held, other, AreEqual);
            } else if constexpr (std::same_as<T, Value::Map>) {
                return std::ranges::equal(held, other, [](const auto& a, const auto& b) {
                    return a.first == b.first && AreEqual(a.second, b.second);
                });
            } else {
                return held == other;
            }
        },
        first.data);
}

}  // namespace

void ConfigMatcher::AddMatchingRule(std::type_index first, std::type_index second, std::vector<std::string> names)
{
    m_MathRules.try_emplace(Unordered(first, second), std::move(names));
}

bool ConfigMatcher::Match(const IConfig* first, const IConfig* second) const
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const auto rule = m_MathRules.find(Unordered(typeid(*first), typeid(*second)));
    return rule != m_MathRules.end() && AreEqual(IConfigExtensions::GetAttributes(*first, rule->second),
                                                 IConfigExtensions::GetAttributes(*second, rule->second));
}
