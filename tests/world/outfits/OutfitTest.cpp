/*
 * Checks how an outfit set on the outfit system reaches the figures on the board and how the
 * choice is stored for each profile. The fixture starts one map with a friend that refreshes
 * itself and an enemy that has a rook renderer below it. The tests then wear outfits by name and
 * compare the sprites on the pieces, or the outfit the system reports.
 */
#include "engine/content/Resources.h"
#include "engine/objects/Instantiate.h"
#include "engine/renderers/SpriteRenderer.h"
#include "shell/profiles/ProfileManager.h"
#include "support/ItemTest.h"
#include "world/outfits/BoardPieceOutfitter.h"
#include "world/outfits/BoardPieceOutfitterSystem.h"

namespace VEXO::Castellune {
namespace {

class OutfitTest : public ItemTest {
protected:
    OutfitTest()
    {
        Play({.map = {"Rfe"},
              .legend = {{'f', "name: Friend, components: { BoardPieceOutfitter: { autoRefresh: true } }"},
                         {'e',
                          "name: Enemy, components: { BoardPieceOutfitter: { useEnemySkin: true } }, "
                          "children: [{ template: PiecesMode/Rook_Renderer }]"}}});
    }

    BoardPieceOutfitterSystem& System() { return Get<BoardPieceOutfitterSystem>("OutfitSystem"); }
    static ProfileManager& Profiles() { return GetScenes().Persistent().GetContainer().Resolve<ProfileManager>(); }
    void Wear(const std::string& name) { System().SetOutfit(dynamic_cast<Outfit*>(ItemNamed(name))); }
    std::string Worn() { return System().GetOutfit()->name; }

    bool HasPirateHat(const std::string& name)
    {
        // Goes by sprite name over the renderers below the piece, and passes over those without a
        // sprite.
        const auto parts = ObjectAt("Board/Layers/Pieces/" + name).GetComponentsInChildren<SpriteRenderer>();
        return std::ranges::any_of(parts, [](auto* part) { return part->sprite && part->sprite->name == "Pirate"; });
    }
};

TEST_F(OutfitTest, DressesAFigureThatAppearsLaterAndLeavesTheEnemyAlone)
{
    Wear("Outfit_Pirate");
    // The friend gets its figure after the outfit was chosen, so the hat has to reach a renderer
    // that did not exist at that time.
    Instantiate(GetResources().Load<SceneObject>("PiecesMode/Rook_Renderer"), &ObjectAt("Board/Layers/Pieces/Friend"));
    RunFrames();
    EXPECT_TRUE(HasPirateHat("Friend"));
    EXPECT_FALSE(HasPirateHat("Enemy"));

    // Held across the change, so that the outfit taken off can still be asked for its skin.
    const Asset<Outfit> pirate = System().GetOutfit();
    Wear("Outfit_Default");
    EXPECT_FALSE(HasPirateHat("Friend"));
    EXPECT_EQ(pirate->Skin(), nullptr);
}

TEST_F(OutfitTest, EachProfileKeepsItsOwnChoice)
{
    Wear("Outfit_Wizard");
    Profile& first = *Profiles().SelectedProfile();
    Profile& second = Profiles().CreateProfile("Second");
    EXPECT_EQ(Worn(), "Outfit_Default");

    Profiles().ChangeProfile(0);
    EXPECT_EQ(Worn(), "Outfit_Wizard");
    // Clearing a profile that is not selected must not touch the worn outfit.
    second.CleanAllSaveSlot();
    EXPECT_EQ(Worn(), "Outfit_Wizard");
    first.CleanAllSaveSlot();
    EXPECT_EQ(Worn(), "Outfit_Default");
}

TEST_F(OutfitTest, AStoredNameThatIsNoOutfitGivesTheDefault)
{
    Profile& profile = *Profiles().SelectedProfile();
    // Coin is a real item of another type, so finding the name is not enough.
    for (const char* stored : {"", "Outfit_Retired", "Coin"}) {
        profile.Store("outfit", BoardPieceOutfitterSystem::OutfitHolder{stored});
        EXPECT_EQ(System().LoadOutfit(&profile), ItemNamed("Outfit_Default")) << stored;
    }
}

}  // namespace
}  // namespace VEXO::Castellune
