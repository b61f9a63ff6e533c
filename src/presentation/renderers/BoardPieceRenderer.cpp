/*
 * Ties a piece's renderer to the components it works with, and keeps a list of the chess piece
 * renderers that are enabled. RefreshDependencies finds the links and CheckDependencies demands
 * them, each after the base class has done its own part. The chess variant enters itself in an
 * injected system when enabled and takes itself out when disabled.
 */
#include "presentation/renderers/BoardPieceRenderer.h"

#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/skins/BoardPieceSkinner.h"

namespace VEXO::Castellune {

void BoardPieceRenderer::Describe(TypeBuilder<BoardPieceRenderer>& type)
{
    type.Base<BoardObjectRenderer>()
        .Field("piece", &BoardPieceRenderer::piece)
        .Field("pieceSkinner", &BoardPieceRenderer::pieceSkinner)
        .Field("pieceAnimator", &BoardPieceRenderer::pieceAnimator);
}

void BoardPieceRenderer::CheckDependencies()
{
    BoardObjectRenderer::CheckDependencies();
    RequireLink(piece, "no piece found in ", *this);
    RequireLink(pieceSkinner, "no pieceSkinner found in ", *this);
    RequireLink(pieceAnimator, "no pieceAnimator found in ", *this);
}

// The piece is looked for on this object, the skinner and the animator through the child search.
// Running it again replaces all three links.
void BoardPieceRenderer::RefreshDependencies()
{
    BoardObjectRenderer::RefreshDependencies();
    piece = GetComponent<BoardPiece>();
    pieceSkinner = GetComponentInChildren<BoardPieceSkinner>();
    pieceAnimator = GetComponentInChildren<BoardPieceAnimator>();
}

void BoardChessPieceRenderer::Describe(TypeBuilder<BoardChessPieceRenderer>& type)
{
    type.Base<BoardPieceRenderer>().InjectOptional(&BoardChessPieceRenderer::system);
}

// The system is injected as optional, so without one the piece is still drawn but stays unlisted.
void BoardChessPieceRenderer::OnEnabled()
{
    if (system) {
        system->Register(this);
    }
}

void BoardChessPieceRenderer::OnDisabled()
{
    if (system) {
        system->Unregister(this);
    }
}

void BoardChessPieceRendererSystem::Describe(TypeBuilder<BoardChessPieceRendererSystem>& type)
{
    type.Base<Component>();
}

void BoardChessPieceRendererSystem::Register(BoardChessPieceRenderer* renderer)
{
    renderers.emplace_back(renderer);
}

// Takes out the first match only, which is enough while each Register is paired with one
// Unregister. A renderer that is not listed is ignored.
void BoardChessPieceRendererSystem::Unregister(BoardChessPieceRenderer* renderer)
{
    if (const auto found = std::find(renderers.begin(), renderers.end(), renderer); found != renderers.end()) {
        renderers.erase(found);
    }
}

void BoardChessPieceRendererSystemInstaller::Describe(TypeBuilder<BoardChessPieceRendererSystemInstaller>& type)
{
    type.Base<Installer>().Field("system", &BoardChessPieceRendererSystemInstaller::service);
}

}  // namespace VEXO::Castellune
