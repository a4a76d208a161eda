#pragma once
// What a web page may ask the running game (see engine/window/PageQueries.h): "rect PATH", where
// the UI object PATH is drawn, in the page's CSS pixels from the canvas's top left (null when
// it is not drawn); "position PATH", the object's world position [x, y, z]; "pref KEY", the
// stored value; "scene", the active scene's name. Objects are named as scenarios name them.
// The browser tests touch buttons and check progress this way.

namespace eng {
class Engine;
class Window;
}  // namespace eng

void addPageQuestions(eng::Engine& engine, const eng::Window& window);
