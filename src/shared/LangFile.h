#pragma once
// The text resource "My/lang": one line per key, `key=Chinese=English`, UTF-8.
//
// Players' files and translators rely on this format, so it is read as written, fields
// untrimmed and anything after a third "=" ignored. A damaged file never stops the game:
// each line that cannot be read (fewer than three fields, empty, or the empty piece after a
// final line feed) is skipped with one warning naming its line number; a key given twice
// keeps its first texts, with a warning. Lines end in LF, CR LF or a lone CR; a leading
// byte-order mark is no part of the first key; bytes that are not UTF-8 are shown as U+FFFD,
// with one warning naming the line.

#include <map>
#include <string>

namespace eng { class Log; }

struct LangTables {
    std::map<std::string, std::string> chinese;
    std::map<std::string, std::string> english;
};

// `where` names the file in the warnings ("My/lang").
LangTables parseLangFile(const std::string& text, const std::string& where, eng::Log& log);
