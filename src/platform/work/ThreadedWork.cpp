/*
 * Runs each job on a std::async thread and hands out mutex-backed locks, both behind the
 * interface's handles.
 */
#include "platform/work/ThreadedWork.h"

#include <future>
#include <mutex>
#include <utility>

namespace rt {

namespace {

class ThreadJob final : public BackgroundWork::Job {
public:
    explicit ThreadJob(std::function<void()> work)
        : m_done(std::async(std::launch::async, std::move(work)))
    {
    }

    // The future of std::async waits for its thread as it goes.
    ~ThreadJob() override = default;

    void wait() override
    {
        // get() rethrows whatever the work threw and leaves the future invalid, so a second wait()
        // returns at once instead of calling get() on an invalid future.
        if (m_done.valid())
            m_done.get();
    }

private:
    std::future<void> m_done;
};

class MutexLock final : public BackgroundWork::Lock {
public:
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

}

std::unique_ptr<BackgroundWork::Job> ThreadedWork::start(std::function<void()> work) { return std::make_unique<ThreadJob>(std::move(work)); }

std::unique_ptr<BackgroundWork::Lock> ThreadedWork::make_lock() { return std::make_unique<MutexLock>(); }

}
