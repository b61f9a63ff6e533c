// Matchers for values that are computed in floating point.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

// Bounds the whole distance or length, not each part: two axes that are off by 0.0008 give about
// 0.00113 together and do not match, though either alone would.
inline constexpr float NearEnough = 0.001F;

MATCHER_P(NearVector, expected, "")
{
    for (glm::length_t axis = 0; axis < arg.length(); ++axis) {
        *result_listener << fmt::format("[{} for {}]", arg[axis], expected[axis]);
    }
    return glm::distance(arg, expected) < NearEnough;
}

MATCHER_P(NearColor, expected, "")
{
    const engine::Color gap = arg - expected;
    *result_listener << fmt::format("which is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return glm::length(glm::vec4(gap.r, gap.g, gap.b, gap.a)) < NearEnough;
}
