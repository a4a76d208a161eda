#pragma once
// Questions a web page (and the tests that drive it) may ask the running game by name, such as
// where a button is drawn: each is answered as JSON text. A native program has no page, and
// a question added there is never asked.
//
// The page asks with Module.ccall('trailblade_page_query', 'string', ['string', 'string'],
// [name, argument]) and gets {"value": ...}, or {"error": "..."} for an unknown name or an
// answer that threw.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

using PageAnswer = std::function<nlohmann::json(const std::string& argument)>;

void addPageQuery(const std::string& name, PageAnswer answer);

}  // namespace eng
