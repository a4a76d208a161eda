#include "scenes/JeepVehicle.h"

#include "engine/effects/GroundShadow.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleController.h"
#include "jeep/ArrowFacing.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

void addBodyAndWheels(GameObject& v, const JeepVehicleLook& look) {
    auto& body = v.addComponent<eng::Rigidbody>();
    body.setMass(look.mass);
    // A low centre of mass keeps the vehicle on its wheels over crests and bumps.
    body.setCenterOfMass({0, -0.6f, 0});
    // The body's collider sits above the sills, so that the wheels, not the belly, take the
    // bumps.
    auto& box = v.addComponent<eng::BoxCollider>();
    box.size = {look.bodySize.x, look.bodySize.y * 0.7f, look.bodySize.z};
    box.center = {0, look.bodySize.y * 0.15f, 0};
    auto& drive = v.addComponent<eng::VehicleController>();
    drive.trackWidth = look.bodySize.x - 0.1f;
    drive.wheelBase = look.bodySize.z - 1.3f;
    drive.maxEngineForce = look.engineForce;
    // Quick enough to feel fast over open ground, slow enough to take the next turn after a stop.
    drive.maxSpeed = 24.0f;
    // Wheels well below the body, so that it clears the bumps.
    drive.axleHeight = -0.45f;
    drive.rollInfluence = 0.04f;
    mesh(make("Body", &v), Primitive::Model, Color::white()).model = std::string(look.model) + "_body";
    const float wx = look.bodySize.x * 0.5f, wz = (look.bodySize.z - 1.3f) * 0.5f;
    const char* wheelNames[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const Vec3 wheelAt[] = {{-wx, -0.45f, wz}, {wx, -0.45f, wz}, {-wx, -0.45f, -wz}, {wx, -0.45f, -wz}};
    // The left wheels are turned round, so that every rim faces out.
    for (int i = 0; i < 4; ++i) {
        auto& wheel = mesh(make(wheelNames[i], &v, wheelAt[i], {0, i % 2 == 0 ? 180.0f : 0.0f, 0}), Primitive::Model,
                           Color::white());
        wheel.model = std::string(look.model) + "_wheel";
        wheel.vehicleWheel = i;
    }
    // Its shadow on the ground beneath it, wherever the wheels are on a slope or a bump.
    blobShadow(v, look.bodySize.x * 1.9f, look.bodySize.z * 1.45f, -0.45f - 0.43f, false)
        .gameObject()
        .addComponent<eng::GroundShadow>();
}

GameObject& addArrow(GameObject& v, GameObject& camera) {
    GameObject& arrow = make("Arrow", &v, {0, 2.6f, 0});
    arrow.addComponent<N904::KVRT_ArrowDirection>();
    // A flat arrow with a dark rim, its tip raised and its face turned to the chase camera, so
    // that it shows its whole outline whichever way it points.
    GameObject& look = make("ArrowMesh", &arrow, {}, {-30, 0, 0});
    look.addComponent<N904::ArrowFacing>().viewer = &camera;
    glowingMesh(look, Primitive::Model, Color::white(), {1.3f, 1.3f, 1.3f}).model = "models/arrow";
    return arrow;
}

// A chase camera of its own, so that it eases after the vehicle instead of shaking with it;
// high enough to see the way over the vehicle's roof, and kept out of walls, hills and rocks.
GameObject& addChaseCamera(GameObject& v) {
    GameObject& camera = make("VehicleCamera", nullptr, {0, 4, -9});
    auto& lens = camera.addComponent<eng::Camera>();
    lens.follow = &v;
    lens.followOffset = {0, 4.6f, -9.0f};
    lens.lookOffset = {0, 1.5f, 0};
    lens.followSharpness = 3.0f;
    lens.keepOutOfScenery = true;
    // A clear summer sky; the fog is its haze, so that the far side of the level fades into it.
    lens.background = Color{0.62f, 0.80f, 0.95f, 1};
    lens.fogStart = 70.0f;
    lens.fogEnd = 330.0f;
    return camera;
}

}  // namespace

JeepVehicle buildJeepVehicle(const JeepVehicleLook& look) {
    GameObject& v = make(look.name);
    v.setTag("Player");
    addBodyAndWheels(v, look);
    JeepVehicle out;
    out.body = &v;
    // The camera first: the arrow turns its face to where the camera is this frame.
    out.camera = &addChaseCamera(v);
    out.arrow = &addArrow(v, *out.camera);
    return out;
}

}  // namespace scenes
