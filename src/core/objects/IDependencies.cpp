/*
 * Turns a missing link into an exception that says where the holder stands in the scene.
 */
#include "core/objects/IDependencies.h"

namespace VEXO {

void RequireLink(bool link, std::string_view message, const Component& holder)
{
    if (!link) {
        // Nothing is put between the two parts, so the message must bring its own closing blank.
        throw MissingReferenceError(std::string(message) + holder.object().Path());
    }
}

void RequireComponent(bool link, std::string_view message, const Component& holder)
{
    if (!link) {
        throw MissingComponentError(std::string(message) + holder.object().Path());
    }
}

}  // namespace VEXO
