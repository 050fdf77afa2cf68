#pragma once

#include "runtime/store/PrefStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace rt {

// A store that lives only as long as the object: tests, and the fallback of a store that cannot
// be written. A key holds one typed value; writing another type replaces it.
class PrefStoreMemory final : public PrefStore {
public:
    using Value = PrefValue;
    // Every key with its typed value, ordered by key, so tests can seed a store and compare whole
    // stores.
    using Entries = std::map<std::string, Value, std::less<>>;

    PrefStoreMemory() = default;
    explicit PrefStoreMemory(Entries entries)
        : m_values(std::move(entries))
    {
    }

    std::int32_t get_int(std::string_view key) override;
    void set_int(std::string_view key, std::int32_t value) override;
    float get_float(std::string_view key) override;
    void set_float(std::string_view key, float value) override;
    std::string get_string(std::string_view key) override;
    std::optional<PrefValue> find(std::string_view key) override;
    bool can_find() const override { return true; }
    void set_string(std::string_view key, std::string_view value) override;
    void delete_key(std::string_view key) override;

    Entries const& entries() const { return m_values; }

private:
    void set(std::string_view key, Value);

    Entries m_values;
};

}
