#pragma once

#include "runtime/scene/Badge.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace rt {

class Scene;

struct WaitSeconds {
    float seconds;
};
struct WaitEndOfFrame { };

// The only two things a step sequence may wait for.
inline WaitSeconds wait_seconds(float seconds) { return { seconds }; }
inline WaitEndOfFrame wait_end_of_frame() { return {}; }

// A resumable routine written as a C++20 coroutine. It runs synchronously from its start until its
// first wait. A sequence waiting for seconds resumes after the frame's due deferred calls and
// before the animators advance, in the first frame whose time has reached the end of the wait; a
// sequence waiting for the end of the frame resumes after drawing. Only the runtime's awaitables
// are accepted, so a sequence cannot block on anything else.
//
// The sequence owns its coroutine frame and destroys it with itself; the scene keeps the running
// sequence in its record of it and is the only one that resumes it.
class [[nodiscard]] StepSequence {
public:
    enum class WaitKind { None, Seconds, EndOfFrame };

    struct promise_type {
        WaitKind wait_kind { WaitKind::None };
        float wait_for { 0 };
        std::exception_ptr exception;

        StepSequence get_return_object() { return StepSequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { exception = std::current_exception(); }

        struct Awaiter {
            promise_type& promise;
            WaitKind kind;
            float seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept
            {
                promise.wait_kind = kind;
                promise.wait_for = seconds;
            }
            void await_resume() const noexcept { }
        };
        Awaiter await_transform(WaitSeconds w) { return { *this, WaitKind::Seconds, w.seconds }; }
        Awaiter await_transform(WaitEndOfFrame) { return { *this, WaitKind::EndOfFrame, 0 }; }
        template<typename U>
        void await_transform(U&&) = delete;
    };

    StepSequence(StepSequence&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    StepSequence& operator=(StepSequence&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    StepSequence(StepSequence const&) = delete;
    StepSequence& operator=(StepSequence const&) = delete;
    ~StepSequence() { reset(); }

    // False for a moved-from sequence, which holds no routine.
    explicit operator bool() const { return static_cast<bool>(m_handle); }
    // Finished (or empty): it will not run again.
    bool done() const { return !m_handle || m_handle.done(); }
    // What the routine waits for at its current suspension point.
    WaitKind wait_kind() const { return m_handle ? m_handle.promise().wait_kind : WaitKind::None; }
    float wait_duration() const { return m_handle ? m_handle.promise().wait_for : 0.0f; }

    // Runs the routine to its next wait or its end.
    void resume(Badge<Scene>)
    {
        m_handle.promise().wait_kind = WaitKind::None;
        m_handle.resume();
    }
    // The exception that ended the routine, once; null if it ended normally or still runs.
    std::exception_ptr take_exception(Badge<Scene>) { return m_handle ? std::exchange(m_handle.promise().exception, nullptr) : nullptr; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit StepSequence(Handle handle)
        : m_handle(handle)
    {
    }
    void reset()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

// Identifies a running sequence so it can be stopped. 0 is no sequence.
struct SequenceHandle {
    unsigned long long id { 0 };
    explicit operator bool() const { return id != 0; }
    bool operator==(SequenceHandle const&) const = default;
};

}
