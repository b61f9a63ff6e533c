#include "presentation/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/animators/AnimEventHandler.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "presentation/animators/FigureAnimators.h"
#include "presentation/animators/PawnPromotion.h"
#include "presentation/animators/StateAnims.h"

namespace VEXO::Castellune {

void RegisterPresentationTypes(engine::TypeRegistry& types)
{
    types.Add<AnimEventHandler>("AnimEventHandler");
    types.Add<BoardPieceAnimator>("BoardPieceAnimator");
    types.Add<ChessPieceAnimator>("ChessPieceAnimator");
    types.Add<ChessKnightAnimator>("ChessKnightAnimator");
    types.Add<ChessRookAnimator>("ChessRookAnimator");
    types.Add<ChessBishopAnimator>("ChessBishopAnimator");
    types.Add<ChessPawnAnimator>("ChessPawnAnimator");
    types.Add<ChessQueenAnimator>("ChessQueenAnimator");
    types.Add<ChessKingAnimator>("ChessKingAnimator");
    types.Add<AnimalsAnimator>("AnimalsAnimator");
    types.Add<PawnPromotion>("PawnPromotion");
    types.Add<StartAnim>("StartAnim");
    types.Add<AttakAnim>("AttakAnim");
    types.Add<StompAnim>("StompAnim");
    types.Add<EndAnim>("EndAnim");
    types.Add<CameraSystem>("CameraSystem");
    types.Add<CameraSystemInstaller>("CameraSystemInstaller");
}

}  // namespace VEXO::Castellune
