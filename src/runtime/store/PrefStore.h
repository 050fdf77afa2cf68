#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The key-value preference store: integers, 32-bit floats and strings by key.
// A key that was never written, was deleted, or holds another type reads as 0, 0.0f or "".
// Every set_* is durable when it returns; a failed write is logged by the implementation and never
// thrown, so callers keep their in-memory state and carry on.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual std::int32_t get_int(std::string_view key) = 0;
    virtual void set_int(std::string_view key, std::int32_t value) = 0;
    virtual float get_float(std::string_view key) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual std::string get_string(std::string_view key) = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual void delete_key(std::string_view key) = 0;
};

}
