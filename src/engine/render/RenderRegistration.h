#pragma once
// Registers the drawable components, so scene files can place cameras, lights, meshes and
// sprites.
namespace eng {
void registerRenderClasses();
}
