#pragma once
// A cache that keeps what was used most recently within a budget of bytes.
//
// A redraw asks for the same entries in the same order every time. Plain least-recently-used
// eviction loses every entry under that pattern as soon as a drawing needs one more than the
// budget holds, so entries used in the current pass are never evicted for another entry of the
// same pass: the cache then keeps what it holds and refuses the newcomer, and the caller works
// that one out without the cache. Callers that have no passes get plain LRU.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // Starts a new pass: entries used before it may make room again.
    void beginPass() { ++pass_; }

    // The entry for the key, made the most recently used; nullptr when absent.
    Value* find(const Key& key)
    {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        it->second->lastPass = pass_;
        return &it->second->value;
    }

    // Whether an entry may be added now: false when the budget is spent on entries this pass
    // has already used, so that an entry of the usual size would not fit.
    bool admits() const
    {
        if (order_.empty() || !inPass(order_.back())) return true;
        return bytes_ + bytes_ / order_.size() <= budget_;
    }

    // Adds the entry as the most recently used, evicting the least recently used ones that
    // this pass has not used until it fits; nullptr (nothing stored) when it cannot fit.
    Value* insert(const Key& key, Value value, std::size_t cost)
    {
        if (const auto it = index_.find(key); it != index_.end()) {
            bytes_ -= it->second->cost;
            order_.erase(it->second);
            index_.erase(it);
        }
        while (!order_.empty() && bytes_ + cost > budget_ && !inPass(order_.back())) evictOldest();
        if (bytes_ + cost > budget_ && !order_.empty()) return nullptr;
        order_.push_front(Entry{key, std::move(value), cost, pass_});
        index_.emplace(key, order_.begin());
        bytes_ += cost;
        return &order_.front().value;
    }

    void clear()
    {
        order_.clear();
        index_.clear();
        bytes_ = 0;
    }
    std::size_t size() const { return order_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
        unsigned long long lastPass;
    };
    // Without passes nothing is protected.
    bool inPass(const Entry& e) const { return pass_ != 0 && e.lastPass == pass_; }
    void evictOldest()
    {
        bytes_ -= order_.back().cost;
        index_.erase(order_.back().key);
        order_.pop_back();
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    unsigned long long pass_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};
