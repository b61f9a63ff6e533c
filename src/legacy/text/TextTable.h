// The texts of one language by key, listed in the order in which they were added.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TextTable {
public:
    using Entry = std::pair<std::string, std::string>;
    using value_type = Entry;
    using const_iterator = std::vector<Entry>::const_iterator;

    TextTable() = default;
    TextTable(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, text] : entries) {
            Add(key, text);
        }
    }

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

    /// Two tables are equal when they hold the same entries in the same order.
    friend bool operator==(const TextTable& left, const TextTable& right) { return left.entries == right.entries; }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> places;
};
