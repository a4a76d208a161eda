#pragma once
// Registers the shared services: the host bridge, its message receiver and the store wrapper.
void registerSharedClasses();
