#include "runtime/work/BackgroundWork.h"

#include <gtest/gtest.h>

#include <memory>

TEST(InlineWork, AJobRunsOnceWhenFirstWaitedForAndNeverIfNothingWaits)
{
    rt::InlineWork work;
    int runs = 0;
    auto job = work.start([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "nothing runs before it is needed";
    job->wait();
    EXPECT_EQ(runs, 1);
    job->wait();
    EXPECT_EQ(runs, 1) << "a second wait returns at once";

    int dropped_runs = 0;
    work.start([&] { ++dropped_runs; }).reset();
    EXPECT_EQ(dropped_runs, 0) << "work nobody waits for is dropped unrun";

    // Work that waits for its own job (through what it shares) is not run a second time.
    std::unique_ptr<rt::BackgroundWork::Job> self;
    int self_runs = 0;
    self = work.start([&] {
        ++self_runs;
        self->wait();
    });
    self->wait();
    EXPECT_EQ(self_runs, 1);
}
