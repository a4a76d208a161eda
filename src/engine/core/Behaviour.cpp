/*
 * Passes a behaviour's requests to the world of its object and names itself as their owner, so
 * that cancelling concerns its own sequences and calls.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

void Behaviour::setEnabled(bool on) {
    if (on == enabled_) return;
    // Set before the world is told, so enabledChanged finds the new value.
    enabled_ = on;
    gameObject().world().enabledChanged(*this);
}

void Behaviour::startSequence(Sequence sequence) { gameObject().world().startSequence(*this, std::move(sequence)); }
void Behaviour::stopAllSequences() { gameObject().world().stopSequences(*this); }
void Behaviour::invoke(std::function<void()> fn, float seconds) {
    gameObject().world().invoke(*this, std::move(fn), seconds);
}
void Behaviour::cancelInvokes() { gameObject().world().cancelInvokes(*this); }

}  // namespace eng
