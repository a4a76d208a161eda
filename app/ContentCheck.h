#pragma once
// --check-content: whether the game's content and its code agree, before anyone plays it.
//
// Every registered scene, from its file or from its builder, is booted and settled in Chinese
// and in English on a fresh engine; every error, warning, assertion or exception line of that
// run is a problem, named with its scene and language:
//
//   Main [zh]: error: scenes/Main.json: ... class ControlUI has no operation "SwordLeft_Pressd"
//
// Beside the scenes: every scene of the scene table has a file or a builder; every scene that
// a scene file's button loads (SceneLoader.LoadScene) exists; every level file reads whole,
// with no field that no builder reads. The assets checked are those the game would use
// (TRAILBLADE_ASSETS names another copy).

#include <ostream>

// Prints each problem to `out`; the exit code: 0 when there is none, 1 otherwise.
int runContentCheck(std::ostream& out);
