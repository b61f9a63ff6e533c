/*
 * Registers the board module's types under the names by which content refers to them.
 * `RegisterAllTypes` passes this function to the registry as the "board" assembly. `Add` takes the
 * class as a template argument, hence the includes of the full definitions rather than
 * `board/Fwd.h`.
 */
#include "board/Types.h"

#include "board/behaviors/BoardPieceBehaviorBase.h"
#include "board/behaviors/MovingBehaviors.h"
#include "board/behaviors/StandingBehaviors.h"
#include "board/chess/BoardPieceMoveProvider.h"
#include "board/interactors/BoardPieceInteractor.h"
#include "board/interactors/BoardPieceSensor.h"
#include "board/interactors/InteractorEffects.h"
#include "board/interactors/Spikes.h"
#include "board/interactors/StockInteractors.h"
#include "board/model/Board.h"
#include "board/model/BoardCollider.h"
#include "board/model/BoardGizmos.h"
#include "board/model/TilemapCollider2D.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/BoardPieceEnnemis.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "board/session/BoardManager.h"
#include "board/session/BoardRuler.h"
#include "board/session/FreeMovementController.h"
#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

// Class and name are tied together by nothing but these lines. Renaming a class leaves its string
// as it was, which keeps existing content readable; changing a string breaks content that uses the
// old one, and the compiler notices neither. This holds for unusual spellings such as
// "BoardPieceEnnemis" too.
void RegisterBoardTypes(engine::TypeRegistry& types)
{
    // Listed ahead of the five behaviours below, whose `Describe` functions name it as their base.
    types.Add<BoardPieceBehaviorBase>("BoardPieceBehaviorBase");
    types.Add<BehaviorAggressive>("BehaviorAggressive");
    types.Add<BehaviorPath>("BehaviorPath");
    types.Add<BehaviorRandomMove>("BehaviorRandomMove");
    types.Add<BehaviorPrisoner>("BehaviorPrisoner");
    types.Add<BehaviorSpikes>("BehaviorSpikes");
    // The asset has an entry, its simulated counterpart has none: that one is made in code by
    // `ToSimulator`, not named by content.
    types.Add<BoardPieceMoveProviderBase>("BoardPieceMoveProviderBase");
    types.Add<BoardPieceInteractor>("BoardPieceInteractor");
    types.Add<BoardPieceSensor>("BoardPieceSensor");
    types.Add<BoardPieceParticle>("BoardPieceParticle");
    types.Add<BoardPieceAudioTrigger>("BoardPieceAudioTrigger");
    // `BehaviorSpikes` holds a handle to this type, so a piece with that behaviour depends on both
    // entries.
    types.Add<Spikes>("Spikes");
    types.Add<SpikesInteractors>("SpikesInteractors");
    types.Add<BoardPieceInteractorDebug>("BoardPieceInteractorDebug");
    types.Add<BoardPieceInteractorDestroyer>("BoardPieceInteractorDestroyer");
    types.Add<Board>("Board");
    types.Add<BoardCollider>("BoardCollider");
    types.Add<BoardGizmos>("BoardGizmos");
    types.Add<TilemapCollider2D>("TilemapCollider2D");
    types.Add<BoardPiece>("BoardPiece");
    // The asset type behind the `chessPieceType` field of the behaviours.
    types.Add<BoardPieceType>("BoardPieceType");
    types.Add<BoardPieceConfig>("BoardPieceConfig");
    types.Add<BoardPieceEnnemis>("BoardPieceEnnemis");
    types.Add<BoardPieceEnnemisSystem>("BoardPieceEnnemisSystem");
    types.Add<BoardPieceEnnemisSystemInstaller>("BoardPieceEnnemisSystemInstaller");
    types.Add<BoardPiecePlayer>("BoardPiecePlayer");
    types.Add<PlayerPieceSystem>("PlayerPieceSystem");
    types.Add<PlayerPieceSystemInstaller>("PlayerPieceSystemInstaller");
    types.Add<PieceSwitcherConfig>("PieceSwitcherConfig");
    types.Add<BoardPieceSwitcher>("BoardPieceSwitcher");
    types.Add<BoardController>("BoardController");
    types.Add<BoardManager>("BoardManager");
    types.Add<BoardSystemInstaller>("BoardSystemInstaller");
    types.Add<BoardRuler>("BoardRuler");
    types.Add<FreeMovementController>("FreeMovementController");
    // No header above bears the name of this type or the next; their declarations arrive through
    // one of the others, so an include that looks unneeded may still be required.
    types.Add<ItemCapture>("ItemCapture");
    types.Add<AgentController>("AgentController");
}

}  // namespace VEXO::Castellune
