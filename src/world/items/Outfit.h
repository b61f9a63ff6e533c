#pragma once

#include <string>

#include "world/items/Item.h"

namespace VEXO::Castellune {

class ChessTeamSkiner;

/// A look for the child's team, and perhaps one for the opponents. Its skins are in memory only while it is worn.
class Outfit : public Item {
public:
    static void Describe(TypeBuilder<Outfit>& type);

    void Load();
    void Unload();
    /// Both are null until `Load`; the enemy's stays so for an outfit that has none.
    const Asset<ChessTeamSkiner>& Skin() const { return loadedSkin; }
    const Asset<ChessTeamSkiner>& EnemySkin() const { return loadedEnemySkin; }

private:
    std::string skinPath;
    std::string enemySkinPath;
    Asset<ChessTeamSkiner> loadedSkin;
    Asset<ChessTeamSkiner> loadedEnemySkin;
};

}  // namespace VEXO::Castellune
