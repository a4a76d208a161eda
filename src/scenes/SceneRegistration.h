#pragma once
// Registers the classes of the content builders (the components that build a level's content
// where they stand in its scene file) with the type registry.
void registerSceneClasses();
