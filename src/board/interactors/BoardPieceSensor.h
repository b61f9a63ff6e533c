// An area of cells that follows its object.
#pragma once

#include <vector>

#include "board/Fwd.h"

namespace VEXO::Castellune {

class BoardPieceSensor : public Component {
public:
    static void Describe(TypeBuilder<BoardPieceSensor>& type);

    /// One offset for each cell. Without any, the sensor covers no cell, not even its own.
    const std::vector<Vec3>& RelativePositions() const { return relativePosition; }
    CellList GetCells(const Board& board) const;
    static CellList GetCells(const Board& board, Vec3 position, const std::vector<Vec3>& offsets);
    bool IsInSensors(Vec3i cell, const Board& board) const;

    /// These two edit the area by the cell under a world point.
    void AddSensors(Vec3 worldPos, const Board& board);
    void RemoveSensor(Vec3 worldPos, const Board& board);

private:
    std::vector<Vec3> relativePosition;
};

}  // namespace VEXO::Castellune
