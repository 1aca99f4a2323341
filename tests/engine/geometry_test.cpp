/*
 * Takes a point through two nested transforms, the outer one mirrored, and expects the inverse to
 * bring it back.
 */
#include "engine/core/geometry.h"

#include <gtest/gtest.h>

namespace ringlight {
namespace {

TEST(Affine, InverseUndoesNestedMirroredTransforms) {
    const Affine nested = Affine::of({3, -2}, 30, {2, -1}) * Affine::of({1, 5}, -75, {0.5f, 4});
    const Vec2 back = nested.inverse() * (nested * Vec2{7, 11});
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, 11, 1e-4);
}

}  // namespace
}  // namespace ringlight
