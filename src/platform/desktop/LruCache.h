#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace quorvex {

/// Values that are dear to make, of which those unused for longest are the first to be forgotten.
template <class Key, class Value>
class LruCache {
public:
    /// Makes the value if it is not there. It stays where it is until the next `Trim`.
    Value& Get(const Key& key, auto&& make) {
        auto found = index.find(key);
        if (found == index.end()) {
            entries.push_front({key, make()});
            found = index.emplace(key, entries.begin()).first;
        }
        entries.splice(entries.begin(), entries, found->second);
        return found->second->value;
    }

    void ForEach(auto&& visit) const {
        for (const Entry& entry : entries)
            visit(entry.value);
    }

    /// Keeps the values in order of last use for as long as `keep` agrees, and forgets the rest.
    void Trim(auto&& keep) {
        auto entry = entries.begin();
        while (entry != entries.end() && keep(entry->value))
            ++entry;
        for (; entry != entries.end(); entry = entries.erase(entry))
            index.erase(entry->key);
    }

    void TrimTo(std::size_t count) {
        for (; entries.size() > count; entries.pop_back())
            index.erase(entries.back().key);
    }

private:
    struct Entry {
        Key key;
        Value value;
    };

    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator> index;
};

} // namespace quorvex
