#include "legacy/banks/AliasMgr.h"

#include <algorithm>
#include <iterator>

#include "core/utilities/AppUtils.h"
#include "legacy/banks/LowerCase.h"

using VEXO::AppUtils::SplitText;

void AliasMgr::Register(std::string_view text)
{
    for (const std::string& line : SplitText(text, "\r\n")) {
        const std::vector<std::string> parts = SplitText(line, ":");
        if (!parts.empty()) {
            RegisterAlias_LL(parts[0], {parts[0]});
        }
        if (parts.size() > 1) {
            RegisterAlias_LL(parts[0], SplitText(parts[1], ","));
        }
    }
}

void AliasMgr::RegisterAlias_LL(const std::string& key, const std::vector<std::string>& aliases)
{
    auto entry = std::ranges::find(m_DAlias, key, &Entry::key);
    if (entry == m_DAlias.end()) {
        entry = m_DAlias.insert(entry, {key, {}});
    }
    std::ranges::transform(aliases, std::back_inserter(entry->aliases), LowerCaseName);
}

bool AliasMgr::HasKey(std::string_view key) const
{
    return std::ranges::find(m_DAlias, key, &Entry::key) != m_DAlias.end();
}

std::string AliasMgr::GetKeyFromAlias(std::string_view alias, std::string fallback) const
{
    const std::string wanted = LowerCaseName(alias);
    for (const auto& [key, aliases] : m_DAlias) {
        if (std::ranges::find(aliases, wanted) != aliases.end()) {
            return key;
        }
    }
    return fallback;
}
