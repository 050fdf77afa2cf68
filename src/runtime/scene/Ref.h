#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Thrown when a scene reference is used that was never wired or whose target was destroyed.
// The runtime catches it at the boundary of every callback and logs it; nothing else catches it.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(std::string what_missing)
        : std::runtime_error("missing reference " + what_missing)
        , m_name(std::move(what_missing))
    {
    }
    std::string const& name() const { return m_name; }

private:
    std::string m_name;
};

// A target that Ref handles can watch: its liveness flag flips to false when it is destroyed.
class Trackable {
public:
    Trackable() = default;
    Trackable(Trackable const&) = delete;
    Trackable& operator=(Trackable const&) = delete;
    virtual ~Trackable() { *m_alive = false; }

    std::shared_ptr<bool const> liveness() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive { std::make_shared<bool>(true) };
};

// A non-owning handle to a scene object or component that knows when its target is gone.
// Dereferencing an empty or dead Ref throws MissingReference naming the Ref.
template<typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(char const* name)
        : m_name(name)
    {
    }
    Ref(T& target) { bind(&target); }
    Ref(T* target) { bind(target); }

    Ref& operator=(T& target)
    {
        bind(&target);
        return *this;
    }
    Ref& operator=(T* target)
    {
        bind(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t)
    {
        bind(nullptr);
        return *this;
    }
    Ref(Ref const&) = default;
    // Copying a Ref keeps this Ref's own name: the name belongs to the field, the target is copied.
    Ref& operator=(Ref const& other)
    {
        m_target = other.m_target;
        m_alive = other.m_alive;
        return *this;
    }

    bool alive() const { return m_target && m_alive && *m_alive; }
    explicit operator bool() const { return alive(); }

    T& get() const
    {
        if (!alive())
            throw MissingReference(m_name.empty() ? std::string("(unnamed)") : m_name);
        return *m_target;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    // The target if alive, else nullptr; never throws.
    T* try_get() const { return alive() ? m_target : nullptr; }

    std::string const& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }

    friend bool operator==(Ref const& a, Ref const& b) { return a.try_get() == b.try_get(); }

private:
    void bind(T* target)
    {
        m_target = target;
        m_alive = target ? static_cast<Trackable const*>(target)->liveness() : nullptr;
    }

    T* m_target { nullptr };
    std::shared_ptr<bool const> m_alive;
    std::string m_name;
};

// An array of scene references. Indexing past the end throws MissingReference, as a reference
// that was never wired would.
template<typename T>
class RefArray {
public:
    RefArray() = default;
    explicit RefArray(char const* name)
        : m_name(name)
    {
    }

    Ref<T> const& operator[](long index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_items.size())
            throw MissingReference(m_name + "[" + std::to_string(index) + "]");
        return m_items[static_cast<std::size_t>(index)];
    }
    T& at(long index) const { return (*this)[index].get(); }

    void push_back(T& target)
    {
        m_items.emplace_back(target);
        name_slots_from(m_items.size() - 1);
    }
    void clear() { m_items.clear(); }
    void resize(std::size_t n)
    {
        std::size_t old_size = m_items.size();
        m_items.resize(n);
        name_slots_from(old_size);
    }
    void set(std::size_t index, T& target)
    {
        if (index >= m_items.size())
            resize(index + 1);
        m_items[index] = target;
    }
    std::size_t size() const { return m_items.size(); }
    long length() const { return static_cast<long>(m_items.size()); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::string const& name() const { return m_name; }

private:
    // Each slot is named "name[i]", so an unwired or dead slot is reported like one out of range.
    void name_slots_from(std::size_t first)
    {
        for (std::size_t i = first; i < m_items.size(); ++i)
            m_items[i].set_name(m_name + "[" + std::to_string(i) + "]");
    }

    std::vector<Ref<T>> m_items;
    std::string m_name;
};

}
