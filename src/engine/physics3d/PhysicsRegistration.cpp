#include "engine/physics3d/PhysicsRegistration.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace eng {

namespace {

// A field the shape is built from: writing it from a scene or a scenario reshapes the collider.
template <class C, class F>
void shapeField(TypeBuilder<C>& type, const std::string& name, F C::*member) {
    type.property(
        name, [member](const C& c) -> const F& { return c.*member; },
        [member](C& c, const F& v) {
            c.*member = v;
            c.reshape();
        });
}

}  // namespace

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
    shapeField(collider, "friction", &Collider::friction);
    shapeField(collider, "bounciness", &Collider::bounciness);
    auto box = t.add<BoxCollider>("BoxCollider").inherits<Collider>();
    shapeField(box, "center", &BoxCollider::center);
    shapeField(box, "size", &BoxCollider::size);
    auto sphere = t.add<SphereCollider>("SphereCollider").inherits<Collider>();
    shapeField(sphere, "center", &SphereCollider::center);
    shapeField(sphere, "radius", &SphereCollider::radius);
    auto capsule = t.add<CapsuleCollider>("CapsuleCollider").inherits<Collider>();
    shapeField(capsule, "center", &CapsuleCollider::center);
    shapeField(capsule, "radius", &CapsuleCollider::radius);
    shapeField(capsule, "height", &CapsuleCollider::height);
    shapeField(capsule, "direction", &CapsuleCollider::direction);
    auto terrain = t.add<TerrainCollider>("TerrainCollider").inherits<Collider>();
    shapeField(terrain, "columns", &TerrainCollider::columns);
    shapeField(terrain, "rows", &TerrainCollider::rows);
    shapeField(terrain, "cellSize", &TerrainCollider::cellSize);
    shapeField(terrain, "heights", &TerrainCollider::heights);
}

}  // namespace eng
