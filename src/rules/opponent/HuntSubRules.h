// The sub-ruler of every mode of battle: the computer that plays, and the ending of a hunt.
#pragma once

#include <memory>

#include "rules/battle/BattleSubRuler.h"
#include "rules/opponent/SearchWorker.h"

namespace VEXO {
class ChessSortedListRandomizer;
class Item;
}  // namespace VEXO

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {
class BoardPieceItemSystem;
class MoveSearch;
}  // namespace VEXO::Castellune

namespace VEXO::Castellune::Battles {

/// A lone piece whose object is named "rabbit", and that has behaviours, moves by those instead of by the search. A
/// hunt needs such an object, with a sorting group and a "Bandage" below it, and a battle camera.
class HuntSubRules final : public BattleSubRuler {
public:
    static void Describe(TypeBuilder<HuntSubRules>& type);

    HuntSubRules();
    ~HuntSubRules() override;

    /// When the computer has nothing left, or the child has just taken its king or an object with "Crown" in its name.
    bool MatchIsOver(Board& board) override;
    Routine EndMatch(Handle<Board> board) override;
    /// A computer that is mated or stalemated passes. Its last value is that of `GetKingState`.
    Routine IA(Handle<Board> board) override;
    Routine GetKingState(Handle<Board> board) override;

    /// From here on, `randomSize` searches in every `listSize` choose any move instead of the best.
    void SetRandomMoveProportion(int listSize, int randomSize);
    /// What the rabbit leaves.
    const Asset<Item>& Present() const { return spawnHearthItem; }
    int RandomMoves() const { return randomMoves; }

private:
    PieceList OwnPieces(const Board& board) const;
    void BeginSearch(Board& board);
    /// Hops the marker from piece to piece until the worker has stopped, and for long enough to be seen.
    Routine ChoosePiece(PieceList pieces);
    Routine PlayFoundMove(Handle<Board> board);
    Routine IARabbit(Handle<Board> board, Handle<BoardPiece> rabbit);
    /// Leaves the king only the looks that suit the given `IAState`.
    void CalmKing(const Board& board, int state) const;

    // HuntEnding.cpp.
    Routine EndHuntBattle(Handle<Board> board);
    Routine ZoomOn(Vec3 position);
    Routine Unwind(Handle<Transform> bandage);

    Handle<BoardPieceItemSystem> boardPieceItemSystem;
    Handle<Audio::AudioSystem> audio;
    Handle<SceneObject> rabbitHugExplosion;
    Asset<Audio::AudioEvent> audioEventHug;
    Asset<Audio::AudioEvent> moveAudio;
    /// The reward of a hunt.
    Asset<Item> spawnHearthItem;

    /// Shared with the search, which may still be drawing from it when it is replaced.
    std::shared_ptr<ChessSortedListRandomizer> chessSortedListRandomizer;
    int randomMoves = 0;
    /// The latest one. It is the worker's until that has stopped.
    std::unique_ptr<MoveSearch> search;
    /// After the search, so that it is joined before that goes.
    SearchWorker worker;
};

}  // namespace VEXO::Castellune::Battles
