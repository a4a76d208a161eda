#include "engine/physics3d/PhysicsRegistration.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace eng {

void registerPhysicsClasses() {
    TypeRegistry& t = types();
    t.add<Rigidbody>("Rigidbody")
        .property("mass", [](const Rigidbody& r) { return r.mass(); }, [](Rigidbody& r, float v) { r.setMass(v); })
        .property("isKinematic", [](const Rigidbody& r) { return r.isKinematic(); },
                  [](Rigidbody& r, bool v) { r.setKinematic(v); })
        .property("useGravity", [](const Rigidbody& r) { return r.useGravity(); },
                  [](Rigidbody& r, bool v) { r.setUseGravity(v); })
        .property("drag", [](const Rigidbody& r) { return r.drag(); }, [](Rigidbody& r, float v) { r.setDrag(v); })
        .property("angularDrag", [](const Rigidbody& r) { return r.angularDrag(); },
                  [](Rigidbody& r, float v) { r.setAngularDrag(v); })
        .property("centerOfMass", [](const Rigidbody& r) { return r.centerOfMass(); },
                  [](Rigidbody& r, Vec3 v) { r.setCenterOfMass(v); })
        .property("constraints", [](const Rigidbody& r) { return r.constraints(); },
                  [](Rigidbody& r, int v) { r.setConstraints(v); })
        .property("freezeRotation", [](const Rigidbody& r) { return r.freezeRotation(); },
                  [](Rigidbody& r, bool v) { r.setFreezeRotation(v); })
        .property("velocity", [](const Rigidbody& r) { return r.velocity(); })
        .property("angularVelocity", [](const Rigidbody& r) { return r.angularVelocity(); })
        .op("setVelocity", &Rigidbody::setVelocity)
        .op("setAngularVelocity", &Rigidbody::setAngularVelocity)
        .op("addForce", &Rigidbody::addForce)
        .op("addTorque", &Rigidbody::addTorque)
        .op("wakeUp", &Rigidbody::wakeUp);

    auto collider = t.add<Collider>("Collider").property(
        "isTrigger", [](const Collider& c) { return c.isTrigger(); }, [](Collider& c, bool v) { c.setTrigger(v); });
    collider.reshapingField("friction", &Collider::friction);
    collider.reshapingField("bounciness", &Collider::bounciness);
    auto box = t.add<BoxCollider>("BoxCollider").inherits<Collider>();
    box.reshapingField("center", &BoxCollider::center);
    box.reshapingField("size", &BoxCollider::size);
    auto sphere = t.add<SphereCollider>("SphereCollider").inherits<Collider>();
    sphere.reshapingField("center", &SphereCollider::center);
    sphere.reshapingField("radius", &SphereCollider::radius);
    auto capsule = t.add<CapsuleCollider>("CapsuleCollider").inherits<Collider>();
    capsule.reshapingField("center", &CapsuleCollider::center);
    capsule.reshapingField("radius", &CapsuleCollider::radius);
    capsule.reshapingField("height", &CapsuleCollider::height);
    capsule.reshapingField("direction", &CapsuleCollider::direction);
    auto terrain = t.add<TerrainCollider>("TerrainCollider").inherits<Collider>();
    terrain.reshapingField("columns", &TerrainCollider::columns);
    terrain.reshapingField("rows", &TerrainCollider::rows);
    terrain.reshapingField("cellSize", &TerrainCollider::cellSize);
    terrain.reshapingField("heights", &TerrainCollider::heights);
}

}  // namespace eng
