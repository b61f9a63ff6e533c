/*
 * Builds a stand-alone double of a real piece for simulation. The constructor takes over the base
 * data and the world position, and turns the provider assets into simulated copies that the double
 * owns. The lists handed out later are pointers into those copies, so they depend on the double
 * and on its vectors staying unchanged.
 */
#include "board/chess/BoardPieceSimulator.h"

#include "board/pieces/BoardPiece.h"

namespace VEXO::Castellune {
namespace {

using Providers = std::vector<BoardPieceMoveProviderSimluator>;

Providers Simulate(const std::vector<Asset<BoardPieceMoveProviderBase>>& assets)
{
    Providers copies;
    for (const auto& asset : assets) {
        copies.push_back(asset->ToSimulator());
    }
    return copies;
}

IBoardPiece::ProviderList List(const Providers& providers)
{
    IBoardPiece::ProviderList list;
    for (const auto& provider : providers) {
        // The address must be that of the stored element, hence the loop by reference. Adding a
        // provider may reallocate the vector and leave lists made earlier dangling, so fetch a new
        // list after each addition.
        list.push_back(&provider);
    }
    return list;
}

void AddIfSimulated(Providers& providers, const IBoardPieceMoveProvider* provider)
{
    // The cast gives null for a null pointer or a provider of another kind, and both are ignored
    // without notice. An asset has to go through `ToSimulator` first. What is stored is a copy, so
    // the caller keeps its own provider.
    if (const auto* simulated = dynamic_cast<const BoardPieceMoveProviderSimluator*>(provider)) {
        providers.push_back(*simulated);
    }
}

}  // namespace

BoardPieceSimulator::BoardPieceSimulator(const BoardPiece& piece)
    : IBoardPiece(piece),
      worldPos(piece.WorldPosition()),
      moveProvider(Simulate(piece.moveProvider)),
      attakProvider(Simulate(piece.attackProvider))
{
}

IBoardPiece::ProviderList BoardPieceSimulator::MoveProviders() const
{
    return List(moveProvider);
}

IBoardPiece::ProviderList BoardPieceSimulator::AttakProviders() const
{
    return List(attakProvider);
}

void BoardPieceSimulator::AddMoveProvider(IBoardPieceMoveProvider* provider)
{
    AddIfSimulated(moveProvider, provider);
}

void BoardPieceSimulator::AddAttakProvider(IBoardPieceMoveProvider* provider)
{
    AddIfSimulated(attakProvider, provider);
}

}  // namespace VEXO::Castellune
