#include "platform/work/ThreadedWork.h"
#include "runtime/ui/CountedPicture.h"
#include "runtime/ui/Picture.h"
#include "runtime/work/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace picture_test;

// Pictures painted ahead on threads while the test runs, as the program paints them.
class PaintingOnThreads : public ::testing::Test {
protected:
    PaintingOnThreads() { rt::Picture::use_background_work(m_threads); }
    ~PaintingOnThreads() override { rt::Picture::use_background_work(s_inline); }

private:
    static inline rt::InlineWork s_inline;
    rt::ThreadedWork m_threads;
};

}

TEST_F(PaintingOnThreads, PaintingAheadPaintsOnceForEveryThreadThatWaitsForIt)
{
    Counted c(64, 64);
    c.picture->paint_ahead();
    c.picture->paint_ahead();
    std::vector<std::thread> readers;
    std::vector<rt::PicturePixels> seen(4);
    for (std::size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&, i] { seen[i] = c.picture->pixels(); });
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(*c.paints, 1);
    for (auto const& pixels : seen)
        EXPECT_EQ(pixels, seen[0]) << "every reader gets the one painting";
    // A picture dropped while it is painted ahead waits for the worker instead of leaving it to
    // paint into a freed picture.
    Counted dropped(256, 256);
    dropped.picture->paint_ahead();
    dropped.picture.reset();
    EXPECT_EQ(*dropped.paints, 1);
}

TEST(ThreadedWork, AJobRunsOnAWorkerAtOnceAndWaitingSeesWhatItWrote)
{
    rt::ThreadedWork threads;
    std::thread::id ran_on;
    int written = 0;
    // The job waits until the test has let it go, so it cannot be running on the test's thread.
    std::atomic<bool> go { false };
    auto job = threads.start([&] {
        while (!go.load())
            std::this_thread::yield();
        ran_on = std::this_thread::get_id();
        written = 42;
    });
    go = true;
    job->wait();
    EXPECT_NE(ran_on, std::this_thread::get_id());
    EXPECT_EQ(written, 42);
    job->wait();
    EXPECT_EQ(written, 42) << "a second wait returns at once";
}

TEST(ThreadedWork, ItsLocksKeepThreadsApart)
{
    rt::ThreadedWork threads;
    auto lock = threads.make_lock();
    long count = 0;
    std::vector<std::unique_ptr<rt::BackgroundWork::Job>> jobs;
    for (int j = 0; j < 4; ++j) {
        jobs.push_back(threads.start([&] {
            for (int i = 0; i < 20000; ++i) {
                rt::LockGuard guard(*lock);
                ++count;
            }
        }));
    }
    for (auto& job : jobs)
        job->wait();
    EXPECT_EQ(count, 4 * 20000);
}
