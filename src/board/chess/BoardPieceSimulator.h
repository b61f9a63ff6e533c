// A copy of a piece that an analysis may move about.
#pragma once

#include <vector>

#include "board/chess/BoardPieceMoveProvider.h"
#include "board/pieces/IBoardPiece.h"

namespace VEXO::Castellune {

class BoardPieceSimulator final : public Object, public IBoardPiece {
public:
    explicit BoardPieceSimulator(const BoardPiece& piece);

    /// Where the real piece stood when it was copied.
    Vec3 WorldPosition() const override { return worldPos; }
    ProviderList MoveProviders() const override;
    ProviderList AttakProviders() const override;
    /// These two copy a simulated provider, and ignore any other.
    void AddMoveProvider(IBoardPieceMoveProvider* provider) override;
    void AddAttakProvider(IBoardPieceMoveProvider* provider) override;

private:
    Vec3 worldPos;
    std::vector<BoardPieceMoveProviderSimluator> moveProvider;
    std::vector<BoardPieceMoveProviderSimluator> attakProvider;
};

}  // namespace VEXO::Castellune
