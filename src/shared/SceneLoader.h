#pragma once
// Loads a scene by name from a scene binding (a back button on a plain screen).

#include <string>

#include "engine/core/Behaviour.h"

class SceneLoader : public eng::Behaviour {
public:
    void LoadScene(const std::string& name);
};
