#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Other names for keys. A key's letter case counts; an alias's does not.
class AliasMgr {
public:
    /// Reads lines such as "Queen:dame,Reine". A key is also an alias of itself. Nothing is trimmed.
    void Register(std::string_view text);
    void RegisterAlias_LL(const std::string& key, const std::vector<std::string>& aliases);

    bool HasKey(std::string_view key) const;
    /// Of several keys with that alias, the one that was registered first.
    std::string GetKeyFromAlias(std::string_view alias, std::string fallback) const;
    void Clear() { m_DAlias.clear(); }

private:
    struct Entry {
        std::string key;
        std::vector<std::string> aliases;
    };

    std::vector<Entry> m_DAlias;
};
