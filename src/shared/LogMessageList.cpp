#include "shared/LogMessageList.h"

#include <iterator>

void LogMessageList::add(const std::string& detailedText, const std::string& timeStamp) {
    if (auto found = byText_.find(detailedText); found != byText_.end()) {
        moveUp(found->second);
        return;
    }
    entries_.push_back({"[" + timeStamp + "] " + detailedText, 1});
    const Entry e = std::prev(entries_.end());
    byText_.emplace(detailedText, e);
    if (auto ones = byCount_.find(1); ones != byCount_.end()) ones->second.last = e;
    else byCount_.emplace(1, Block{e, e});
}

void LogMessageList::moveUp(Entry e) {
    const int count = e->Count;
    Block& from = byCount_.at(count);
    // The entries of count + 1, if any, end just where those of `count` begin: that is where
    // this entry goes, behind every entry that reached count + 1 before it.
    const Entry to = from.first;
    if (from.first == from.last) byCount_.erase(count);
    else if (e == from.first) from.first = std::next(e);
    else if (e == from.last) from.last = std::prev(e);
    if (to != e) entries_.splice(to, entries_, e);
    e->Count = count + 1;
    if (auto block = byCount_.find(count + 1); block != byCount_.end()) block->second.last = e;
    else byCount_.emplace(count + 1, Block{e, e});
}

void LogMessageList::clear() {
    entries_.clear();
    byText_.clear();
    byCount_.clear();
}
