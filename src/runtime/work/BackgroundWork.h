#pragma once

#include <functional>
#include <memory>

namespace rt {

// Work done away from the frame that asks for it, where the platform has threads to do it on. The
// runtime starts no threads of its own: what it would do on a worker (painting pictures ahead) it
// hands to the BackgroundWork the program chose, which runs it on a worker thread
// (ThreadedWork, in the platform) or in place when it is first waited for (InlineWork: tests, and
// platforms without threads, such as a browser page).
//
// State that a piece of work shares with the threads that wait for it is guarded by the work's own
// locks (make_lock), which an implementation without threads makes as locks that do nothing.
class BackgroundWork {
public:
    // A piece of work handed to start(). Every call is from the thread that owns the handle (or
    // under a lock that thread shares).
    class Job {
    public:
        // Waits for the work if it is running, so nothing it uses is gone while it runs; work that
        // never started (InlineWork's, not waited for) is dropped without running.
        virtual ~Job() = default;
        // Returns once the work has run: waits for it when it runs elsewhere, runs it here when
        // nothing has run it yet. What the work wrote is then visible to this thread. Later calls
        // return at once.
        virtual void wait() = 0;
    };

    // Mutual exclusion between threads. Use it through LockGuard.
    class Lock {
    public:
        virtual ~Lock() = default;
        virtual void lock() = 0;
        virtual void unlock() = 0;
    };

    virtual ~BackgroundWork() = default;

    // Starts `work` and returns its handle. The work must share nothing it writes except through
    // what it hands back once waited for (or under a lock of this BackgroundWork).
    virtual std::unique_ptr<Job> start(std::function<void()> work) = 0;
    virtual std::unique_ptr<Lock> make_lock() = 0;
};

// Holds a lock for its scope.
class LockGuard {
public:
    explicit LockGuard(BackgroundWork::Lock& lock)
        : m_lock(lock)
    {
        m_lock.lock();
    }
    ~LockGuard() { m_lock.unlock(); }
    LockGuard(LockGuard const&) = delete;
    LockGuard& operator=(LockGuard const&) = delete;

private:
    BackgroundWork::Lock& m_lock;
};

// BackgroundWork without threads: a job runs, once, on the thread that first waits for it (never,
// if nothing waits for it), and the locks do nothing. Use it only where everything that shares
// the work's state runs on one thread.
class InlineWork final : public BackgroundWork {
public:
    std::unique_ptr<Job> start(std::function<void()> work) override;
    std::unique_ptr<Lock> make_lock() override;
};

}
