#pragma once
// Level data: the JSON files under assets/levels/ (described in docs/levels.md), read by the
// builders one node at a time. A node names where it sits in its file ("blocks[2].ground[1]"),
// so a field that is missing or of the wrong kind is refused with a line that says where; a
// field that no builder reads is reported too, as it is most likely a misspelt one.

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/Value.h"

namespace eng {
class Log;
class Resources;
}  // namespace eng

namespace scenes {

// Why a level file cannot be built: the file and the field, then the reason.
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelNode;

// One level file, parsed. Nodes taken from it keep a note of the fields read.
class LevelFile {
public:
    // Reads assets/`path`; throws LevelDataError when it is missing or not JSON.
    LevelFile(const eng::Resources& resources, const std::string& path);
    // A document already in memory (tests, tools); `path` only names it in messages.
    LevelFile(eng::Value document, std::string path);
    // Nodes point into the file: it stays where it was made.
    LevelFile(const LevelFile&) = delete;
    LevelFile& operator=(const LevelFile&) = delete;

    const std::string& path() const { return path_; }
    LevelNode root() const;
    // Fields of the objects read so far that nothing read, as "where.key", in order.
    std::vector<std::string> unreadFields() const;
    // Logs each unread field as a warning line naming the file.
    void warnUnread(eng::Log& log) const;

private:
    friend class LevelNode;
    struct Seen {
        std::string where;
        std::set<std::string> keys;
    };
    std::string path_;
    eng::Value document_;
    std::shared_ptr<std::map<const eng::Value*, Seen>> seen_;
};

class LevelNode {
public:
    const std::string& where() const { return where_; }
    bool has(const char* key) const;

    float number(const char* key) const;
    float number(const char* key, float fallback) const;
    int integer(const char* key) const;
    int integer(const char* key, int fallback) const;
    bool flag(const char* key, bool fallback) const;
    std::string text(const char* key) const;
    std::string text(const char* key, const std::string& fallback) const;
    // [x, y] and [x, y, z].
    eng::Vec2 vec2(const char* key) const;
    eng::Vec3 vec3(const char* key) const;
    std::vector<float> numbers(const char* key) const;
    std::vector<std::string> texts(const char* key) const;
    // A list of [x, y] pairs.
    std::vector<eng::Vec2> points(const char* key) const;

    LevelNode child(const char* key) const;
    // The objects of the list `key`; none when it is absent.
    std::vector<LevelNode> list(const char* key) const;

    [[noreturn]] void refuse(const std::string& key, const std::string& why) const;

private:
    friend class LevelFile;
    LevelNode(const LevelFile& file, const eng::Value& value, std::string where);
    const eng::Value& field(const char* key) const;  // required
    const eng::Value* optional(const char* key) const;

    const LevelFile* file_;
    const eng::Value* value_;
    std::string where_;
};

}  // namespace scenes
