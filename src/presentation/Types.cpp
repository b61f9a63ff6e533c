/*
 * Enters the presentation component and behaviour types in the registry, each under a name given
 * as text. The list is grouped roughly by the folders of the headers above: animators, cameras,
 * renderers, occlusion, highlights, effects and skins. The compiler does not compare a name with
 * its class, so renaming a class leaves its registered name as it was, and whatever looks the type
 * up by that name keeps working only while the text stays the same.
 */
#include "presentation/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "presentation/animators/AnimEventHandler.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "presentation/animators/FigureAnimators.h"
#include "presentation/animators/PawnPromotion.h"
#include "presentation/animators/StateAnims.h"
#include "presentation/cameras/CameraBinding.h"
#include "presentation/cameras/CameraOverlay.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/FollowFraming.h"
#include "presentation/cameras/VirtualCamera.h"
#include "presentation/cameras/ZoneFraming.h"
#include "presentation/effects/DecorEffects.h"
#include "presentation/effects/Line.h"
#include "presentation/effects/Waves.h"
#include "presentation/highlights/BoardHighlight.h"
#include "presentation/highlights/MoveHighlighters.h"
#include "presentation/occlusion/BoardObjectOccluder.h"
#include "presentation/occlusion/BoardOccluder.h"
#include "presentation/occlusion/FrustumCuller.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardLayerRenderer.h"
#include "presentation/renderers/BoardParticleSystemRenderer.h"
#include "presentation/renderers/BoardPieceRenderer.h"
#include "presentation/renderers/BoardRenderer.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "presentation/skins/CharacterSkinners.h"
#include "presentation/skins/ChessSkinners.h"
#include "presentation/skins/ChessTeamSkiner.h"

namespace VEXO::Castellune {

// Keeps no state and has no condition: a call offers the whole list to the registry it is given,
// and a second call on the same registry offers all the names again.
void RegisterPresentationTypes(engine::TypeRegistry& types)
{
    // Its description exposes the method SendEvent and no fields; the callbacks waiting in it are
    // added at run time.
    types.Add<AnimEventHandler>("AnimEventHandler");
    // From base to derived: ChessPieceAnimator describes this type as its base, and the figures
    // after it describe ChessPieceAnimator as theirs.
    types.Add<BoardPieceAnimator>("BoardPieceAnimator");
    types.Add<ChessPieceAnimator>("ChessPieceAnimator");
    types.Add<ChessKnightAnimator>("ChessKnightAnimator");
    types.Add<ChessRookAnimator>("ChessRookAnimator");
    types.Add<ChessBishopAnimator>("ChessBishopAnimator");
    // RightFacingAnimator, the C++ parent of the pawn, bishop, queen, king and animals animators,
    // has no entry: its constructor is protected, and their descriptions name ChessPieceAnimator
    // as the base.
    types.Add<ChessPawnAnimator>("ChessPawnAnimator");
    types.Add<ChessQueenAnimator>("ChessQueenAnimator");
    types.Add<ChessKingAnimator>("ChessKingAnimator");
    types.Add<AnimalsAnimator>("AnimalsAnimator");
    types.Add<PawnPromotion>("PawnPromotion");
    // ChessPieceAnimator fetches StartAnim and AttakAnim from a figure's state machine by type,
    // and gives them the root and the end points of the motion.
    types.Add<StartAnim>("StartAnim");
    types.Add<AttakAnim>("AttakAnim");
    types.Add<StompAnim>("StompAnim");
    types.Add<EndAnim>("EndAnim");
    types.Add<CameraSystem>("CameraSystem");
    types.Add<CameraSystemInstaller>("CameraSystemInstaller");
    types.Add<CameraOverlay>("CameraOverlay");
    types.Add<ZoneFraming>("ZoneFraming");
    types.Add<FollowFraming>("FollowFraming");
    types.Add<VirtualCamera>("VirtualCamera");
    types.Add<VirtualCameraTrigger>("VirtualCameraTrigger");
    types.Add<VirtualCameraBoundsTrigger>("VirtualCameraBoundsTrigger");
    types.Add<VirtualCameraCollider2DTrigger>("VirtualCameraCollider2DTrigger");
    types.Add<CamOrthoSync>("CamOrthoSync");
    types.Add<BindToMainCamera>("BindToMainCamera");
    types.Add<BoardLayer>("BoardLayer");
    types.Add<BoardRenderer>("BoardRenderer");
    types.Add<BoardLayerRenderer>("BoardLayerRenderer");
    types.Add<BoardObjectRenderer>("BoardObjectRenderer");
    types.Add<BoardSpriteRenderer>("BoardSpriteRenderer");
    types.Add<BoardSpriteMeshRenderer>("BoardSpriteMeshRenderer");
    types.Add<BoardParticleSystemRenderer>("BoardParticleSystemRenderer");
    types.Add<BoardPieceRenderer>("BoardPieceRenderer");
    types.Add<BoardChessPieceRenderer>("BoardChessPieceRenderer");
    // The system and its installer are two types with an entry each, like the CameraSystem pair
    // above.
    types.Add<BoardChessPieceRendererSystem>("BoardChessPieceRendererSystem");
    types.Add<BoardChessPieceRendererSystemInstaller>("BoardChessPieceRendererSystemInstaller");
    types.Add<BoardOccluder>("BoardOccluder");
    types.Add<BoardObjectOccluder>("BoardObjectOccluder");
    types.Add<FrustumCuller>("FrustumCuller");
    types.Add<BoardHighlight>("BoardHighlight");
    types.Add<BoardHighlighter>("BoardHighlighter");
    // The text follows the class letter for letter, `Hilight` here and `Hillight` in the six move
    // types below. Correcting the spelling in the text alone would register the type under a
    // different name.
    types.Add<GenericHilight>("GenericHilight");
    types.Add<HilighterLeader>("HilighterLeader");
    types.Add<PawnMovesHillight>("PawnMovesHillight");
    types.Add<KnightMovesHillight>("KnightMovesHillight");
    types.Add<BishopMovesHillight>("BishopMovesHillight");
    types.Add<QueenMovesHillight>("QueenMovesHillight");
    types.Add<RookMovesHillight>("RookMovesHillight");
    types.Add<KingMovesHillight>("KingMovesHillight");
    types.Add<ChessPieceHilighter>("ChessPieceHilighter");
    types.Add<Line>("Line");
    types.Add<WavesFX>("WavesFX");
    types.Add<WavesFx2>("WavesFx2");
    types.Add<BlinkSprite>("BlinkSprite");
    types.Add<OffsetCycleOnStart>("OffsetCycleOnStart");
    types.Add<OffsetMat>("OffsetMat");
    // Skins and skinners are separate types, and one name does not always follow from the other:
    // BishopSkin goes with no prefix, ChessBishopSkinner with one, and PNJSkiner has a single n.
    types.Add<BishopSkin>("BishopSkin");
    types.Add<KingSkin>("KingSkin");
    types.Add<KnightSkin>("KnightSkin");
    types.Add<PawnSkin>("PawnSkin");
    types.Add<QueenSkin>("QueenSkin");
    types.Add<RookSkin>("RookSkin");
    types.Add<MorvashSkin>("MorvashSkin");
    types.Add<PNJSkin>("PNJSkin");
    types.Add<AnimalSkin>("AnimalSkin");
    types.Add<ChessTeamSkiner>("ChessTeamSkiner");
    types.Add<BoardPieceSkinner>("BoardPieceSkinner");
    types.Add<ChessBishopSkinner>("ChessBishopSkinner");
    types.Add<ChessKingSkinner>("ChessKingSkinner");
    types.Add<ChessKnightSkinner>("ChessKnightSkinner");
    types.Add<ChessPawnSkinner>("ChessPawnSkinner");
    types.Add<ChessQueenSkinner>("ChessQueenSkinner");
    types.Add<ChessRookSkinner>("ChessRookSkinner");
    types.Add<MorvashSkinner>("MorvashSkinner");
    types.Add<PNJSkiner>("PNJSkiner");
    types.Add<AnimalsSkinner>("AnimalsSkinner");
}

}  // namespace VEXO::Castellune
