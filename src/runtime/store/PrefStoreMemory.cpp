/*
 * Typed reads and writes over one ordered map, where a missing key and a key holding another type
 * both read as the requested type's zero value. The getters share read() and the setters share
 * set(). find() is the look-up that tells a stored 0 from a key that holds nothing.
 */
#include "runtime/store/PrefStoreMemory.h"

namespace rt {

template<typename T>
static T read(PrefStoreMemory::Entries const& values, std::string_view key)
{
    auto it = values.find(key);
    if (it == values.end())
        return T {};
    if (auto const* value = std::get_if<T>(&it->second))
        return *value;
    return T {};
}

void PrefStoreMemory::set(std::string_view key, Value value)
{
    // Searching by string_view first means a std::string key is built only for a new entry.
    // Assigning to the variant also replaces a value of another type.
    if (auto it = m_values.find(key); it != m_values.end())
        it->second = std::move(value);
    else
        m_values.emplace(key, std::move(value));
}

std::int32_t PrefStoreMemory::get_int(std::string_view key) { return read<std::int32_t>(m_values, key); }
float PrefStoreMemory::get_float(std::string_view key) { return read<float>(m_values, key); }
std::string PrefStoreMemory::get_string(std::string_view key) { return read<std::string>(m_values, key); }

std::optional<PrefValue> PrefStoreMemory::find(std::string_view key)
{
    if (auto it = m_values.find(key); it != m_values.end())
        return it->second;
    return std::nullopt;
}

void PrefStoreMemory::set_int(std::string_view key, std::int32_t value) { set(key, value); }
void PrefStoreMemory::set_float(std::string_view key, float value) { set(key, value); }
void PrefStoreMemory::set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PrefStoreMemory::delete_key(std::string_view key)
{
    if (auto it = m_values.find(key); it != m_values.end())
        m_values.erase(it);
}

}
