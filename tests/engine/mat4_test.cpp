// The renderer's matrices agree with the engine's own rotations and with GL's view space.

#include <gtest/gtest.h>

#include "engine/render/Mat4.h"

using namespace eng;

namespace {

// Transforms sample points through each matrix and compares them, within 1e-4 per axis, with the
// same result worked out from quaternion and vector arithmetic or by hand.
void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

const Quat kTurns[] = {Quat::identity(), Quat::euler({0, 90, 0}), Quat::euler({30, -45, 10}),
                       Quat::axisAngle({1, 2, 3}, 170)};

}  // namespace

TEST(Mat4, PlacementTurnsAsTheQuaternionDoesThenScalesAndMoves) {
    for (const Quat& q : kTurns) {
        const Vec3 v{1.5f, -2, 0.25f};
        expectNear(Mat4::rotation(q).transformPoint(v), q * v);
        const Vec3 at{3, 4, -5}, scale{2, 0.5f, 1};
        expectNear(Mat4::trs(at, q, scale).transformPoint(v), at + q * Vec3{v.x * 2, v.y * 0.5f, v.z});
        expectNear((Mat4::translation(at) * Mat4::scaling(scale)).transformPoint(v), at + Vec3{3, -1, 0.25f});
    }
}

TEST(Mat4, TheViewPutsWhatTheCameraFacesOnGlsMinusZ) {
    for (const Quat& q : kTurns) {
        const Vec3 eye{10, 2, -7};
        // The engine faces along +z and GL's view along -z, so a point 5 ahead lands at -5, while
        // x and y keep their signs, as the next check shows.
        expectNear(Mat4::view(eye, q).transformPoint(eye + q * Vec3{0, 0, 5}), {0, 0, -5});
        expectNear(Mat4::view(eye, q).transformPoint(eye + q * Vec3{1, 2, 0}), {1, 2, 0});
    }
}

TEST(Mat4, ProjectionsMapTheirBoundsToTheUnitCube) {
    expectNear(Mat4::perspective(90, 2, 1, 100).transformPoint({0, 0, -1}), {0, 0, -1});
    expectNear(Mat4::perspective(90, 2, 1, 100).transformPoint({0, 0, -100}), {0, 0, 1});
    // At 90 degrees the near plane, 1 away, reaches 1 up, and with aspect 2 it reaches 2 across,
    // so this is its top right corner.
    expectNear(Mat4::perspective(90, 2, 1, 100).transformPoint({2, 1, -1}), {1, 1, -1});
    expectNear(Mat4::orthographic(4, 3, 1, 11).transformPoint({4, -3, -11}), {1, -1, 1});
    expectNear(Mat4::ortho2d(1280, 720).transformPoint({1280, 0, 0}), {1, -1, 0});
}
