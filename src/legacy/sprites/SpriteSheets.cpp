/*
 * Turns lists of frame numbers into action series and runs them, one at a time, in the component's
 * own m_ActMgr. The steps of a series call ShowFrame, which leads to the subclass's SetImg:
 * SpriteSheet moves the texture window of its material, while the list-based ones swap whole
 * pictures through ShowPicture. SetImg writes m_CurrentImg last, so a frame that fails to show
 * leaves it unchanged.
 */
#include "legacy/sprites/SpriteSheets.h"

#include "core/math/RectUtil.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/actions/ActionSerie.h"
#include "legacy/actions/ActionWait.h"
#include "ui/widgets/ScreenScalers.h"

using namespace engine;

void SpriteSheetBase::Describe(TypeBuilder<SpriteSheetBase>& type)
{
    type.Base<Component>();
}

// With the frames {3, 4} and a time of 0.2, the series is show 3, wait, show 4, wait, onEnd, so
// onEnd comes 0.4 seconds in. Nothing plays until a manager runs the series.
ActionPtr SpriteSheetBase::ComputeActAnim(float time, bool loop, const EndCallback& onEnd, const Frames& frames)
{
    const auto series = std::make_shared<ActionSerie>();
    series->m_IsLooping = loop;
    for (const int frame : frames) {
        // By handle, since the caller may run the series in a manager that outlives this.
        series->AddAction([sheet = Handle(this), frame] {
            if (sheet) {
                sheet->ShowFrame(frame);
            }
        });
        series->AddAction(std::make_shared<ActionWait>(time));
    }
    if (onEnd) {
        series->AddAction(onEnd);
    }
    return series;
}

ActionPtr SpriteSheetBase::ComputeActAnim(float time, bool loop, const Frames& frames)
{
    return ComputeActAnim(time, loop, {}, frames);
}

void SpriteSheetBase::PlayAnim(float time, bool loop, const EndCallback& onEnd, const Frames& frames)
{
    // Without this the running series would go on beside the new one, and both would set frames.
    m_ActMgr.Clear();
    m_ActMgr.Add(ComputeActAnim(time, loop, onEnd, frames));
}

void SpriteSheet::Describe(TypeBuilder<SpriteSheet>& type)
{
    type.Base<SpriteSheetBase>()
        .Field("m_Size", &SpriteSheet::m_Size)
        .Field("m_Rnd", &SpriteSheet::m_Rnd)
        .Field("m_CurrentImg", &SpriteSheet::m_CurrentImg)
        .Field("m_CropFactor", &SpriteSheet::m_CropFactor)
        .Method("SetImg", &SpriteSheet::SetImg);
}

void SpriteSheet::SetImg(Vec2 cell)
{
    if (cell == Vec2(-1.0F)) {
        return;
    }
    Material& material = m_Rnd->material;
    const Vec2 texture = material.mainTexture->PixelSize();
    const Rect shown =
        VEXO::Core::Math::RectUtil::ZoomRect(Rect::FromMinMax(cell * m_Size, (cell + 1.0F) * m_Size), m_CropFactor);
    material.textureScale = shown.Size() / texture;
    // Offsets count from the bottom of the texture and cells from the top, hence the flip. Leaving
    // the crop aside, cell (1, 0) of 128 by 128 pixels in a 512 by 256 texture gets scale (0.25,
    // 0.5) and offset (0.25, 0.5).
    material.textureOffset = {shown.x / texture.x, 1.0F - shown.Max().y / texture.y};
    m_CurrentImg = cell;
}

void SpriteSheetList::Describe(TypeBuilder<SpriteSheetList>& type)
{
    type.Base<SpriteSheetBase>()
        .Field("m_CurrentImg", &SpriteSheetList::m_CurrentImg)
        .Field("m_LTex", &SpriteSheetList::m_LTex)
        .Method("SetImg", &SpriteSheetList::SetImg)
        .Method("Stop", &SpriteSheetList::Stop);
}

void SpriteSheetList::SetImg(int index)
{
    // PlayAnim does not check its frames, so a wrong number throws only when its turn comes.
    if (index < 0 || index >= std::ssize(m_LTex)) {
        throw ArgumentOutOfRangeError("There is no frame " + std::to_string(index) + " in " + object().Path());
    }
    ShowPicture(m_LTex[index]);
    m_CurrentImg = index;
}

void SpriteSheetList::Stop()
{
    m_ActMgr.Clear();
    ShowPicture(nullptr);
    m_CurrentImg = NoImage;
}

void SpriteSheet2::Describe(TypeBuilder<SpriteSheet2>& type)
{
    type.Base<SpriteSheetList>()
        .Field("m_Rnd", &SpriteSheet2::m_Rnd)
        .Field("m_SclTex", &SpriteSheet2::m_SclTex)
        .Field("m_SclFct", &SpriteSheet2::m_SclFct);
}

void SpriteSheet2::ShowPicture(const Asset<Sprite>& picture)
{
    m_Rnd->material.mainTexture = picture;
    // Without a picture, as after Stop, there is nothing to size by, so Compute is left out.
    if (picture) {
        m_SclTex->m_Scale = m_SclFct;
        m_SclTex->Compute();
    }
}

void SpriteSheetSprites::Describe(TypeBuilder<SpriteSheetSprites>& type)
{
    type.Base<SpriteSheetList>().Field("m_Rnd", &SpriteSheetSprites::m_Rnd);
}
