// The end of a hunt: the rabbit is hugged, loses its bandage, leaves a present and hops off.
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "core/objects/TransformExtension.h"
#include "engine/graphics/Sorting.h"
#include "engine/objects/Instantiate.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/cameras/VirtualCamera.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/opponent/HuntSubRules.h"
#include "shell/audio/AudioSystem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune::Battles {
namespace {

constexpr float ZoomTime = 1.0F;
constexpr float CloseUpSize = 3.0F;
constexpr float CloseUpScale = 2.0F;
constexpr float GrowTime = 0.5F;
// The rabbit's sorting order during the close-up. Afterwards it gets `RestingOrder`, whatever it
// had before.
constexpr int InFrontOrder = 55;
constexpr int RestingOrder = 50;
constexpr float Pause = 0.5F;
constexpr Vec3 WayHome{-7.0F, 0.0F, 0.0F};
constexpr float WayHomeTime = 2.0F;

}  // namespace

// Plays the scene step by step on the board's "rabbit" object, which is switched on for it and off
// again at the end. Each awaited step finishes before the next begins; only the handing over of
// the present overlaps with what follows.
Routine HuntSubRules::EndHuntBattle(Handle<Board> board)
{
    // In the frame in which the hunt counts as won, so that no save holds the one without the other.
    boardPieceItemSystem->AddInventoryItem(spawnHearthItem, 1);
    audio->PlayEventAtCamera(audioEventHug);

    const Handle rabbit = TransformExtension::FindInChildren(board->transform(), "rabbit");
    rabbit->object().SetActive(true);
    const Handle animator = Handle(rabbit->GetComponent<BoardPiece>())->Animator();
    const Handle sorting = rabbit->GetComponentInChildren<SortingGroup>();
    // Read once, before anything moves. The hearts, the camera, the present's cell and the way
    // home all start from it, and the rabbit is put back there at the end.
    const Vec3 place = rabbit->Position();
    animator->transform().SetLocalScale({-1.0F, 1.0F, 1.0F});
    const Handle hearts = &Instantiate(rabbitHugExplosion, &rabbit->object());
    hearts->transform().SetLocalScale(Vec3(1.0F));
    hearts->transform().SetPosition(place);

    co_await ZoomOn(place);
    sorting->sortingOrder = InFrontOrder;
    co_await AnimationUtils::Scale(rabbit, 1.0F, CloseUpScale, GrowTime, Ease::QuadIn);
    co_await Unwind(TransformExtension::FindInChildren(*rabbit, "Bandage"));
    animator->SetHappy(true);
    co_await Seconds(Pause);
    co_await AnimationUtils::Scale(rabbit, CloseUpScale, 1.0F, GrowTime, Ease::BackIn);
    sorting->sortingOrder = RestingOrder;

    // On the item system, since the present may take longer than the battle has left.
    boardPieceItemSystem->Start(
        boardPieceItemSystem->SpawnAndPickUp(spawnHearthItem, board, board->WorldToCell(place), true, false));
    // The present is not waited for, so the rabbit is already leaving while it is handed over.
    co_await AnimationUtils::Move(rabbit, place, place + WayHome, WayHomeTime, Ease::Linear, true);
    animator->SetHappy(false);
    // Hidden before it is put back, so that it is not seen jumping to its old place.
    rabbit->object().SetActive(false);
    rabbit->SetPosition(place);
    co_await Seconds(Pause);
    Destroy(hearts);
}

// Pans and zooms at once. The pan runs on its own while the size is stepped here, and both use the
// same time and easing, so they end together. The camera keeps its depth: from (0, 0, -10) towards
// (4, 2, 0) it goes to (4, 2, -10).
Routine HuntSubRules::ZoomOn(Vec3 position)
{
    const Handle camera = battle->Camera();
    const Vec3 from = camera->transform().Position();
    Start(AnimationUtils::Move(&camera->transform(), from, Vec3(Vec2(position), from.z), ZoomTime, Ease::QuadIn, true));
    const Routine size = AnimationUtils::Interpolate(camera->OrthographicSize(), CloseUpSize, ZoomTime, Ease::QuadIn);
    // Stepped by hand, one value a frame, because each value has to be passed on to the camera.
    // Each one must be a float.
    while (size.Step()) {
        camera->SetOrthographicSize(*size.Current().If<float>());
        co_await NextFrame{};
    }
}

Routine HuntSubRules::Unwind(Handle<Transform> bandage)
{
    constexpr float ThreeTurns = 1080.0F;
    constexpr float SwellTime = 0.75F;
    constexpr float VanishTime = 0.25F;
    // The turning is not awaited and lasts as long as the two scalings below together, 0.75 + 0.25
    // = 1 second, so the bandage spins until it has shrunk to nothing.
    Start(
        AnimationUtils::RotatetZ(bandage, bandage->LocalAngles().z, ThreeTurns, SwellTime + VanishTime, Ease::QuadIn));
    co_await AnimationUtils::Scale(bandage, 1.0F, CloseUpScale, SwellTime, Ease::QuadIn);
    co_await AnimationUtils::Scale(bandage, CloseUpScale, 0.0F, VanishTime, Ease::BackIn);
}

}  // namespace VEXO::Castellune::Battles
