#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The key-value preference store: integers, 32-bit floats and strings by key.
// A key that was never written, was deleted, or holds another type reads as 0, 0.0f or "".
// A failed write is logged by the implementation and never thrown, so callers keep their in-memory
// state and carry on.
//
// Steps. The runtime runs every callback of the app (a lifecycle callback, a UI event, a deferred
// call, a step of a sequence) inside a StepScope: the writes made while it is open commit together
// when the outermost scope closes, also when it closes by an exception, so a crash leaves the store
// as it was before a step or after it. Scopes nest: an inner one joins the outer. Reads inside a
// step see its writes. A write made outside any step commits when it returns.
class PrefStore {
public:
    class StepScope {
    public:
        explicit StepScope(PrefStore& store)
            : m_store(store)
        {
            ++m_store.m_step_depth;
        }
        ~StepScope()
        {
            if (--m_store.m_step_depth == 0)
                m_store.end_step();
        }
        StepScope(StepScope const&) = delete;
        StepScope& operator=(StepScope const&) = delete;

    private:
        PrefStore& m_store;
    };

    virtual ~PrefStore() = default;

    virtual std::int32_t get_int(std::string_view key) = 0;
    virtual void set_int(std::string_view key, std::int32_t value) = 0;
    virtual float get_float(std::string_view key) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual std::string get_string(std::string_view key) = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual void delete_key(std::string_view key) = 0;

    bool in_step() const { return m_step_depth > 0; }

    // Whether the store holds any entry at all (on disk: any row).
    virtual bool holds_entries() { return false; }
    // Copies what the store holds so far to the first free "<file><suffix>-N" beside it and returns
    // that path; nullopt when the store keeps no file or the copy failed (said in the log).
    virtual std::optional<std::string> keep_copy(std::string_view suffix)
    {
        (void)suffix;
        return std::nullopt;
    }

protected:
    // The outermost step has ended: commit what it wrote. A store that writes at once has nothing
    // to do. Never throws (it runs in a destructor).
    virtual void end_step() noexcept { }

private:
    int m_step_depth { 0 };
};

}
