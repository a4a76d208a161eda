/*
 * Keeps named answer functions in one map and lets the page call them by name through an exported
 * C function, which returns JSON text holding either a value or an error.
 */
#include "engine/window/PageQueries.h"

#include <emscripten.h>

#include <map>

namespace eng {

namespace {

// Built on first use, so addPageQuery also works from static initialisers in other files.
std::map<std::string, PageAnswer>& answers() {
    static std::map<std::string, PageAnswer> all;
    return all;
}

}  // namespace

void addPageQuery(const std::string& name, PageAnswer answer) { answers()[name] = std::move(answer); }

}  // namespace eng

// The text stays valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* trailblade_page_query(const char* name, const char* argument) {
    static std::string reply;
    nlohmann::json out;
    const auto it = eng::answers().find(name);
    if (it == eng::answers().end()) {
        out["error"] = std::string("no question named ") + name;
    } else {
        try {
            out["value"] = it->second(argument ? argument : "");
        } catch (const std::exception& e) {
            out = {{"error", e.what()}};
        }
    }
    reply = out.dump();
    return reply.c_str();
}
