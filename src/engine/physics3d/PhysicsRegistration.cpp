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

    t.add<Collider>("Collider")
        .property("isTrigger", [](const Collider& c) { return c.isTrigger(); },
                  [](Collider& c, bool v) { c.setTrigger(v); })
        .field("friction", &Collider::friction)
        .field("bounciness", &Collider::bounciness);
    t.add<BoxCollider>("BoxCollider")
        .inherits<Collider>()
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size);
    t.add<SphereCollider>("SphereCollider")
        .inherits<Collider>()
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
    t.add<CapsuleCollider>("CapsuleCollider")
        .inherits<Collider>()
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    t.add<TerrainCollider>("TerrainCollider")
        .inherits<Collider>()
        .field("columns", &TerrainCollider::columns)
        .field("rows", &TerrainCollider::rows)
        .field("cellSize", &TerrainCollider::cellSize)
        .field("heights", &TerrainCollider::heights);
}

}  // namespace eng
