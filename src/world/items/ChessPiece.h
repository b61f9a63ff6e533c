#pragma once

#include <string>

#include "world/items/Item.h"

namespace VEXO::Castellune {

class BoardChessPieceRenderer;

/// A chess piece that has joined the child's team.
class ChessPiece : public Item {
public:
    static void Describe(TypeBuilder<ChessPiece>& type);

    /// The piece's place in the tray.
    int Order() const { return order; }
    const Handle<BoardChessPieceRenderer>& RendererPrefab() const { return rendererPrefab; }
    /// The one-letter name that such a piece has on a board, by which the tray finds its entry.
    const std::string& Id() const { return id; }

private:
    int order = 0;
    Handle<BoardChessPieceRenderer> rendererPrefab;
    std::string id;
};

}  // namespace VEXO::Castellune
