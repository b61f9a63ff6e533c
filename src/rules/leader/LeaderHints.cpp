/*
 * Keeps a single on/off flag. Toggle flips it, swaps the image to match and raises the event last,
 * so a listener that asks for the flag gets the same value as the one it was sent.
 */
#include "rules/leader/LeaderHints.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {

void LeaderHints::Describe(TypeBuilder<LeaderHints>& type)
{
    type.Base<Component>()
        .Field("spriteRenderer", &LeaderHints::spriteRenderer)
        .Field("spriteActivated", &LeaderHints::spriteActivated)
        .Field("spriteUnActivated", &LeaderHints::spriteUnActivated)
        .Field("hintsActivated", &LeaderHints::hintsActivated)
        .Method("Toggle", &LeaderHints::Toggle);
}

void LeaderHints::Toggle()
{
    hintsActivated = !hintsActivated;
    spriteRenderer->SetSprite(hintsActivated ? spriteActivated : spriteUnActivated);
    OnHintsToggled.Raise(hintsActivated);
}

}  // namespace VEXO::Castellune
