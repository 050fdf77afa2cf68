#pragma once

#include "runtime/store/PrefStore.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace backend {

// --trace-commits: one line on stdout as each step of the store opens its transaction and one as
// it commits, each flushed at once, so that a program watching (the kill test) knows which steps
// were saved before it stopped the app:
//   begin 7
//   commit 7 BlueAnimCounter=int:17 lastDown=string:"s" SB5Left=deleted
// A commit line names every key the step wrote, in key order, with the value it left: int:N,
// float:X (nine significant digits, enough to read the float back exactly), string:"TEXT" (with
// \" , \\ and \xNN for a control byte) or deleted.
class CommitTrace final : public rt::PrefStore::CommitObserver {
public:
    explicit CommitTrace(std::FILE* out)
        : m_out(out)
    {
    }

    void step_begun(std::uint64_t number) noexcept override;
    void step_committed(std::uint64_t number, rt::PrefStore::StepWrites const& writes) noexcept override;

    // The text of one commit line, without its newline.
    static std::string commit_line(std::uint64_t number, rt::PrefStore::StepWrites const& writes);

private:
    std::FILE* m_out;
};

}
