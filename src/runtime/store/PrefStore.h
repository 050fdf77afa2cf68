#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

// A stored value: an integer, a 32-bit float or a string.
using PrefValue = std::variant<std::int32_t, float, std::string>;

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
    // What a step wrote, by key, with the value each key was left at; an empty value is a deleted
    // key.
    using StepWrites = std::map<std::string, std::optional<PrefValue>, std::less<>>;

    // Told as steps reach the file, so that a trace can say which steps are safe: a step counts as
    // saved once step_committed() has been called for it, never earlier. Steps are numbered from 1
    // in the order they commit; a step whose transaction is rolled back is begun again under the
    // same number by the next step. A store that keeps its values in memory tells nothing. Both
    // calls come from inside the store (one of them from a destructor), so they must not throw.
    class CommitObserver {
    public:
        virtual ~CommitObserver() = default;
        // Step `number` has opened its transaction: its first write is on its way to the file.
        virtual void step_begun(std::uint64_t number) noexcept = 0;
        // Step `number` has committed, with every write it made.
        virtual void step_committed(std::uint64_t number, StepWrites const& writes) noexcept = 0;
    };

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
    // The value under the key with its own type, or nullopt for a key that holds nothing: what a
    // step must put back to leave the store exactly as it found it (a missing key and a stored 0
    // read alike through get_int). A store that cannot look (a test double) says nullopt for every
    // key and false from can_find(), and what needs to know (the undo history) leaves it alone.
    virtual std::optional<PrefValue> find(std::string_view key)
    {
        (void)key;
        return std::nullopt;
    }
    virtual bool can_find() const { return false; }

    bool in_step() const { return m_step_depth > 0; }

    // The observer of committed steps, or nullptr for none. It must outlive the store or be
    // replaced before it goes.
    void set_commit_observer(CommitObserver* observer) { m_commit_observer = observer; }

    // Ends the session's saving: a store that kept changes in memory because saving them failed
    // tries once more. Returns false when changes that were to be saved are lost, which the store
    // says in the log; it then drops them, so a later call (or the store's end) says nothing more.
    // A store that keeps its values in memory by design, or that could not be written from the
    // start (it says so as it opens), returns true.
    virtual bool close() { return true; }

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

    // For stores that commit: say that the next step's transaction is open, and that it committed.
    void tell_step_begun() noexcept
    {
        if (m_commit_observer)
            m_commit_observer->step_begun(m_steps_committed + 1);
    }
    void tell_step_committed(StepWrites const& writes) noexcept
    {
        ++m_steps_committed;
        if (m_commit_observer)
            m_commit_observer->step_committed(m_steps_committed, writes);
    }
    bool observed() const { return m_commit_observer != nullptr; }

private:
    int m_step_depth { 0 };
    CommitObserver* m_commit_observer { nullptr };
    std::uint64_t m_steps_committed { 0 };
};

}
