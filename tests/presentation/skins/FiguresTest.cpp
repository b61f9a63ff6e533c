/*
 * Checks how pieces look: the parts, faces, hats and team colours of the six chess figures, and
 * the skinners that put pictures on them. The first fixture is parameterised by kind and places
 * that piece beside a pawn, so each of its cases runs once per figure through the animator and the
 * team skins. The second builds a bare object with one skinner, to test the choice of variants,
 * the handling of unsuitable skins and the lookup of skins by name.
 */
#include "engine/renderers/SpriteRenderer.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/renderers/BoardPieceRenderer.h"
#include "presentation/skins/BoardPieceSkinner.h"
#include "presentation/skins/ChessTeamSkiner.h"
#include "support/DrawnBoardTest.h"

namespace VEXO::Castellune {
namespace {

class Figures : public DrawnBoardTest, public testing::WithParamInterface<std::string> {
protected:
    Figures()
    {
        Load(BoardYaml("Board", {0, 0, 4, 1},
                       On("Layers/Pieces", PieceYaml("Me", GetParam(), {0, 0}) + PieceYaml("Prey", "Pawn", {3, 0}))));
    }

    // Gives an empty string for a part without a sprite, so a case can check that something was
    // taken off.
    std::string Picture(std::string_view part)
    {
        const Sprite* sprite = Named<SpriteRenderer>(part).sprite;
        return sprite != nullptr ? sprite->AssetPath() : "";
    }

    // Runs a routine to its end, for at most two seconds. ASSERT_TRUE needs a void function and
    // leaves only this helper, so the calling test goes on after a timeout.
    void Finish(const Routine& routine)
    {
        const Task task = StartRoutine(routine);
        ASSERT_TRUE(RunUntil([&] { return !task.IsRunning(); }, 2.0F));
    }
};

TEST_P(Figures, WalksStompsAndThenLetsGoOfItsPiece)
{
    auto& me = Named<BoardPiece>("Me");
    auto& prey = Named<BoardPiece>("Prey");
    const Vec3 start = me.WorldPosition();
    const Vec3 next = start + Vec3(1.0F, 0.0F, 0.0F);
    Finish(me.Animator()->Move(start, next, 1.0F));
    EXPECT_THAT(me.WorldPosition(), NearVector(next));

    Finish(me.Animator()->Attak(next, prey.WorldPosition(), &prey, 1.0F));
    EXPECT_THAT(me.WorldPosition(), NearVector(prey.WorldPosition()));
    // Puts the piece back by hand, as an undone move would. The second that follows gives any
    // leftover of the attack time to move it again.
    me.transform().SetPosition(start);
    RunSeconds(1);
    // The prey has been stomped flat: its height is scaled to exactly zero.
    EXPECT_EQ(prey.transform().LocalScale().y, 0.0F);
    EXPECT_EQ(me.WorldPosition(), start) << "An undone move must not be dragged back.";
}

TEST_P(Figures, ShowsItsMoodInItsFace)
{
    const struct {
        void (BoardPieceAnimator::*set)(bool);
        const char* eyes;
        // Marks moods that only the king shows; any other kind must keep its eyes open when they
        // are set.
        bool kingOnly = false;
    } moods[] = {{&BoardPieceAnimator::SetHappy, "Happy"},
                 {&BoardPieceAnimator::SetSad, "Sad"},
                 {&BoardPieceAnimator::SetAgressive, "Angry"},
                 {&BoardPieceAnimator::SetCheck, "Scared", true},
                 {&BoardPieceAnimator::SetCheckMat, "Dizzy", true}};
    for (const auto& mood : moods) {
        // Each mood is switched off again before the next one, so no two overlap and the return to
        // "Open" is checked as well.
        for (const bool on : {true, false}) {
            std::invoke(mood.set, Named<BoardPiece>("Me").Animator(), on);
            RunSeconds(0.5F);
            const bool shows = on && (!mood.kingOnly || GetParam() == "King");
            EXPECT_EQ(Picture("Eyes"), std::string("art/figures/faces/Eyes") + (shows ? mood.eyes : "Open"));
        }
    }
}

TEST_P(Figures, ChangesTeamAndHat)
{
    auto& renderer = Named<BoardPieceRenderer>("Me");
    Content<ChessTeamSkiner>("skins/Pirate/Team")->Skin(renderer.PieceSkinner(), false);
    EXPECT_EQ(Picture("PirateHat"), "art/figures/hats/Pirate");
    Content<ChessTeamSkiner>("skins/FlowerCrown/Team")->SkinPiece(&renderer, true);
    // Changing the outfit has to take off the old hat, as the two hats are different parts and the
    // new one would not cover it.
    EXPECT_EQ(Picture("PirateHat"), "");
    EXPECT_EQ(Picture("Wreath"), "art/figures/hats/FlowerCrown");

    Content<ChessTeamSkiner>("skins/White/Team")->SkinPiece(&renderer, false);
    // Pictures are named by team folder, kind and part, such as "art/figures/white/RookHead".
    // Hands and feet have no side in their name.
    EXPECT_EQ(Picture("Head"), "art/figures/white/" + GetParam() + "Head");
    EXPECT_EQ(Picture("HandLeft"), "art/figures/white/" + GetParam() + "Hand");
    EXPECT_EQ(Picture("FootRight"), "art/figures/white/" + GetParam() + "Foot");
}

TEST_P(Figures, WearsEveryOutfitOnItsHeadAndNotBesideIt)
{
    auto& renderer = Named<BoardPieceRenderer>("Me");
    // These are the accessories that the black skin has anyway. They are skipped below, so that
    // only what an outfit adds is measured against the head.
    const auto& ownParts = Content<PieceSkinBase>("skins/Black/" + GetParam())->accessories;
    for (const std::string outfit : {"Pirate", "Wizard", "FlowerCrown"}) {
        Content<ChessTeamSkiner>("skins/" + outfit + "/Team")->SkinPiece(&renderer, false);
        // Measured again for each outfit, after it has been put on, so the comparison uses the
        // head as it is now.
        const Bounds head = Named<SpriteRenderer>("Head").WorldBounds();
        for (const auto& [part, picture] : Content<PieceSkinBase>("skins/" + outfit + "/" + GetParam())->accessories) {
            if (ownParts.contains(part)) {
                continue;
            }
            ASSERT_EQ(Picture(part), picture->AssetPath()) << outfit;
            const Bounds worn = Named<SpriteRenderer>(part).WorldBounds();
            // The centre may be off by less than a quarter of the head's width, so 0.25 for a head
            // 1 wide. The lower edge must lie between the head's bottom and top.
            EXPECT_LT(std::abs(worn.center.x - head.center.x), head.size.x / 4.0F) << outfit << " hangs to one side";
            EXPECT_GT(worn.Min().y, head.Min().y) << outfit << " slips below the head";
            EXPECT_LT(worn.Min().y, head.Max().y) << outfit << " floats above the head";
        }
    }
}

// The generator ends each test's name with the kind, as in ".../Rook". GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Kinds, Figures, testing::Values("Pawn", "Rook", "Knight", "Bishop", "Queen", "King"),
                         [](const auto& info) { return info.param; });

class Skinners : public DrawnBoardTest {
protected:
    /// An object with a sprite renderer, an arm and the skinner.
    BoardPieceSkinner& LoadSkinner(std::string_view skinner)
    {
        LoadScene(
            fmt::format("objects: [{{ name: Figure, children: [{{ name: Arm }}], "
                        "components: {{ SpriteRenderer: {{}}, {} }} }}]",
                        skinner));
        return Get<BoardPieceSkinner>("Figure");
    }

    std::string Shown() { return Get<SpriteRenderer>("Figure").sprite->name; }
};

TEST_F(Skinners, AnIdChoosesAVariantAfterEveryFrame)
{
    BoardPieceSkinner& skinner = LoadSkinner(
        "ChessKingSkinner: { m_Body: ., m_Limbs: [Arm], m_CurrentSkin: { type: KingSkin, m_Body: art/effects/Drop, "
        "m_ShowLimbs: false, m_LBody: [art/effects/Star, art/effects/Heart, art/effects/Leaf] } }");
    EXPECT_FALSE(ObjectAt("Figure/Arm").IsActiveSelf());
    const struct {
        double id;
        const char* shown;
        double stored;
    } cases[] = {{1.5, "Heart", 1.5}, {7.9, "Leaf", 2.0}, {-3.0, "Star", 0.0}};
    for (const auto& c : cases) {
        DecodeMembers(Value::Map{{"m_BodyID", c.id}}, InstanceOf(skinner));
        RunFrames();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(EncodeMembers(InstanceOf(skinner))["m_BodyID"].AsNumber(), c.stored);
    }

    PieceSkinBase* worn = skinner.GetCurrentSkin();
    skinner.ApplySkin(Content<PieceSkinBase>("skins/White/Bishop"));
    // Neither a bishop's skin nor a null one replaces what a king's skinner wears.
    skinner.ApplySkin(nullptr);
    EXPECT_EQ(skinner.GetCurrentSkin(), worn);

    WriteContent("test/Plain.yaml", "{ type: KingSkin, m_Body: art/effects/Drop }");
    skinner.ApplySkin(Content<PieceSkinBase>("test/Plain"));
    // A skin without variants shows its plain m_Body, whatever the id. It does not hide the limbs
    // either, so the arm comes back.
    EXPECT_EQ(Shown(), "Drop");
    EXPECT_TRUE(ObjectAt("Figure/Arm").IsActiveSelf());
}

TEST_F(Skinners, AHelmetIsHiddenWhenTheSkinHasNone)
{
    WriteContent("test/Bare.yaml", "type: MorvashSkin");
    BoardPieceSkinner& skinner = LoadSkinner(
        "MorvashSkinner: { m_Helmet: ., m_CurrentSkin: { type: MorvashSkin, m_Helmet: art/effects/Star } }");
    EXPECT_EQ(Shown(), "Star");
    skinner.ApplySkin(Content<PieceSkinBase>("test/Bare"));
    // The helmet's object is switched off, not just left without a picture. Here that is the
    // figure itself, as m_Helmet points to ".".
    EXPECT_FALSE(skinner.object().IsActiveSelf());
}

TEST_F(Skinners, ATeamKnowsOnlyTheSixLowerCaseNames)
{
    WriteContent("test/Team.yaml",
                 "{ type: ChessTeamSkiner, m_PawnSkin: skins/Black/Pawn, "
                 "m_PawnUpSkin: skins/White/Pawn, m_KingSkin: skins/Black/King }");
    // The flag chooses between the plain and the "Up" skin of a kind.
    const auto* team = Content<ChessTeamSkiner>("test/Team");
    EXPECT_EQ(team->GetSkin("p", false)->AssetPath(), "skins/Black/Pawn");
    EXPECT_EQ(team->GetSkin("p", true)->AssetPath(), "skins/White/Pawn");
    // The team does have a king's skin, so null for "K" and "king" comes from the name alone.
    // Unknown and empty names give null too and do not throw.
    for (const char* name : {"K", "king", "x", ""}) {
        EXPECT_EQ(team->GetSkin(name, false), nullptr) << name;
    }
}

}  // namespace
}  // namespace VEXO::Castellune
