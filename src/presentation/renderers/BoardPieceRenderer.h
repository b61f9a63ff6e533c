// The object renderers of pieces that are drawn as a figure.
#pragma once

#include "core/injection/ServiceInstaller.h"
#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {

class BoardChessPieceRendererSystem;
class BoardPiece;
class BoardPieceAnimator;
class BoardPieceSkinner;

/// Sits beside the `BoardPiece`; the skinner and the animator are those of the figure below it.
class BoardPieceRenderer : public BoardObjectRenderer {
public:
    static void Describe(TypeBuilder<BoardPieceRenderer>& type);

    BoardPiece* Piece() const { return piece; }
    BoardPieceSkinner* PieceSkinner() const { return pieceSkinner; }
    BoardPieceAnimator* PieceAnimator() const { return pieceAnimator; }

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    Handle<BoardPiece> piece;
    Handle<BoardPieceSkinner> pieceSkinner;
    Handle<BoardPieceAnimator> pieceAnimator;
};

/// Is listed in the `BoardChessPieceRendererSystem` while it is enabled.
class BoardChessPieceRenderer final : public BoardPieceRenderer {
public:
    static void Describe(TypeBuilder<BoardChessPieceRenderer>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<BoardChessPieceRendererSystem> system;
};

class BoardChessPieceRendererSystem final : public Component {
public:
    static void Describe(TypeBuilder<BoardChessPieceRendererSystem>& type);

    void Register(BoardChessPieceRenderer* renderer);
    void Unregister(BoardChessPieceRenderer* renderer);
    const std::vector<Handle<BoardChessPieceRenderer>>& Renderers() const { return renderers; }

private:
    std::vector<Handle<BoardChessPieceRenderer>> renderers;
};

class BoardChessPieceRendererSystemInstaller final : public ServiceInstaller<BoardChessPieceRendererSystem> {
public:
    static void Describe(TypeBuilder<BoardChessPieceRendererSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
