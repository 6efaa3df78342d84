/*
 * Checks the matrix from CameraViewProjection against the camera's own viewport mapping, against
 * GL's depth range and with settings that can't form a proper view. The fixture places one turned
 * camera, and Clip carries world points through the matrix without dividing by w, so the tests
 * divide where they need to.
 */
#include "engine/render/camera_matrices.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct CameraMatrices : ::testing::Test {
    Runtime rt;
    Camera* camera = nullptr;
    void SetUp() override {
        Screen::SetResolution(800, 600);
        camera = GameObject::Create("Eye")->AddComponent<Camera>();
        camera->fieldOfView = 50.f;
        camera->nearClipPlane = 0.5f;
        camera->farClipPlane = 200.f;
        // Off the origin and turned about all three axes, so a swapped axis or wrong sign in the
        // view shows up.
        camera->transform()->SetPosition({3.f, 2.f, -4.f});
        camera->transform()->SetEulerAngles({20.f, 35.f, 10.f});
    }
    Vector4 Clip(Vector3 world) const { return CameraViewProjection(*camera, camera->aspect()) * Vector4(world, 1.f); }
};

// GL's clip space must put a point where the camera's own viewport mapping does.
TEST_F(CameraMatrices, MatchTheCamerasViewportMapping) {
    for (Vector3 world : {Vector3(3.f, 2.f, 6.f), Vector3(0.f, 0.f, 0.f), Vector3(10.f, 5.f, 3.f), Vector3(-2.f, 8.f, 20.f)}) {
        Vector3 viewport = camera->WorldToViewportPoint(world);
        // Only a point in front of the camera can be divided by w below. Clip space runs from -1
        // to 1 and the viewport from 0 to 1, hence half plus a half: 0.5 becomes 0.75.
        ASSERT_GT(viewport.z, 0.f);
        Vector4 clip = Clip(world);
        EXPECT_NEAR(clip.w, viewport.z, 1e-3f) << "w is the distance in front";
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
}

TEST_F(CameraMatrices, NearAndFarPlanesMapToGLsDepthRange) {
    Vector3 eye = camera->transform()->position(), forward = camera->transform()->forward();
    Vector4 near = Clip(eye + forward * camera->nearClipPlane), far = Clip(eye + forward * camera->farClipPlane);
    EXPECT_NEAR(near.z / near.w, -1.f, 1e-4f);
    EXPECT_NEAR(far.z / far.w, 1.f, 1e-3f);
    EXPECT_LT(Clip(eye - forward).w, 0.f) << "behind the camera";
}

// A zero angle and a zero aspect would each lead to a division by zero if used as they are, and
// the near plane lies beyond the far one. The values aren't checked, only that all sixteen are
// finite.
TEST_F(CameraMatrices, DegenerateSettingsStayFinite) {
    camera->fieldOfView = 0.f;
    camera->nearClipPlane = 5.f;
    camera->farClipPlane = 1.f;
    Matrix4x4 m = CameraViewProjection(*camera, 0.f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(m[c][r]));
}

}  // namespace
}  // namespace engine
