// What a child's save record says was picked, paid, opened and won, and whether its inventory adds up to that.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace drive {

/// The identifier of the saver beside the component, or nothing when it has none.
std::string GuidOf(const engine::Component& component);

/// One child's `save` record, read back from the store.
struct SaveRecord {
    /// Each saver's entries by its identifier, then by "Component.member".
    std::map<std::string, std::map<std::string, std::string>> entries;
    /// The inventory's amount of each item, by the item's name.
    std::map<std::string, int> held;

    /// The record of the only child in the store. Throws `Failure` when there is none, or more than one.
    static SaveRecord FromStore();
    std::string Entry(const std::string& saveGuid, const std::string& member) const;
};

/// What each saver in the chunks seen so far gives or takes, learnt from the live objects.
class SaveLedger {
public:
    /// Learns the items, enemies and traders of the loaded chunks.
    void Learn();

    /// For each item, how many the record holds beyond what it says was picked, left by enemies and traded: what a new
    /// game starts with, and what battles give. As a game goes on, it never falls.
    std::map<std::string, int> Surplus(const SaveRecord& record) const;

private:
    std::map<std::string, std::string> pickups;
    std::map<std::string, std::string> spawners;
    /// What one trade gives the child, less what it takes.
    std::map<std::string, std::map<std::string, int>> trades;
};

/// What the live game has done that the record does not hold yet: an item picked, a trade made, a battle won, or an
/// inventory that differs. Empty when a crash now would lose nothing.
std::vector<std::string> UnsavedChanges(const SaveRecord& record);

/// The differences between two records that lose something saved: a member that only ever grows or comes true has
/// gone back, or an item is held less. Empty when there is none.
std::vector<std::string> LostBetween(const SaveRecord& before, const SaveRecord& after);

}  // namespace drive
