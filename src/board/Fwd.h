// The names of the board model, for headers that only pass them along.
#pragma once

#include <algorithm>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Collider2D;
class Grid;
class Overlay;
}  // namespace engine

namespace VEXO::Castellune {

class Board;
class BoardController;
class BoardPiece;
class BoardPieceAnimator;
class BoardPieceConfig;
class BoardPieceInteractor;
class BoardPieceMoveProviderBase;
class BoardPieceSensor;
class BoardPieceSwitcher;
class BoardPieceType;
class BoardRenderer;
class IBoard;
class IBoardPiece;
class IBoardPieceMoveProvider;
class IPlaySession;

using CellList = std::vector<Vec3i>;
using PieceList = std::vector<Handle<BoardPiece>>;
/// Where an authoring step notes the objects whose stored data it changed. It is always optional.
using ChangeList = std::vector<Handle<Object>>;

inline void NoteChange(ChangeList* changes, Object& changed)
{
    if (changes != nullptr && std::ranges::count(*changes, Handle(&changed)) == 0) {
        changes->emplace_back(&changed);
    }
}

}  // namespace VEXO::Castellune
