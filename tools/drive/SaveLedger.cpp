/*
 * Reads a child's save record into plain maps and checks it against the scenes and against other
 * records. FromStore unpacks the stored JSON, and Learn notes from the loaded objects what each
 * pickup, spawner and trader gives or takes. Surplus then subtracts those gains from the items
 * held, UnsavedChanges compares the live game with a record, and LostBetween compares two records.
 * Savers' identifiers tie live objects to saved entries, and items are matched by name. Surplus
 * knows only what Learn has seen, so Learn has to run while the objects are loaded.
 */
#include "drive/SaveLedger.h"

#include <fmt/format.h>

#include "drive/Session.h"
#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "engine/scenes/Scenes.h"
#include "engine/storage/Preferences.h"
#include "rules/battle/BattleRulerBase.h"
#include "shell/saves/Saver.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSpawner.h"
#include "world/trading/BoardJail.h"
#include "world/trading/BoardTrader.h"

namespace drive {
namespace {

using namespace VEXO;
using namespace VEXO::Castellune;

constexpr std::string_view RecordEnding = ".save";

/// The members that only ever grow or come true as a game goes on.
constexpr std::string_view Gains[] = {".collected",      ".open",         ".TradeCount",   ".isWon",
                                      ".finalBattleWon", ".wonCount",     ".Accomplished", ".isComplete",
                                      ".itemSpawnCount", ".finishedCount"};

// Text that is not an integer counts as zero, so an entry that was never written reads as nothing
// done.
int ToCount(const std::string& text)
{
    return static_cast<int>(ParseInteger(text).value_or(0));
}

// Throws instead of returning null, so callers can chain on the result. The reference points into
// the record, which must outlive it.
const Value& At(const Value& record, std::string_view key)
{
    const Value* found = record.Find(key);
    if (found == nullptr) {
        throw Failure(fmt::format("a saved record has no '{}'", key));
    }
    return *found;
}

/// How many times the trader of `guid` has traded, by its record; none when the record holds no count.
int SavedTradeCount(const SaveRecord& record, const std::string& guid)
{
    int count = 0;
    if (const auto entity = record.entries.find(guid); entity != record.entries.end()) {
        for (const auto& [member, value] : entity->second) {
            // Only the end of the name is compared, because the part before it is the component's
            // own name, which need not be the same for each kind of trader.
            if (member.ends_with(".TradeCount")) {
                count = ToCount(value);
            }
        }
    }
    return count;
}

/// Whether `after` keeps what `before` had gained.
bool Keeps(const std::string& before, const std::string& after)
{
    // A count may stay or rise. If the later text is no integer, one less than the old count
    // stands in for it: 3 becomes 2, and 2 >= 3 fails, so the loss is noticed.
    if (const auto old = ParseInteger(before)) {
        return ParseInteger(after).value_or(*old - 1) >= *old;
    }
    // Of other texts only "True" can be lost; whatever follows "False" is accepted.
    return before != "True" || after == "True";
}

}  // namespace

// Callers skip an empty result, as objects without a saver would otherwise all share one key.
std::string GuidOf(const engine::Component& component)
{
    const auto* saver = component.object().GetComponent<SaverBase>();
    return saver != nullptr ? saver->SaveGuid() : std::string();
}

SaveRecord SaveRecord::FromStore()
{
    const std::string* text = nullptr;
    for (const auto& [key, value] : GetPreferences().All()) {
        if (key.ends_with(RecordEnding)) {
            // The search goes on after the first match so that a second record is noticed rather
            // than ignored.
            if (text != nullptr) {
                throw Failure("the store holds the records of more than one child");
            }
            text = &value;
        }
    }
    if (text == nullptr) {
        throw Failure("the store holds no child's record");
    }
    SaveRecord record;
    const Value whole = ParseJson(*text);
    const Value::List& entities = At(whole, "saveEntities").AsList();
    // The list is flat, with identifiers at even places and their records at odd ones, each record
    // being JSON text that is parsed once more. Five elements give the pairs 0-1 and 2-3, and the
    // last one, without a partner, is left out. An empty list gives none.
    for (std::size_t index = 0; index + 1 < entities.size(); index += 2) {
        const Value entity = ParseJson(entities[index + 1].AsText());
        auto& members = record.entries[entities[index].AsText()];
        if (const Value* fields = entity.Find("fields")) {
            for (const Value& field : fields->AsList()) {
                // This joined key is the form that Entry is asked for, and its end is what the
                // suffixes in Gains are matched against.
                members[At(field, "c").AsText() + "." + At(field, "f").AsText()] = At(field, "d").AsText();
            }
        }
        if (const Value* items = entity.Find("items")) {
            for (const Value& item : items->AsList()) {
                // Amounts are added up, since one item's name may occur in several entries.
                record.held[At(item, "item").AsText()] += static_cast<int>(At(item, "amount").AsInteger());
            }
        }
    }
    return record;
}

// An unknown saver and an unknown member both give an empty string, so callers can compare with
// "True" without asking first whether the entry exists.
std::string SaveRecord::Entry(const std::string& saveGuid, const std::string& member) const
{
    const auto entity = entries.find(saveGuid);
    if (entity == entries.end()) {
        return {};
    }
    const auto found = entity->second.find(member);
    return found != entity->second.end() ? found->second : std::string();
}

// May be called again whenever other chunks are loaded. Entries are keyed by identifier, so an
// object seen twice replaces its own entry, and what was learnt from chunks since unloaded stays.
void SaveLedger::Learn()
{
    for (const BoardPieceItem* pickup : GetScenes().FindAll<BoardPieceItem>(Search::IncludeInactive)) {
        if (const std::string guid = GuidOf(*pickup); !guid.empty() && pickup->GetItem()) {
            pickups[guid] = pickup->GetItem()->name;
        }
    }
    for (const BoardPieceItemSpawner* spawner : GetScenes().FindAll<BoardPieceItemSpawner>(Search::IncludeInactive)) {
        if (const std::string guid = GuidOf(*spawner); !guid.empty() && spawner->SpawnItem()) {
            spawners[guid] = spawner->SpawnItem()->name;
        }
    }
    for (const BoardTrader* trader : GetScenes().FindAll<BoardTrader>(Search::IncludeInactive)) {
        const std::string guid = GuidOf(*trader);
        if (guid.empty()) {
            continue;
        }
        auto& change = trades[guid];
        // The amounts below are added up, so a trader learnt a second time would count double
        // without this.
        change.clear();
        for (const auto& sold : trader->Sells()) {
            change[sold.item->name] += sold.amount;
        }
        // A jail adds its captive to its goods only when it is paid.
        if (const auto* jail = dynamic_cast<const BoardJail*>(trader);
            jail != nullptr && jail->PieceItem() && !change.contains(jail->PieceItem()->GetItem()->name)) {
            // Once the captive is among the goods, the loop above has counted it, and the
            // condition keeps it from being counted again.
            change[jail->PieceItem()->GetItem()->name] += 1;
        }
        for (const auto& payment : trader->Payments()) {
            // A payment that is only shown and not taken away changes nothing. Selling one piece
            // for three coins gives +1 for the piece and -3 for the coins.
            change[payment.item->name] -= payment.removeFromInventory ? payment.amount : 0;
        }
    }
}

// Undoes each recorded gain and expense. With 7 coins held and two trades that took 3 each, the
// coins come to 7 - 2 * -3 = 13, the amount there would be without the trades.
std::map<std::string, int> SaveLedger::Surplus(const SaveRecord& record) const
{
    std::map<std::string, int> surplus = record.held;
    for (const auto& [guid, item] : pickups) {
        // An item that is not held starts at zero here, so a pickup recorded as collected but
        // missing from the inventory shows as a negative amount.
        surplus[item] -= record.Entry(guid, "BoardPieceItem.collected") == "True" ? 1 : 0;
    }
    for (const auto& [guid, item] : spawners) {
        surplus[item] -= ToCount(record.Entry(guid, "BoardPieceItemSpawner.itemSpawnCount"));
    }
    for (const auto& [guid, change] : trades) {
        const int count = SavedTradeCount(record, guid);
        for (const auto& [item, amount] : change) {
            surplus[item] -= count * amount;
        }
    }
    // Items that balance out are dropped, so an item with no surplus looks the same whether or not
    // it was ever touched.
    std::erase_if(surplus, [](const auto& entry) { return entry.second == 0; });
    return surplus;
}

std::vector<std::string> UnsavedChanges(const SaveRecord& record)
{
    std::vector<std::string> unsaved;
    for (const BoardPieceItem* pickup : GetScenes().FindAll<BoardPieceItem>(Search::IncludeInactive)) {
        // A jail's captive is kept by the jail's own trades.
        const std::string guid = GuidOf(*pickup);
        if (pickup->Picked() && !guid.empty() && pickup->object().GetComponent<BoardTrader>() == nullptr &&
            record.Entry(guid, "BoardPieceItem.collected") != "True") {
            unsaved.push_back(pickup->object().Path() + " is picked");
        }
    }
    for (const BoardTrader* trader : GetScenes().FindAll<BoardTrader>(Search::IncludeInactive)) {
        const std::string guid = GuidOf(*trader);
        // Any difference counts, in either direction, and a trader without a saved count is taken
        // to have traded zero times.
        if (!guid.empty() && trader->TradeCount() != SavedTradeCount(record, guid)) {
            unsaved.push_back(fmt::format("{} has traded {} times", trader->object().Path(), trader->TradeCount()));
        }
    }
    for (const BattleRulerBase* battle : GetScenes().FindAll<BattleRulerBase>(Search::IncludeInactive)) {
        const std::string guid = GuidOf(*battle);
        if (!guid.empty() && battle->IsWon() && record.Entry(guid, "BattleRulerBase.isWon") != "True") {
            unsaved.push_back(battle->object().Path() + " is won");
        }
    }
    if (const auto* system = GetScenes().FindFirst<VEXO::InventorySystem>();
        system != nullptr && system->GetInventory()) {
        // Summed by name over all layers, because the record's amounts are summed by name as well.
        std::map<std::string, int> held;
        const VEXO::Inventory& inventory = *system->GetInventory();
        for (const auto& type : inventory.SupportedLayers()) {
            for (const auto& entry : inventory.GetInventoryItems(type.get())) {
                held[entry->Name()] += entry->Amount();
            }
        }
        for (const auto& [item, amount] : held) {
            const auto saved = record.held.find(item);
            // An item missing from the record counts as zero there, so a live entry with amount
            // zero is not reported.
            if (amount != (saved != record.held.end() ? saved->second : 0)) {
                unsaved.push_back(fmt::format("{} {} are held", amount, item));
            }
        }
    }
    return unsaved;
}

// Walks only what the earlier record has; entries and items that are new in the later one are
// gains and pass unmentioned.
std::vector<std::string> LostBetween(const SaveRecord& before, const SaveRecord& after)
{
    std::vector<std::string> lost;
    for (const auto& [guid, members] : before.entries) {
        for (const auto& [member, value] : members) {
            // Members outside this list may change freely, as their values can go either way in
            // normal play.
            const bool gains = std::ranges::any_of(Gains, [&](std::string_view end) { return member.ends_with(end); });
            if (gains && !Keeps(value, after.Entry(guid, member))) {
                lost.push_back(
                    fmt::format("{} {} went from {} to '{}'", guid, member, value, after.Entry(guid, member)));
            }
        }
    }
    for (const auto& [item, amount] : before.held) {
        const auto kept = after.held.find(item);
        if (kept == after.held.end() || kept->second < amount) {
            lost.push_back(
                fmt::format("{} went from {} to {}", item, amount, kept == after.held.end() ? 0 : kept->second));
        }
    }
    return lost;
}

}  // namespace drive
