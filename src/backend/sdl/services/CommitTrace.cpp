/*
 * Writes the store's steps to a stdio stream as text, one line at the beginning and one at the
 * commit. commit_line() builds the second from the step's writes, using append_value() for the
 * type tag and append_quoted() for strings. Both callbacks flush before returning, so a reader on
 * a pipe sees the line even if the process is killed next.
 */
#include "backend/sdl/services/CommitTrace.h"

#include <array>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace backend {

namespace {

// Escaping control bytes keeps a value with a newline on one trace line: a newline becomes \x0A.
// Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
void append_quoted(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void append_value(std::string& out, rt::PrefValue const& value)
{
    std::visit(
        [&](auto const& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                out += "int:" + std::to_string(v);
            } else if constexpr (std::is_same_v<T, float>) {
                std::array<char, 32> text {};
                // The longest results, such as -1.17549435e-38, fit well within the 32 bytes, so
                // the length is never cut; 0.1f comes out as 0.100000001.
                int length = std::snprintf(text.data(), text.size(), "%.9g", static_cast<double>(v));
                out += "float:";
                out.append(text.data(), static_cast<std::size_t>(length));
            } else {
                out += "string:";
                append_quoted(out, v);
            }
        },
        value);
}

}

std::string CommitTrace::commit_line(std::uint64_t number, rt::PrefStore::StepWrites const& writes)
{
    std::string line = "commit " + std::to_string(number);
    for (auto const& [key, value] : writes) {
        line += ' ';
        line += key;
        line += '=';
        // An empty optional stands for a key the step removed.
        if (value)
            append_value(line, *value);
        else
            line += "deleted";
    }
    return line;
}

void CommitTrace::step_begun(std::uint64_t number) noexcept
{
    std::fprintf(m_out, "begin %llu\n", static_cast<unsigned long long>(number));
    std::fflush(m_out);
}

void CommitTrace::step_committed(std::uint64_t number, rt::PrefStore::StepWrites const& writes) noexcept
{
    // Building the line can only fail for want of memory; a trace without that line would claim
    // less than was saved, never more.
    try {
        auto line = commit_line(number, writes);
        std::fprintf(m_out, "%s\n", line.c_str());
    } catch (...) {
        std::fprintf(m_out, "commit %llu ?\n", static_cast<unsigned long long>(number));
    }
    std::fflush(m_out);
}

}
