#pragma once
// `trailblade --dump-types`: the type registry as JSON, for the tools that write content (the
// scene generators refuse a class, field, operation or argument that is not in it).
//
//   {"classes": {"Constant": {"namespace": "", "fields": {"isTest": {"kind": "bool"}, ...},
//                             "operations": {"openVideo": {"args": ["other"], "result": "none"}}}},
//    "scenes": {"KVRT_MainMenu": {"madeBy": "file"}, "Stage": {"madeBy": "code", "over": "Main"}, ...}}
//
// A field may also carry "static": true, "readOnly": true, "element" (the kind of a list's
// elements) and "limits": [lo, hi]; an operation "static": true. The pseudo-class
// "GameObject" offers the one call scenes make on a bare object, SetActive(bool).

#include <ostream>

#include "engine/reflect/Value.h"

// The registry of every class of the game (registered on the first call) and the scene table.
eng::Value typeRegistryDocument();
int runTypeDump(std::ostream& out);
