// Three components that play numbered frames on a renderer, each with its own way of showing one.
#pragma once

#include <functional>
#include <vector>

#include "engine/renderers/SpriteRenderer.h"
#include "legacy/actions/ActionMgr.h"

class ScaleTexture;

/// Plays one animation at a time. One that does not loop stays on its last frame.
class SpriteSheetBase : public engine::Component {
public:
    using Frames = std::vector<int>;
    /// After the last frame's time; in a loop, after every round.
    using EndCallback = std::function<void()>;

    /// In seconds.
    static constexpr float DefaultFrameTime = 0.2F;

    static void Describe(engine::TypeBuilder<SpriteSheetBase>& type);

    ActionPtr ComputeActAnim(float time, bool loop, const EndCallback& onEnd, const Frames& frames);
    ActionPtr ComputeActAnim(float time, bool loop, const Frames& frames);

    /// The first frame shows at once.
    void PlayAnim(float time, bool loop, const EndCallback& onEnd, const Frames& frames);
    void PlayAnim(float time, const EndCallback& onEnd, const Frames& frames) { PlayAnim(time, false, onEnd, frames); }
    void PlayAnim(const EndCallback& onEnd, const Frames& frames) { PlayAnim(DefaultFrameTime, onEnd, frames); }

protected:
    ActionMgr m_ActMgr;

private:
    virtual void ShowFrame(int frame) = 0;

    void OnCreated() override { m_ActMgr.Start(); }
    void OnUpdate() override { m_ActMgr.Update(); }
};

/// The frames are the cells of the top row of the material's texture.
class SpriteSheet : public SpriteSheetBase {
public:
    static void Describe(engine::TypeBuilder<SpriteSheet>& type);

    void PlayAnim(float time, bool loop, const Frames& frames) { SpriteSheetBase::PlayAnim(time, loop, {}, frames); }
    void PlayAnim(float time, const Frames& frames) { PlayAnim(time, false, frames); }
    void PlayAnim(const Frames& frames) { PlayAnim(DefaultFrameTime, frames); }
    /// Rows count from the top. The cell (-1, -1) changes nothing.
    void SetImg(engine::Vec2 cell);

    /// Of one cell, in pixels.
    engine::Vec2 m_Size;
    engine::Handle<engine::Renderer> m_Rnd;
    /// The cell that was shown last.
    engine::Vec2 m_CurrentImg;
    /// The share of a cell that is shown, so that its neighbours do not bleed in.
    float m_CropFactor = 0.98F;

private:
    void ShowFrame(int frame) override { SetImg({frame, 0}); }
};

/// The frames are the pictures of a list.
class SpriteSheetList : public SpriteSheetBase {
public:
    static constexpr int NoImage = -1;

    static void Describe(engine::TypeBuilder<SpriteSheetList>& type);

    void SetLTex(std::vector<engine::Asset<engine::Sprite>> pictures) { m_LTex = std::move(pictures); }
    /// Throws `ArgumentOutOfRangeError` for an index beyond the list.
    void SetImg(int index);
    /// Also takes the picture away.
    void Stop();

    int m_CurrentImg = 0;

private:
    virtual void ShowPicture(const engine::Asset<engine::Sprite>& picture) = 0;
    void ShowFrame(int frame) override { SetImg(frame); }

    std::vector<engine::Asset<engine::Sprite>> m_LTex;
};

/// Shows each as the material's texture, and sizes the object by it.
class SpriteSheet2 : public SpriteSheetList {
public:
    static void Describe(engine::TypeBuilder<SpriteSheet2>& type);

    engine::Handle<engine::Renderer> m_Rnd;
    engine::Handle<ScaleTexture> m_SclTex;
    float m_SclFct = 1.0F;

private:
    void ShowPicture(const engine::Asset<engine::Sprite>& picture) override;
};

class SpriteSheetSprites : public SpriteSheetList {
public:
    static void Describe(engine::TypeBuilder<SpriteSheetSprites>& type);

    engine::Handle<engine::SpriteRenderer> m_Rnd;

private:
    void ShowPicture(const engine::Asset<engine::Sprite>& picture) override { m_Rnd->sprite = picture; }
};
