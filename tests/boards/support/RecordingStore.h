#pragma once

#include "runtime/store/PrefStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fixture {

// An in-memory store that lists what it holds and records every write and delete in order, so a
// test can compare the whole store, or exactly what a step wrote, including a write of the value
// a key already held.
class RecordingStore final : public rt::PrefStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    std::int32_t get_int(std::string_view key) override { return read<std::int32_t>(key); }
    void set_int(std::string_view key, std::int32_t value) override { write(key, value, std::to_string(value)); }
    float get_float(std::string_view key) override { return read<float>(key); }
    void set_float(std::string_view key, float value) override { write(key, value, std::to_string(value) + "f"); }
    std::string get_string(std::string_view key) override { return read<std::string>(key); }
    void set_string(std::string_view key, std::string_view value) override
    {
        write(key, std::string(value), "\"" + std::string(value) + "\"");
    }
    void delete_key(std::string_view key) override
    {
        if (auto it = m_entries.find(key); it != m_entries.end())
            m_entries.erase(it);
        m_writes.push_back("delete " + std::string(key));
    }

    // "KEY = VALUE" per write, "delete KEY" per delete, since the last clear.
    std::vector<std::string> const& writes() const { return m_writes; }
    void clear_writes() { m_writes.clear(); }
    // One "KEY = VALUE" line per entry, in key order.
    std::vector<std::string> listing() const
    {
        std::vector<std::string> lines;
        for (auto const& [key, value] : m_entries)
            lines.push_back(key + " = " + shown(value));
        return lines;
    }

private:
    static std::string shown(Value const& value)
    {
        if (auto const* i = std::get_if<std::int32_t>(&value))
            return std::to_string(*i);
        if (auto const* f = std::get_if<float>(&value))
            return std::to_string(*f) + "f";
        return "\"" + std::get<std::string>(value) + "\"";
    }
    template<typename T>
    T read(std::string_view key) const
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return T {};
        auto const* value = std::get_if<T>(&it->second);
        return value ? *value : T {};
    }
    void write(std::string_view key, Value value, std::string const& text)
    {
        m_entries.insert_or_assign(std::string(key), std::move(value));
        m_writes.push_back(std::string(key) + " = " + text);
    }

    std::map<std::string, Value, std::less<>> m_entries;
    std::vector<std::string> m_writes;
};

}
