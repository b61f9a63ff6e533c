// What the hero and the enemies share: a place on the board that survives a reload.
#pragma once

#include <string>
#include <string_view>

#include "board/Fwd.h"
#include "core/objects/IDependencies.h"
#include "shell/saves/ISaveCallbackReceiver.h"

namespace VEXO::Castellune {

/// Its saver stores `validatedPosition`, `originalPosition` and `originalPositionInitialized`.
class SavedBoardPiece : public Component, public IDependencies, public ISaveCallbackReceiver {
public:
    BoardPiece* GetBoardPiece() const { return boardPiece; }
    /// The last position that play has confirmed.
    Vec3 ValidatedPosition() const { return validatedPosition; }
    std::string ToString() const;

    void CheckDependencies() override;
    void RefreshDependencies() override {}
    void OnBeforeSave() override {}

protected:
    explicit SavedBoardPiece(std::string_view role) : role(role) {}

    /// Saves key a field by the type that declares it, so each subclass declares these as its own.
    template <class T>
    static void DescribeFields(TypeBuilder<T>& type)
    {
        type.Field("boardPiece", &SavedBoardPiece::boardPiece)
            .Field("validatedPosition", &SavedBoardPiece::validatedPosition)
            .Field("originalPosition", &SavedBoardPiece::originalPosition)
            .Field("originalPositionInitialized", &SavedBoardPiece::originalPositionInitialized);
    }

    /// The board that the piece stands on, with the piece's cell brought up to date. A piece that stands on none goes
    /// back to its original position, on the root board, or where its scene placed it when that is on none either.
    /// Null when it is not under a board at all.
    Board* Settle();

    Handle<BoardPiece> boardPiece;
    Vec3 validatedPosition;
    Vec3 originalPosition;
    bool originalPositionInitialized = false;

private:
    void OnLoaded() override;
    void OnStart() override;

    std::string_view role;
    /// Before any save was loaded.
    Vec3 placedPosition{0.0F};
};

}  // namespace VEXO::Castellune
