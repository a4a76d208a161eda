/*
 * Describes the rigid body and collider classes to the type registry, so that their values can be
 * reached by name. Values behind accessors are registered with a getter and setter, while the
 * colliders' public fields are registered as reshaping fields. Collider goes in first, and the
 * concrete shapes then build on its entry.
 */
#include "engine/physics3d/PhysicsRegistration.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace eng {

void registerPhysicsClasses() {
    TypeRegistry& t = types();
    // Writes go through the setters, so a change made by name takes the same path as one made in
    // code. The two velocities have a getter only; they are changed through the setVelocity and
    // setAngularVelocity operations. Each range belongs to the property just before it.
    t.add(REFLECTED_TYPE(Rigidbody))
        .property("mass", [](const Rigidbody& r) { return r.mass(); }, [](Rigidbody& r, float v) { r.setMass(v); })
        .within(0, 1e6)
        .property("isKinematic", [](const Rigidbody& r) { return r.isKinematic(); },
                  [](Rigidbody& r, bool v) { r.setKinematic(v); })
        .property("useGravity", [](const Rigidbody& r) { return r.useGravity(); },
                  [](Rigidbody& r, bool v) { r.setUseGravity(v); })
        .property("drag", [](const Rigidbody& r) { return r.drag(); }, [](Rigidbody& r, float v) { r.setDrag(v); })
        .within(0, 1e4)
        .property("angularDrag", [](const Rigidbody& r) { return r.angularDrag(); },
                  [](Rigidbody& r, float v) { r.setAngularDrag(v); })
        .within(0, 1e4)
        .property("centerOfMass", [](const Rigidbody& r) { return r.centerOfMass(); },
                  [](Rigidbody& r, Vec3 v) { r.setCenterOfMass(v); })
        .within(-1e4, 1e4)
        .property("constraints", [](const Rigidbody& r) { return r.constraints(); },
                  [](Rigidbody& r, int v) { r.setConstraints(v); })
        .property("freezeRotation", [](const Rigidbody& r) { return r.freezeRotation(); },
                  [](Rigidbody& r, bool v) { r.setFreezeRotation(v); })
        .property("velocity", [](const Rigidbody& r) { return r.velocity(); })
        .property("angularVelocity", [](const Rigidbody& r) { return r.angularVelocity(); })
        .op(REFLECTED(Rigidbody, setVelocity))
        .op(REFLECTED(Rigidbody, setAngularVelocity))
        .op(REFLECTED(Rigidbody, addForce))
        .op(REFLECTED(Rigidbody, addTorque))
        .op(REFLECTED(Rigidbody, wakeUp));

    auto collider = t.add(REFLECTED_TYPE(Collider)).property(
        "isTrigger", [](const Collider& c) { return c.isTrigger(); }, [](Collider& c, bool v) { c.setTrigger(v); });
    // Friction and bounciness are copied into Bullet only when a body is rebuilt or a standalone
    // object is synced, so a bare write to the field would not reach the simulation.
    collider.reshapingField(REFLECTED(Collider, friction)).within(0, 100);
    collider.reshapingField(REFLECTED(Collider, bounciness)).within(0, 1);
    // Inheriting brings in isTrigger, friction and bounciness, so each shape adds only its own
    // fields.
    auto box = t.add(REFLECTED_TYPE(BoxCollider)).inherits<Collider>();
    // An offset may point either way, so its range spans zero, while sizes and radii start at
    // zero.
    box.reshapingField(REFLECTED(BoxCollider, center)).within(-1e5, 1e5);
    box.reshapingField(REFLECTED(BoxCollider, size)).within(0, 1e5);
    auto sphere = t.add(REFLECTED_TYPE(SphereCollider)).inherits<Collider>();
    sphere.reshapingField(REFLECTED(SphereCollider, center)).within(-1e5, 1e5);
    sphere.reshapingField(REFLECTED(SphereCollider, radius)).within(0, 1e5);
    auto capsule = t.add(REFLECTED_TYPE(CapsuleCollider)).inherits<Collider>();
    capsule.reshapingField(REFLECTED(CapsuleCollider, center)).within(-1e5, 1e5);
    capsule.reshapingField(REFLECTED(CapsuleCollider, radius)).within(0, 1e5);
    capsule.reshapingField(REFLECTED(CapsuleCollider, height)).within(0, 1e5);
    capsule.reshapingField(REFLECTED(CapsuleCollider, direction)).within(0, 2);
    // The grid is described by several separate fields, so changing it by name takes several
    // writes and passes through states in between. Shapes are built in refresh, not at the write,
    // so a set of writes finished before the next refresh is seen there as a whole.
    auto terrain = t.add(REFLECTED_TYPE(TerrainCollider)).inherits<Collider>();
    terrain.reshapingField(REFLECTED(TerrainCollider, columns)).within(0, 4097);
    terrain.reshapingField(REFLECTED(TerrainCollider, rows)).within(0, 4097);
    terrain.reshapingField(REFLECTED(TerrainCollider, cellSize)).within(0, 1e4);
    terrain.reshapingField(REFLECTED(TerrainCollider, heights)).within(-1e5, 1e5);
}

}  // namespace eng
