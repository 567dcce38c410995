#pragma once
// Pictures kept from frame to frame, up to a number of bytes and of entries: when a new one
// would pass either cap, the ones used least recently go first. Internal to the renderer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace tesk {

template <class Key, class Value>
class ByteCappedCache {
public:
    ByteCappedCache(std::size_t maxBytes, std::size_t maxEntries) : maxBytes_(maxBytes), maxEntries_(maxEntries) {}

    // The kept value, marked as used now; null when there is none.
    Value* find(const Key& key) {
        auto it = slots_.find(key);
        if (it == slots_.end()) return nullptr;
        it->second.used = ++clock_;
        return &it->second.value;
    }
    // The first kept value `match` takes (given its key and value), marked as used now; null
    // when there is none. Looks at every one.
    template <class Match>
    Value* findIf(Match&& match) {
        for (auto& [key, slot] : slots_)
            if (match(key, slot.value)) {
                slot.used = ++clock_;
                return &slot.value;
            }
        return nullptr;
    }
    // Keeps (or replaces) the value, which holds `bytes`, making room first.
    Value& put(const Key& key, Value value, std::size_t bytes) {
        erase(key);
        makeRoom(bytes);
        bytes_ += bytes;
        return slots_.insert_or_assign(key, Slot{std::move(value), bytes, ++clock_}).first->second.value;
    }
    void erase(const Key& key) {
        auto it = slots_.find(key);
        if (it == slots_.end()) return;
        bytes_ -= it->second.bytes;
        slots_.erase(it);
    }
    // Drops every value whose key `keep` turns down.
    template <class Keep>
    void keepOnly(Keep&& keep) {
        for (auto it = slots_.begin(); it != slots_.end();) {
            if (keep(it->first)) {
                ++it;
                continue;
            }
            bytes_ -= it->second.bytes;
            it = slots_.erase(it);
        }
    }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return slots_.size(); }
    std::size_t maxBytes() const { return maxBytes_; }

private:
    struct Slot {
        Value value;
        std::size_t bytes;
        std::uint64_t used;
    };
    using Iterator = typename std::map<Key, Slot>::iterator;

    // Evicts down to three quarters of the caps, so that a full cache does not sort on every put.
    void makeRoom(std::size_t bytes) {
        if (bytes_ + bytes <= maxBytes_ && slots_.size() < maxEntries_) return;
        std::vector<Iterator> byUse;
        for (auto it = slots_.begin(); it != slots_.end(); ++it) byUse.push_back(it);
        std::sort(byUse.begin(), byUse.end(), [](Iterator a, Iterator b) { return a->second.used < b->second.used; });
        std::size_t byteGoal = maxBytes_ / 4 * 3, entryGoal = maxEntries_ / 4 * 3;
        for (Iterator it : byUse) {
            if (bytes_ + bytes <= byteGoal && slots_.size() < entryGoal) break;
            bytes_ -= it->second.bytes;
            slots_.erase(it);
        }
    }

    std::size_t maxBytes_, maxEntries_;
    std::map<Key, Slot> slots_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace tesk
