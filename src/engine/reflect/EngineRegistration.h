#pragma once
namespace eng {
// Registers the engine's own components (UI, audio, physics) with the type registry. Once.
void registerEngineClasses();
}  // namespace eng
