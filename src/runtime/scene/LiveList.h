#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rt {

// The members of one frame pass (the components to start, to update, to late-update, the animators
// to advance), kept in creation order by each member's creation number, so that a pass costs what
// lives and nothing for inactive objects.
//
// for_each_until() walks the list the way a pass over a snapshot of every component would: in
// creation order, only members created before `limit`, each checked at the moment it is reached.
// A member that joins ahead of the walk is reached in this pass; one that leaves before it is
// reached is not; one that joins behind it waits for the next pass.
template<typename T>
class LiveList {
public:
    void insert(T* member)
    {
        auto at = position(member->creation_number());
        if (at == m_members.end() || *at != member)
            m_members.insert(at, member);
    }
    void erase(T* member)
    {
        auto at = position(member->creation_number());
        if (at != m_members.end() && *at == member)
            m_members.erase(at);
    }
    bool contains(T const* member) const
    {
        auto at = position(member->creation_number());
        return at != m_members.end() && *at == member;
    }
    std::size_t size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }

    template<typename Visit>
    void for_each_until(std::uint64_t limit, Visit const& visit)
    {
        std::uint64_t next = 0;
        for (;;) {
            auto at = position(next);
            if (at == m_members.end() || (*at)->creation_number() >= limit)
                return;
            T* member = *at;
            next = member->creation_number() + 1;
            visit(*member);
        }
    }

private:
    using Members = std::vector<T*>;
    typename Members::iterator position(std::uint64_t number)
    {
        return std::lower_bound(m_members.begin(), m_members.end(), number,
            [](T const* m, std::uint64_t n) { return m->creation_number() < n; });
    }
    typename Members::const_iterator position(std::uint64_t number) const
    {
        return std::lower_bound(m_members.begin(), m_members.end(), number,
            [](T const* m, std::uint64_t n) { return m->creation_number() < n; });
    }

    Members m_members;
};

}
