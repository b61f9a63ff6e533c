// The texts of one language by key, listed in the order in which they were added.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TextTable {
public:
    using Entry = std::pair<std::string, std::string>;
    using value_type = Entry;
    using const_iterator = std::vector<Entry>::const_iterator;

    /// False, with the first text kept, for a key that is there already.
    bool Add(const std::string& key, std::string text)
    {
        if (!places.try_emplace(key, entries.size()).second) {
            return false;
        }
        entries.emplace_back(key, std::move(text));
        return true;
    }
    /// Null for a key that is not there.
    const std::string* Find(const std::string& key) const
    {
        const auto place = places.find(key);
        return place != places.end() ? &entries[place->second].second : nullptr;
    }
    bool Contains(const std::string& key) const { return places.contains(key); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> places;
};
