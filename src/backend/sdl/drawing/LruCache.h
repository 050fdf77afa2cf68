#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace backend {

// A map that keeps at most `capacity` entries and a total cost of at most `max_cost`, dropping the
// least recently used entries first. Values own their resources (textures), so dropping an entry
// frees it. The two most recently used entries always stay, even above the bounds: the renderer
// batches quads by texture, so the texture it fetched just before may still wait to be drawn when
// it fetches the next one.
//
// With `Eviction::OnTrim` nothing is dropped as entries come in, only by trim(): for a cache whose
// entries must outlive a whole frame that is put together first and drawn at its end.
template<typename Key, typename Value>
class LruCache {
public:
    enum class Eviction { OnInsert, OnTrim };

    LruCache(std::size_t capacity, std::size_t max_cost, Eviction eviction = Eviction::OnInsert)
        : m_capacity(capacity)
        , m_max_cost(max_cost)
        , m_eviction(eviction)
    {
    }

    // The value under `key`, now the most recently used; nullptr when absent.
    Value* find(Key const& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return nullptr;
        m_order.splice(m_order.begin(), m_order, it->second);
        return &it->second->value;
    }

    Value& insert(Key key, Value value, std::size_t cost)
    {
        erase(key);
        m_order.push_front(Entry { key, std::move(value), cost });
        m_index.emplace(std::move(key), m_order.begin());
        m_cost += cost;
        if (m_eviction == Eviction::OnInsert)
            trim();
        return m_order.front().value;
    }

    // Drops the least recently used entries until the bounds hold (the two newest always stay).
    void trim()
    {
        trim([](Value const&) { return false; });
    }

    // The same, passing over the entries `keep` asks to keep, whatever the bounds: they still count
    // against them, so the others go first.
    template<typename Keep>
    void trim(Keep keep)
    {
        auto over = [&] { return m_order.size() > m_capacity || m_cost > m_max_cost; };
        std::size_t position = m_order.size();
        for (auto it = m_order.end(); it != m_order.begin() && over();) {
            --it;
            --position;
            if (position < 2 || keep(it->value))
                continue;
            drop(it++);
        }
    }

    void erase(Key const& key)
    {
        auto it = m_index.find(key);
        if (it != m_index.end())
            drop(it->second);
    }

    void clear()
    {
        m_index.clear();
        m_order.clear();
        m_cost = 0;
    }

    std::size_t size() const { return m_order.size(); }
    std::size_t cost() const { return m_cost; }

    // Visits entries from the most to the least recently used; `drop_if` returns true to remove one.
    template<typename Predicate>
    void erase_if(Predicate drop_if)
    {
        for (auto it = m_order.begin(); it != m_order.end();) {
            auto next = std::next(it);
            if (drop_if(it->key, it->value))
                drop(it);
            it = next;
        }
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void drop(Iterator it)
    {
        m_cost -= it->cost;
        m_index.erase(it->key);
        m_order.erase(it);
    }

    std::size_t m_capacity;
    std::size_t m_max_cost;
    Eviction m_eviction;
    std::size_t m_cost { 0 };
    std::list<Entry> m_order;
    std::map<Key, Iterator> m_index;
};

}
