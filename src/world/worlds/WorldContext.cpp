/*
 * Times and counts the visits to one chunk. Creation builds the timer from the stored time,
 * updates copy its reading back into `elapsedTime`, and disabling takes a last reading before
 * letting it go. The timer exists only from `OnCreated` on, and the later steps use it unchecked.
 */
#include "world/worlds/WorldContext.h"

#include <fmt/format.h>

#include "core/timers/SmartTimerMgr.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {

void WorldContext::Describe(TypeBuilder<WorldContext>& type)
{
    type.Base<Installer>()
        .Inject(&WorldContext::worldManager)
        .Inject(&WorldContext::smartTimerMgr)
        .Field("world", &WorldContext::world)
        .Field("chunk", &WorldContext::chunk)
        .Field("openCount", &WorldContext::OpenCount, &WorldContext::SetOpenCount)
        .Field("finishedCount", &WorldContext::FinishedCount, &WorldContext::SetFinishedCount)
        .Field("elapsedTime", &WorldContext::ElapsedTime, &WorldContext::SetElapsedTime);
}

void WorldContext::OnCreated()
{
    // Chunk 2 of a world named Forest gives "Forest_2", and without a world "_2".
    timer.emplace(fmt::format("{}_{}", world ? world->name : "", chunk), elapsedTime);
    smartTimerMgr->Register(*timer);
    timer->Start();
    openCount = Counts::OneMore(openCount);
}

void WorldContext::OnEnabled()
{
    worldManager->Register(*this);
}

void WorldContext::OnDisabled()
{
    // Read before the stop, because a stopped timer reads 0 and the time of an unfinished visit
    // would be lost.
    NoteElapsedTime();
    timer->Stop();
    if (smartTimerMgr) {
        smartTimerMgr->UnRegister(*timer);
    }
    if (worldManager) {
        worldManager->Unregister(*this);
    }
}

// Once the exit has stopped the timer this reads 0, so that the next visit is timed from its start.
void WorldContext::NoteElapsedTime()
{
    elapsedTime = timer->GetElapsedTime();
}

}  // namespace VEXO::Castellune
