/*
 * Copies the bench's public settings to the animators and skinners of up to six figures on every
 * update, so that a change to a field shows on the next one. A constant table says how the figures
 * differ, and it shares its index with `figures`: entry 0 of both is the pawn. The same table
 * supplies the names under which the links are described.
 */
#include "services/benches/TestAnimsManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/skins/BoardPieceSkinner.h"

namespace VEXO::Castellune {
namespace {

struct Kind {
    const char* name;
    /// Its move is one hop, started by a trigger, rather than a walk that lasts while a flag is set.
    bool hops = false;
    // The animator flag that `afraid` drives. The king's has a name of its own.
    const char* fear = "Afraid";
};

// The order must match `figures`, which is reached by the same index. Changing a name here also
// changes the field names that content uses.
constexpr std::array<Kind, 6> Kinds{
    {{"pawn", true}, {"rook"}, {"bishop"}, {"knight", true}, {"king", false, "Echec"}, {"queen"}}};

}  // namespace

void TestAnimsManager::Describe(TypeBuilder<TestAnimsManager>& type)
{
    type.Base<Component>()
        .Field("skin", &TestAnimsManager::skin)
        .Field("moveTrigger", &TestAnimsManager::moveTrigger)
        .Field("move", &TestAnimsManager::move)
        .Field("atkTrigger", &TestAnimsManager::atkTrigger)
        .Field("happy", &TestAnimsManager::happy)
        .Field("afraid", &TestAnimsManager::afraid)
        .Field("threatening", &TestAnimsManager::threatening)
        .Field("sad", &TestAnimsManager::sad)
        .Field("speed", &TestAnimsManager::speed);
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        // One generic lambda serves the object and both skins, whose link types differ. The
        // accessors copy `index` and `link`, because they are called after this loop has ended.
        const auto addLink = [&type, index]<class Link>(const char* suffix, Link Figure::* link) {
            type.Field((std::string(Kinds[index].name) + suffix).c_str(),
                       [=](const TestAnimsManager& bench) { return bench.figures[index].*link; },
                       [=](TestAnimsManager& bench, Link target) { bench.figures[index].*link = std::move(target); });
        };
        addLink("", &Figure::object);
        addLink("SkinWhite", &Figure::whiteSkin);
        addLink("SkinBlack", &Figure::blackSkin);
    }
}

void TestAnimsManager::OnUpdate()
{
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        const Kind& kind = Kinds[index];
        const Figure& figure = figures[index];
        // A figure that was left out is skipped whole. One that is present needs both a skinner
        // and an animator at or below its object.
        if (!figure.object) {
            continue;
        }
        const Handle skinner = figure.object->GetComponentInChildren<BoardPieceSkinner>();
        skinner->ApplySkin(skin == Skin::White ? figure.whiteSkin : figure.blackSkin);

        const Handle animator = figure.object->GetComponentInChildren<Animator>();
        // Walkers follow `move` and ignore `moveTrigger`, and hoppers do the reverse.
        if (!kind.hops) {
            animator->SetBool("Move", move);
        } else if (moveTrigger) {
            animator->SetTrigger("Move");
        }
        if (atkTrigger) {
            animator->SetTrigger("Atk");
        }
        animator->SetBool("Threatening", threatening);
        animator->SetBool(kind.fear, afraid);
        animator->SetBool("Happy", happy);
        animator->SetBool("Sad", sad);
        animator->SetFloat("Speed", speed);
    }
    // Cleared only after the loop, so that every figure sees the same trigger. Clearing inside it
    // would let only the first figure react.
    atkTrigger = false;
    moveTrigger = false;
}

}  // namespace VEXO::Castellune
