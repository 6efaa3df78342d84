/*
 * Checks the transform, projection and view matrices by sending known points through them. The
 * convention pinned down here is that forward is +Z in view space too, while projected depth runs
 * from -1 at the near plane to 1 at the far plane.
 */
#include "engine/math/matrix_math.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion_math.h"
#include "tests/engine/math/math_test_support.h"

namespace engine {
namespace {

using test::VectorNear;

TEST(MatrixMathTRS, ScalesThenRotatesThenTranslates) {
  const Matrix4x4 m = MatrixMath::TRS(Vector3(1, 2, 3), QuaternionMath::Euler(0, 90, 0), Vector3(2));
  // Forward is scaled to (0,0,2), turned by the yaw to (2,0,0) and then moved to (3,2,3).
  // MultiplyVector stops before the move, as suits directions.
  EXPECT_TRUE(VectorNear(MatrixMath::MultiplyPoint(m, kVectorForward), Vector3(3, 2, 3), 1e-5f));
  EXPECT_TRUE(VectorNear(MatrixMath::MultiplyVector(m, kVectorForward), Vector3(2, 0, 0), 1e-5f));
  const Vector3 p(0.3f, -7.0f, 2.0f);
  // Going there and back with an uneven point also exercises the inverse of scale, rotation and
  // translation together.
  EXPECT_TRUE(VectorNear(MatrixMath::MultiplyPoint(MatrixMath::Inverse(m), MatrixMath::MultiplyPoint(m, p)), p, 1e-5f));
}

TEST(MatrixMathPerspective, LooksAlongPlusZIntoGlDepthRange) {
  const Matrix4x4 projection = MatrixMath::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
  // These values hold only after the division by w, so MultiplyPoint has to carry it out for
  // projection matrices.
  EXPECT_NEAR(MatrixMath::MultiplyPoint(projection, Vector3(0, 0, 1)).z, -1.0f, 1e-5f);
  EXPECT_NEAR(MatrixMath::MultiplyPoint(projection, Vector3(0, 0, 100)).z, 1.0f, 1e-4f);
  // 90 degrees vertical: at depth 10 the top edge is y = 10 and, at aspect 2, the right edge x = 20.
  EXPECT_TRUE(VectorNear(Vector2(MatrixMath::MultiplyPoint(projection, Vector3(20, 10, 10))), Vector2(1, 1), 1e-5f));
}

TEST(MatrixMathView, PutsWhatTheCameraFacesInFrontOnPlusZ) {
  // A camera at z = -10 without rotation sees the origin 10 units ahead, so its view-space z is
  // +10 and not the -10 of the usual OpenGL view.
  EXPECT_TRUE(VectorNear(MatrixMath::MultiplyPoint(MatrixMath::LookAtView(Vector3(0, 0, -10), QuaternionMath::Identity()), kVectorZero),
                         Vector3(0, 0, 10), 1e-5f));
  // Yaw 90 turns the camera to face +X, which makes -Z its right side: (5,1,0) is 5 ahead, and
  // (0,1,-2) is 2 to the right.
  const Matrix4x4 turned = MatrixMath::LookAtView(Vector3(0, 1, 0), QuaternionMath::Euler(0, 90, 0));
  EXPECT_TRUE(VectorNear(MatrixMath::MultiplyPoint(turned, Vector3(5, 1, 0)), Vector3(0, 0, 5), 1e-5f));
  EXPECT_TRUE(VectorNear(MatrixMath::MultiplyPoint(turned, Vector3(0, 1, -2)), Vector3(2, 0, 0), 1e-5f));
}

}  // namespace
}  // namespace engine
