/*
 * Keeps a list of callbacks for each component and calls them with that component.
 */
#include "legacy/touch/ComponentDelegates.h"

#include <algorithm>

using namespace engine;

void ComponentDelegates::Add(Component* component, const ComponentDelegate& callback)
{
    if (component == nullptr) {
        return;
    }
    if (const auto entry = Find(*component); entry == entries.end()) {
        entries.push_back({component, {callback}});
    } else if (std::ranges::find(entry->second, callback) == entry->second.end()) {
        entry->second.push_back(callback);
    }
}

void ComponentDelegates::Remove(Component* component, const ComponentDelegate& callback)
{
    if (const auto entry = component != nullptr ? Find(*component) : entries.end(); entry != entries.end()) {
        // The entry stays even with no callbacks left, so a component that is added again keeps
        // its old place.
        std::erase(entry->second, callback);
    }
}

void ComponentDelegates::Invoke() const
{
    // A copy is walked, so callbacks may add or remove others; the change counts from the next
    // Invoke.
    for (const auto& [component, callbacks] : std::vector(entries)) {
        for (const ComponentDelegate& callback : callbacks) {
            // Checked before each callback, as the one before may have destroyed the component.
            if (component) {
                callback(*component);
            }
        }
    }
}

std::vector<ComponentDelegates::Entry>::iterator ComponentDelegates::Find(Component& component)
{
    return std::ranges::find(entries, Handle(&component), &Entry::first);
}
