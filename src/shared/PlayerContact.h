#pragma once
// Whether a contact is with the player's vehicle: the tag "Player" sits on the vehicle, and
// its colliders may sit on the vehicle or on its children.

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

inline bool isPlayerContact(eng::Collider& other) {
    if (other.gameObject().compareTag("Player")) return true;
    eng::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().compareTag("Player");
}
