#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

/// A map by text that lists its entries in the order in which their keys were first added. Adding or removing a key
/// invalidates pointers into it.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    int Count() const { return static_cast<int>(entries.size()); }
    bool Empty() const { return entries.empty(); }
    bool Contains(const std::string& key) const { return positions.contains(key); }

    /// Null when the key is absent.
    const Value* Find(const std::string& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }

    /// Adds the key, with a default value, when it is absent.
    Value& operator[](const std::string& key) {
        const auto [position, added] = positions.try_emplace(key, entries.size());
        if (added) entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    void Remove(const std::string& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return;
        const std::size_t position = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + position);
        for (std::size_t i = position; i < entries.size(); ++i) positions[entries[i].first] = i;
    }

    void Clear() { *this = {}; }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> positions;
};

/// A set of texts that lists them in the order in which they were added.
class OrderedSet {
public:
    int Count() const { return static_cast<int>(items.size()); }
    bool Empty() const { return items.empty(); }
    bool Contains(const std::string& item) const { return members.contains(item); }
    const std::vector<std::string>& Items() const { return items; }

    void Add(const std::string& item) {
        if (members.insert(item).second) items.push_back(item);
    }

    void Remove(const std::string& item) {
        if (members.erase(item)) std::erase(items, item);
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<std::string> items;
    std::unordered_set<std::string> members;
};
