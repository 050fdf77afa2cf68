#include "backend/sdl/services/CommitTrace.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Writes = rt::PrefStore::StepWrites;

}

// Every kind of value on a commit line, in key order, in a form a script reads back exactly.
TEST(CommitTrace, CommitLineNamesEveryWriteWithItsValue)
{
    struct Case {
        Writes writes;
        std::string line;
    };
    std::vector<Case> const cases {
        { {}, "commit 3" },
        { { { "BlueAnimCounter", rt::PrefValue { 17 } }, { "lastDown", rt::PrefValue { std::string("s") } } },
            "commit 3 BlueAnimCounter=int:17 lastDown=string:\"s\"" },
        { { { "SB5Left", std::nullopt }, { "B1BlueScoreText", rt::PrefValue { -15 } } }, "commit 3 B1BlueScoreText=int:-15 SB5Left=deleted" },
        { { { "Name", rt::PrefValue { std::string("Home \"Team\" \\ \x01\x7f \xc3\xa9") } } },
            "commit 3 Name=string:\"Home \\\"Team\\\" \\\\ \\x01\\x7F \xc3\xa9\"" },
        { { { "SB1R", rt::PrefValue { 0.1f } }, { "SB1G", rt::PrefValue { 1.0f } } }, "commit 3 SB1G=float:1 SB1R=float:0.100000001" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(backend::CommitTrace::commit_line(3, c.writes), c.line);
    // Nine significant digits read back as the same float.
    EXPECT_EQ(std::strtof("0.100000001", nullptr), 0.1f);
}

// Each line is on its way the moment it is told, so a program killed right after a commit has
// already said it: what a pipe holds is all there is.
TEST(CommitTrace, WritesOneFlushedLinePerEvent)
{
    std::array<int, 2> ends {};
    ASSERT_EQ(::pipe(ends.data()), 0);
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
    std::FILE* out = ::fdopen(ends[1], "w");
    ASSERT_NE(out, nullptr);
    auto in_pipe = [&] {
        std::string text(4096, '\0');
        auto n = ::read(ends[0], text.data(), text.size());
        text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return text;
    };
    backend::CommitTrace trace(out);
    trace.step_begun(1);
    EXPECT_EQ(in_pipe(), "begin 1\n");
    trace.step_committed(1, Writes { { "HasPlayed", rt::PrefValue { 1 } } });
    EXPECT_EQ(in_pipe(), "commit 1 HasPlayed=int:1\n");
    std::fclose(out);
    ::close(ends[0]);
}
