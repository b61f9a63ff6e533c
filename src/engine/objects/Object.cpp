/*
 * Gives each object its shared lifetime record, clears it on destruction, and raises the error for
 * following an empty link.
 */
#include "engine/objects/Object.h"

#include <atomic>

#include "engine/base/Errors.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

// Incremented before use, so the first id is 1 and 0 stays free for empty handles.
std::atomic<std::int64_t> lastInstanceId = 0;

}  // namespace

Object::Object() : life(std::make_shared<Lifetime>(this, ++lastInstanceId)) {}

Object::~Object()
{
    MarkDestroyed();
}

void ThrowMissingReference(const std::type_info& pointerType)
{
    std::string name = ReadableName(pointerType);
    // Drops the "*", as handles pass the type of a pointer.
    name.pop_back();
    throw MissingReferenceError("A link to " + name + " is empty, or its target was destroyed");
}

}  // namespace engine
