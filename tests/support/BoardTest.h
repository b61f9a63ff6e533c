// The fixture for tests that play on a board, which it builds from a few lines of text.
//
//     Board& board = LoadBoard({.map = {"k..",
//                                       ".#c",
//                                       "R.."},
//                               .legend = {{'c', "name: Coin, template: test/Thing"}},
//                               .rulers = "LeaderModeRules: {}"});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/session/BoardController.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "support/EngineTest.h"

namespace VEXO::Castellune {

/// The texts are entries of YAML maps written in one line, such as "composite: true, navigable: false".
struct BoardSketch {
    std::string name = "Board";
    /// The top row comes first. A '#' or a blank is no cell, and anything else is one. The letters "pnbrqk" are black
    /// chess pieces, which move down, and their capitals are white ones. They move as in a battle.
    std::vector<std::string> map;
    /// The cell of the map's lower left corner.
    Vec2i origin;
    /// The object that a character stands for. It may start from the templates "test/Pawn" (moving up) to "test/King",
    /// whose team is "white", or from "test/Thing", a walkable interactive piece. Unless it begins with a name, its
    /// name is its character followed by its cell, as in "R0,2".
    std::map<char, std::string> legend;
    /// Fields of the `Board` and of its `BoardController`.
    std::string board;
    std::string controller;
    /// More components for the board's object, and those of its "Rulers".
    std::string components;
    std::string rulers;
    /// More entries for the board's object, such as the game's own template when the board has to be drawn.
    std::string object;
    std::vector<BoardSketch> subBoards;
};

/// Stands in for a figure: glides at one cell in `FramesPerCell` frames, and remembers its moods.
class GlideAnimator final : public BoardPieceAnimator {
public:
    static constexpr int FramesPerCell = 3;

    static void Describe(TypeBuilder<GlideAnimator>& type);

    Routine Move(Vec3 from, Vec3 to, float speed) override;
    Routine Attak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed) override;
    void SetAgressive(bool value) override { aggressive = value; }
    void SetHappy(bool value) override { happy = value; }
    void SetSad(bool value) override { sad = value; }
    void SetCheck(bool value) override { check = value; }
    void SetCheckMat(bool value) override { checkmate = value; }

    bool aggressive = false;
    bool happy = false;
    bool sad = false;
    bool check = false;
    bool checkmate = false;
};

class BoardTest : public EngineTest {
protected:
    BoardTest();

    /// Loads a scene that holds the board, the audio, player and enemy services, and `moreObjects`, which are maps
    /// written in one line and separated by commas.
    Board& LoadBoard(const BoardSketch& sketch, const std::string& moreObjects = {});
    /// The board's object alone, for a scene of the test's own making.
    static std::string BoardYaml(const BoardSketch& sketch);

    /// These look at the board loaded last, and at all below it. They throw when there is no such piece.
    BoardPiece& PieceAt(int x, int y) const;
    BoardPiece& PieceNamed(std::string_view name) const;
    /// Presses the middle of a cell, on the board that holds it.
    void TouchCell(int x, int y) const;
    /// Runs a routine, and fails the test unless it ends.
    void Finish(const Routine& routine);

    static Vec3i CellAt(int x, int y) { return {x, y, 0}; }
    static Vec3 CentreOf(int x, int y) { return Vec3(x, y, 0) + Vec3(0.5F, 0.5F, 0.0F); }

private:
    Handle<Board> loaded;
};

}  // namespace VEXO::Castellune
