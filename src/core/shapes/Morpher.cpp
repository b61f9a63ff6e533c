#include "core/shapes/Morpher.h"

#include "core/math/LPointUtil.h"
#include "engine/renderers/LineRenderer.h"
#include "engine/runtime/Time.h"

namespace VEXO {
namespace {

/// Each step moves the points that have already moved, so by here they have as good as arrived.
constexpr float FinalProgress = 0.95F;

}  // namespace

void Morpher::InitMorphe(std::vector<Vec3>& origin, std::vector<Vec3>& destination, std::function<void()> onEnd)
{
    m_OnMorphingEnd = std::move(onEnd);
    m_TimeStamp = Time::Now();
    m_LOrigine = CleanLPnt(origin);
    m_LDestination = CleanLPnt(destination);
    m_IsMorphing = true;
}

void Morpher::Morphe()
{
    if (!m_IsMorphing) {
        return;
    }
    if (m_LDestination.empty()) {
        throw ArgumentOutOfRangeError("A morph needs at least one destination point.");
    }
    const float progress = (Time::Now() - m_TimeStamp) * m_Speed;
    const int targets = static_cast<int>(m_LDestination.size());
    for (std::size_t index = 0; index < m_LOrigine.size(); ++index) {
        const double share = static_cast<double>(index) / static_cast<double>(m_LOrigine.size());
        const Vec3 target = m_LDestination[std::min(RoundToInt(share * targets), targets - 1)];
        m_LOrigine[index] = Lerp(m_LOrigine[index], target, progress);
    }
    m_LOrigine = CleanLPnt(m_LOrigine);
    m_LR->points = m_LOrigine;
    if (progress >= FinalProgress) {
        Finish();
    }
}

void Morpher::Finish()
{
    m_IsMorphing = false;
    // A copy, since the callback may start the next morph.
    if (const auto onEnd = m_OnMorphingEnd) {
        onEnd();
    }
}

std::vector<Vec3> Morpher::CleanLPnt(std::vector<Vec3>& points) const
{
    return Core::Math::LPointUtil::LimitPointDistances(points, m_DstMin, m_DstMax);
}

}  // namespace VEXO
