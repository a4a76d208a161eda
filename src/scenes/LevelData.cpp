/*
 * Turns a parsed JSON document into typed, checked values and keeps track of which keys were asked
 * for. A builder starts at root(), steps down with child() and list(), and reads values through
 * the typed getters; a failed check ends in a LevelDataError that carries the file and the field's
 * place in it. Nodes share the file's seen_ map, keyed by the address of each JSON object inside
 * document_, so the file must outlive its nodes. Ask for the unread fields after the builders have
 * finished, because a key not read yet counts as unread.
 */
#include "scenes/LevelData.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"

namespace scenes {

namespace {

// Turns both a JsonError and an empty result into LevelDataError, so a caller has one exception
// type to catch for a file that is absent or malformed.
eng::Value parseFile(const eng::Resources& resources, const std::string& path) {
    std::optional<eng::Value> doc;
    try {
        doc = eng::readJsonFile(resources, path);
    } catch (const eng::JsonError& e) {
        throw LevelDataError(e.what());
    }
    if (!doc) throw LevelDataError(path + ": no such level file");
    return std::move(*doc);
}

// An empty `where` is the document itself, so "name" stays "name", while "blocks[2]" and "ground"
// give "blocks[2].ground".
std::string joined(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

}  // namespace

LevelFile::LevelFile(const eng::Resources& resources, const std::string& path)
    : LevelFile(parseFile(resources, path), path) {}

// The map sits behind a shared_ptr because nodes hold the file as const and must still record
// their reads in it.
LevelFile::LevelFile(eng::Value document, std::string path)
    : path_(std::move(path)), document_(std::move(document)),
      seen_(std::make_shared<std::map<const eng::Value*, Seen>>()) {
    if (!document_.is_object()) throw LevelDataError(path_ + ": the document is not an object");
}

LevelNode LevelFile::root() const { return LevelNode(*this, document_, ""); }

std::vector<std::string> LevelFile::unreadFields() const {
    std::vector<std::string> out;
    // Only objects that were made into a node have an entry here. An object nobody opened is
    // therefore reported once, by its key in its parent, and not by the fields inside it.
    for (const auto& [value, seen] : *seen_)
        for (const auto& [key, _] : value->items())
            if (!seen.keys.count(key)) out.push_back(joined(seen.where, key));
    // The map is ordered by address, which can differ from run to run; sorting gives the report a
    // stable order.
    std::sort(out.begin(), out.end());
    return out;
}

void LevelFile::warnUnread(eng::Log& log) const {
    for (const std::string& field : unreadFields())
        log.warning(path_ + ": " + field + " is not a field of this kind of content");
}

LevelNode::LevelNode(const LevelFile& file, const eng::Value& value, std::string where)
    : file_(&file), value_(&value), where_(std::move(where)) {
    if (!value.is_object()) throw LevelDataError(file.path() + ": " + (where_.empty() ? "the document" : where_) + " is not an object");
    // Creates the entry even if no field is ever read, so all keys of an opened but ignored object
    // get reported. A second node on the same object finds the same entry and keeps the keys
    // already noted.
    auto& seen = (*file.seen_)[&value];
    seen.where = where_;
}

void LevelNode::refuse(const std::string& key, const std::string& why) const {
    throw LevelDataError(file_->path() + ": " + joined(where_, key) + " " + why);
}

// Does not mark the key as read: one that is only tested with has() still shows up as unread.
bool LevelNode::has(const char* key) const { return value_->contains(key); }

// The getters all come through here, directly or by way of field(), which makes it the one place
// where reads are noted. The key is noted before the lookup; noting an absent one is harmless,
// since unreadFields() walks the keys the object really has.
const eng::Value* LevelNode::optional(const char* key) const {
    (*file_->seen_)[value_].keys.insert(key);
    auto it = value_->find(key);
    return it == value_->end() ? nullptr : &*it;
}

const eng::Value& LevelNode::field(const char* key) const {
    const eng::Value* v = optional(key);
    if (!v) refuse(key, "is missing");
    return *v;
}

namespace {

float asNumber(const LevelNode& node, const char* key, const eng::Value& v) {
    if (!v.is_number()) node.refuse(key, "must be a number");
    return v.get<float>();
}

int asInteger(const LevelNode& node, const char* key, const eng::Value& v) {
    // A value such as 2.5 is refused rather than cut down to 2.
    if (!v.is_number_integer()) node.refuse(key, "must be a whole number");
    return v.get<int>();
}

}  // namespace

float LevelNode::number(const char* key) const { return asNumber(*this, key, field(key)); }

float LevelNode::number(const char* key, float fallback) const {
    const eng::Value* v = optional(key);
    // The fallback stands in for an absent key only; a present value of the wrong type is still
    // refused.
    return v ? asNumber(*this, key, *v) : fallback;
}

int LevelNode::integer(const char* key) const { return asInteger(*this, key, field(key)); }

int LevelNode::integer(const char* key, int fallback) const {
    const eng::Value* v = optional(key);
    return v ? asInteger(*this, key, *v) : fallback;
}

bool LevelNode::flag(const char* key, bool fallback) const {
    const eng::Value* v = optional(key);
    if (!v) return fallback;
    if (!v->is_boolean()) refuse(key, "must be true or false");
    return v->get<bool>();
}

std::string LevelNode::text(const char* key) const {
    const eng::Value& v = field(key);
    if (!v.is_string()) refuse(key, "must be a string");
    return v.get<std::string>();
}

std::string LevelNode::text(const char* key, const std::string& fallback) const {
    return optional(key) ? text(key) : fallback;
}

// An empty list is accepted and gives an empty vector; callers that need a certain length check it
// themselves, as vec2() and vec3() do.
std::vector<float> LevelNode::numbers(const char* key) const {
    const eng::Value& v = field(key);
    if (!v.is_array()) refuse(key, "must be a list of numbers");
    std::vector<float> out;
    out.reserve(v.size());
    for (const eng::Value& n : v) {
        if (!n.is_number()) refuse(key, "must be a list of numbers");
        out.push_back(n.get<float>());
    }
    return out;
}

std::vector<std::string> LevelNode::texts(const char* key) const {
    const eng::Value& v = field(key);
    if (!v.is_array()) refuse(key, "must be a list of strings");
    std::vector<std::string> out;
    for (const eng::Value& s : v) {
        if (!s.is_string()) refuse(key, "must be a list of strings");
        out.push_back(s.get<std::string>());
    }
    return out;
}

std::vector<eng::Vec2> LevelNode::points(const char* key) const {
    const eng::Value& v = field(key);
    if (!v.is_array()) refuse(key, "must be a list of [x, y] points");
    std::vector<eng::Vec2> out;
    for (const eng::Value& p : v) {
        // The size is checked before the elements, so p[0] and p[1] are only touched when both
        // exist.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            refuse(key, "must be a list of [x, y] points");
        out.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return out;
}

eng::Vec2 LevelNode::vec2(const char* key) const {
    const std::vector<float> v = numbers(key);
    if (v.size() != 2) refuse(key, "must be [x, y]");
    return {v[0], v[1]};
}

eng::Vec3 LevelNode::vec3(const char* key) const {
    const std::vector<float> v = numbers(key);
    if (v.size() != 3) refuse(key, "must be [x, y, z]");
    return {v[0], v[1], v[2]};
}

LevelNode LevelNode::child(const char* key) const {
    const eng::Value& v = field(key);
    if (!v.is_object()) refuse(key, "must be an object");
    return LevelNode(*file_, v, joined(where_, key));
}

// One element that is not an object refuses the whole list. On the node "blocks[2]", the second
// element of list("ground") becomes the node "blocks[2].ground[1]".
std::vector<LevelNode> LevelNode::list(const char* key) const {
    const eng::Value* v = optional(key);
    std::vector<LevelNode> out;
    if (!v) return out;
    if (!v->is_array()) refuse(key, "must be a list");
    for (std::size_t i = 0; i < v->size(); ++i) {
        // refuse() puts where_ in front by itself, so only the key and index are passed here,
        // whereas the node below needs the full path.
        if (!(*v)[i].is_object()) refuse(key + std::string("[") + std::to_string(i) + "]", "must be an object");
        out.push_back(LevelNode(*file_, (*v)[i], joined(where_, key) + "[" + std::to_string(i) + "]"));
    }
    return out;
}

}  // namespace scenes
