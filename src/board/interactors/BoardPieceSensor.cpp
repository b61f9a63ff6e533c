/*
 * Keeps an area as offsets and turns them into cells anew at each question, so nothing has to be
 * refreshed when the object moves.
 */
#include "board/interactors/BoardPieceSensor.h"

#include "board/model/Board.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardPieceSensor::Describe(TypeBuilder<BoardPieceSensor>& type)
{
    type.Base<Component>().Field("relativePosition", &BoardPieceSensor::relativePosition);
}

CellList BoardPieceSensor::GetCells(const Board& board) const
{
    return GetCells(board, transform().Position(), relativePosition);
}

CellList BoardPieceSensor::GetCells(const Board& board, Vec3 position, const std::vector<Vec3>& offsets)
{
    CellList cells;
    for (const Vec3& offset : offsets) {
        // Two offsets that fall in one cell list it twice, which does not disturb IsInSensors, as
        // it only asks for a count above zero.
        cells.push_back(board.WorldToCell(position + offset));
    }
    return cells;
}

bool BoardPieceSensor::IsInSensors(Vec3i cell, const Board& board) const
{
    return std::ranges::count(GetCells(board), cell) > 0;
}

void BoardPieceSensor::AddSensors(Vec3 worldPos, const Board& board)
{
    const Vec3 added = transform().ToLocal(board.NormalizeWorld(worldPos));
    // The offset comes out of floating-point arithmetic, so an exact comparison could let the same
    // place in twice. Removal compares in the same way.
    if (std::ranges::none_of(relativePosition, [&](Vec3 offset) { return Approximately(offset, added); })) {
        relativePosition.push_back(added);
    }
}

void BoardPieceSensor::RemoveSensor(Vec3 worldPos, const Board& board)
{
    const Vec3 removed = transform().ToLocal(board.NormalizeWorld(worldPos));
    std::erase_if(relativePosition, [&](Vec3 offset) { return Approximately(offset, removed); });
}

}  // namespace VEXO::Castellune
