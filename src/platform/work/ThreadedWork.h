#pragma once

#include "runtime/work/BackgroundWork.h"

namespace rt {

// BackgroundWork on threads: each job runs on a thread of its own as soon as it starts, and the
// locks are mutexes. A job's handle and a lock hold nothing of the ThreadedWork that made them, so
// they may outlive it.
class ThreadedWork final : public BackgroundWork {
public:
    std::unique_ptr<Job> start(std::function<void()> work) override;
    std::unique_ptr<Lock> make_lock() override;
};

}
