/*
 * Plays image sequences in three ways and checks what is shown at given times: by shifting a
 * texture over the cells of an atlas, by changing whole textures, and by changing sprites.
 * Starting an animation replaces the one that runs, an optional callback marks its end or the end
 * of a round, and Stop clears the picture.
 */
#include "legacy/sprites/SpriteSheets.h"
#include "legacy/touch/TouchSceneTest.h"

namespace {

using namespace engine;

class SpriteSheets : public TouchSceneTest {
protected:
    SpriteSheets()
    {
        // The pictures are written before the scene is loaded, because the scene refers to them by
        // name.
        WriteContent("Wide.svg", R"(<svg width="256" height="128"/>)");
        WriteContent("Tall.svg", R"(<svg width="50" height="100"/>)");
        LoadTouchScene(R"(
  - name: Atlas
    components:
      MeshRenderer: { material: { mainTexture: Wide } }
      SpriteSheet: { m_Rnd: ., m_Size: 64 }
      Touchable: {}
      BoxCollider2D: {}
  - name: Textures
    components: { MeshRenderer: {}, ScaleTexture: {}, SpriteSheet2: { m_Rnd: ., m_SclTex: ., m_SclFct: 2, m_LTex: [Wide, Tall] } }
  - name: Sprites
    components: { SpriteRenderer: {}, SpriteSheetSprites: { m_Rnd: ., m_LTex: [Wide, Tall] } })");
    }
};

TEST_F(SpriteSheets, ATapPlaysTheCellsOfAnAtlasAndStaysOnTheLast)
{
    auto& sheet = Get<SpriteSheet>("Atlas");
    const Material& material = Get<Renderer>("Atlas").material;
    Get<Touchable>("Atlas").m_ClickedUp.Add(&sheet, [&sheet] { sheet.PlayAnim({1, 3, 2}); });
    TapAt(At(0, 0));
    // Cells of 64 pixels divide 256 by 128 into four columns and two rows, 0.25 by 0.5 each. One
    // percent is trimmed on every side, which leaves 0.245 by 0.49. Cell 1 is in the upper row, so
    // its offset is 0.5 + 0.005 in y.
    EXPECT_THAT(material.textureScale, NearVector(Vec2(0.245F, 0.49F)));
    EXPECT_THAT(material.textureOffset, NearVector(Vec2(0.2525F, 0.505F)));
    RunSeconds(0.15F);
    EXPECT_EQ(sheet.m_CurrentImg.x, 1);
    RunSeconds(0.2F);
    EXPECT_EQ(sheet.m_CurrentImg.x, 3);
    RunSeconds(2);
    EXPECT_EQ(sheet.m_CurrentImg.x, 2);

    sheet.SetImg({0, 1});
    // A negative cell is ignored and the picture set before it stays.
    sheet.SetImg({-1, -1});
    EXPECT_THAT(material.textureOffset, NearVector(Vec2(0.0025F, 0.005F)));
}

TEST_F(SpriteSheets, ANewAnimationReplacesTheOldAndSizesTheObject)
{
    auto& sheet = Get<SpriteSheet2>("Textures");
    sheet.PlayAnim(0.1F, true, [this] { trace += "old "; }, {0, 0});
    // At 100 pixels to the unit, 256 by 128 gives 2.56 by 1.28, doubled by m_SclFct.
    EXPECT_THAT(sheet.transform().LocalScale(), NearVector(Vec3(5.12F, 2.56F, 1)));
    sheet.PlayAnim([this] { trace += "new "; }, {1});
    RunSeconds(2);
    EXPECT_EQ(Heard(), "new ");
    EXPECT_EQ(sheet.m_Rnd->material.mainTexture->name, "Tall");
    EXPECT_THAT(sheet.transform().LocalScale(), NearVector(Vec3(1, 2, 1)));
    EXPECT_THROW(sheet.SetImg(2), ArgumentOutOfRangeError);
}

TEST_F(SpriteSheets, ALoopRunsUntilItIsStoppedEvenFromItsOwnCallback)
{
    auto& sheet = Get<SpriteSheetSprites>("Sprites");
    int rounds = 0;
    const auto endRound = [&] {
        trace += sheet.m_Rnd->sprite->name + " ";
        if (++rounds == 3) {
            // Stopping from inside the callback must end the loop at once, though five seconds
            // leave time for more rounds.
            sheet.Stop();
        }
    };
    sheet.PlayAnim(0.1F, true, endRound, {0, 1});
    RunSeconds(5);
    EXPECT_EQ(Heard(), "Tall Tall Tall ");
    EXPECT_EQ(sheet.m_Rnd->sprite, nullptr);
    EXPECT_EQ(sheet.m_CurrentImg, -1);
}

}  // namespace
