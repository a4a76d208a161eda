#pragma once
// The log console's entries in display order: most repeated first, and among entries logged
// equally often, the one that reached that count first. A repeated line adds to its entry's
// count instead of making a new entry.
//
// This is the order a stable sort by count gives when it runs after every line; here each
// line costs the same however long the list is: the entries of one count lie together, so an
// entry that reaches count c + 1 moves to the front of the entries of count c, which is just
// behind those that already have c + 1; a new entry goes to the end.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "shared/LogMessage.h"

class LogMessageList {
public:
    using const_iterator = std::list<LogMessage>::const_iterator;

    // Adds one occurrence of `detailedText`; a new entry is stamped "[" + timeStamp + "] ".
    void add(const std::string& detailedText, const std::string& timeStamp);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    using Entry = std::list<LogMessage>::iterator;
    // The entries of one count lie together in the list, from `first` to `last`.
    struct Block {
        Entry first, last;
    };

    void moveUp(Entry e);

    std::list<LogMessage> entries_;
    std::unordered_map<std::string, Entry> byText_;
    std::unordered_map<int, Block> byCount_;
};
