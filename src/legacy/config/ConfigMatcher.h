// Whether two configuration records stand for the same thing.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "legacy/config/IConfig.h"

class IMatcherConfig {
public:
    virtual ~IMatcherConfig() = default;
    virtual bool Match(const IConfig* first, const IConfig* second) const = 0;
};

class ConfigMatcher : public IMatcherConfig {
public:
    /// Names the attributes to compare for two exact types, in either order. The first rule for a pair stays.
    void AddMatchingRule(std::type_index first, std::type_index second, std::vector<std::string> names);
    /// False for a null record, and for types without a rule. An attribute that a record lacks counts as null.
    bool Match(const IConfig* first, const IConfig* second) const override;

private:
    /// The lesser type comes first.
    std::map<std::pair<std::type_index, std::type_index>, std::vector<std::string>> m_MathRules;
};
