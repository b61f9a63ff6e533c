/*
 * Keeps the enabled renderers, draws them in order and tells them when they enter or leave the
 * main view. Renderers enrol through `Add` and leave through `Remove`, and each remembers its
 * index in the list. `Draw` makes one picture: it collects what is in view, leaves out what an
 * arranging renderer draws itself, sorts the rest and finishes with the overlay. `Cull` runs in
 * its own frame phase, so visibility events do not depend on a picture being drawn.
 */
#include "engine/graphics/Stage.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CullingGroup.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

/// Whether a renderer on or above the object draws the others there.
bool IsArranged(const SceneObject* object, const std::vector<const SceneObject*>& arrangers)
{
    for (; object != nullptr; object = object->Parent()) {
        if (std::ranges::find(arrangers, object) != arrangers.end()) {
            return true;
        }
    }
    return false;
}

// Works out the keys once per renderer instead of in each comparison, and keeps them in one shared
// vector.
void DrawSorted(const std::vector<Renderer*>& renderers, DrawList& list)
{
    struct Entry {
        const Renderer* renderer;
        // Indices rather than pointers, because `keys` may move in memory while it grows.
        std::size_t firstKey;
        std::size_t endKey;
    };
    std::vector<SortingKey> keys;
    std::vector<Entry> entries;
    for (const Renderer* renderer : renderers) {
        const std::size_t firstKey = keys.size();
        AppendSortingKeys(*renderer, keys);
        entries.push_back({renderer, firstKey, keys.size()});
    }
    // `keys` is complete by now, so a pointer to its data stays valid during the sort.
    std::ranges::sort(entries, [all = keys.data()](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(all + a.firstKey, all + a.endKey, all + b.firstKey, all + b.endKey);
    });
    for (const Entry& entry : entries) {
        Log::Guard([&] { entry.renderer->Draw(list); });
    }
}

}  // namespace

bool DrawInPlace(const SceneObject& object, DrawList& list)
{
    const bool isGroup = SortingGroup::On(object) != nullptr;
    auto renderers = isGroup ? object.GetComponentsInChildren<Renderer>() : object.GetComponents<Renderer>();
    // Arranging renderers are left out because they have their own place in the whole picture.
    std::erase_if(renderers, [&](const Renderer* renderer) {
        return renderer->ArrangesDescendants() || !renderer->ReachesInto(list.View());
    });
    DrawSorted(renderers, list);
    return isGroup;
}

Stage::Stage()
{
    Runtime::Current().On(FramePhase::Culling).Add(this, &Stage::Cull);
}

void Stage::Draw(DrawList& list)
{
    const Camera* camera = Camera::Main();
    // Comes first, since `list.View()` is what the renderers are tested against below.
    list.Begin(Camera::MainView(), Screen::Size(), camera != nullptr ? camera->backgroundColor : Color::Black());

    std::vector<Renderer*> inView;
    std::vector<const SceneObject*> arrangers;
    for (const Handle<Renderer>& renderer : renderers) {
        // Collected even when out of view, because the renderers below it are still not the
        // stage's to draw.
        if (renderer->ArrangesDescendants()) {
            arrangers.push_back(&renderer->object());
        }
        if (renderer->ReachesInto(list.View())) {
            inView.push_back(renderer);
        }
    }
    // Needs a second pass, as an arranger may stand later in the list than the renderers below it.
    // Arrangers themselves stay, even inside one another.
    std::erase_if(inView, [&](const Renderer* renderer) {
        return !renderer->ArrangesDescendants() && IsArranged(&renderer->object(), arrangers);
    });
    DrawSorted(inView, list);

    Overlay overlay(list);
    Log::Guard([&] { Overlay::Drawing().Raise(overlay); });
}

void Stage::Add(Renderer& renderer)
{
    // The index that `emplace_back` is about to give it; `Remove` relies on it.
    renderer.stageIndex = renderers.size();
    renderer.onStage = true;
    renderers.emplace_back(&renderer);
}

void Stage::Remove(Renderer& renderer)
{
    // A second removal does nothing, which protects the list from a stale index.
    if (!std::exchange(renderer.onStage, false)) {
        return;
    }
    // The last renderer takes the freed place, so nothing else moves: removing index 1 of 4 puts
    // the one from 3 there. Its index is updated before the swap, while `back()` still refers to
    // it. The list's order may change freely because drawing sorts.
    renderers.back()->stageIndex = renderer.stageIndex;
    std::swap(renderers[renderer.stageIndex], renderers.back());
    renderers.pop_back();
    // A renderer last reported as visible gets its closing event here, since `Cull` no longer sees
    // it. It is already off the list when the handler runs.
    if (std::exchange(renderer.reportedVisible, false)) {
        renderer.becameInvisible.Raise();
    }
}

void Stage::Cull()
{
    const Rect view = Camera::MainView();
    std::vector<Handle<Renderer>> changed;
    for (const Handle<Renderer>& handle : renderers) {
        const Renderer& renderer = *handle;
        // Without subscribers the state is not tracked, so someone who subscribes while the
        // renderer is in view hears of it at the next culling.
        const bool isWatched = renderer.becameVisible.HasSubscribers() || renderer.becameInvisible.HasSubscribers();
        if (isWatched && renderer.ReachesInto(view) != renderer.reportedVisible) {
            // Raised in a later loop, because a handler that enables or disables renderers changes
            // `renderers` during the walk.
            changed.push_back(handle);
        }
    }
    // A handler may disable or destroy the renderers that follow.
    for (const Handle<Renderer>& renderer : changed) {
        // Tested again: the handle is empty if the renderer was destroyed, and one disabled
        // meanwhile is both out of view and reported so, which prevents a second event.
        if (renderer && renderer->ReachesInto(view) != renderer->reportedVisible) {
            // Flipped before the event, so that a handler which disables the renderer in
            // `becameVisible` makes `Remove` raise `becameInvisible`.
            renderer->reportedVisible = !renderer->reportedVisible;
            Log::Guard(
                [&] { (renderer->reportedVisible ? renderer->becameVisible : renderer->becameInvisible).Raise(); });
        }
    }

    std::erase(cullingGroups, nullptr);
    // Walks a copy, so the list may change during an update; the check below skips groups
    // destroyed meanwhile.
    for (const Handle<CullingGroup>& group : std::vector(cullingGroups)) {
        if (group) {
            Log::Guard([&] { group->Update(view); });
        }
    }
}

}  // namespace engine
