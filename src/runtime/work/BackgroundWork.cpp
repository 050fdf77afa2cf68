/*
 * Runs work on the thread that waits for it. Starting a job only stores its function; the first
 * wait takes it out and calls it, and later waits find nothing left to do. The matching locks are
 * empty.
 */
#include "runtime/work/BackgroundWork.h"

#include <utility>

namespace rt {

namespace {

class InlineJob final : public BackgroundWork::Job {
public:
    explicit InlineJob(std::function<void()> work)
        : m_work(std::move(work))
    {
    }

    void wait() override
    {
        // Taken out first, so work that waits for its own job does not run twice.
        if (auto work = std::exchange(m_work, nullptr))
            work();
    }

private:
    std::function<void()> m_work;
};

class NoLock final : public BackgroundWork::Lock {
public:
    void lock() override { }
    void unlock() override { }
};

}

std::unique_ptr<BackgroundWork::Job> InlineWork::start(std::function<void()> work) { return std::make_unique<InlineJob>(std::move(work)); }

std::unique_ptr<BackgroundWork::Lock> InlineWork::make_lock() { return std::make_unique<NoLock>(); }

}
