/*
 * Passes each line to one sink shared by the whole program, or to stderr when none is set; a
 * LogCapture puts itself in as that sink and restores the previous one when it ends.
 */
#include "runtime/log/Log.h"

#include <cstdio>

namespace rt {

static Log::Sink& sink()
{
    static Log::Sink s_sink;
    return s_sink;
}

void Log::write(LogLevel level, std::string_view line)
{
    if (auto& s = sink()) {
        s(level, line);
        return;
    }
    char const* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "scoreboard: %s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

Log::Sink Log::set_sink(Sink new_sink)
{
    auto previous = std::move(sink());
    sink() = std::move(new_sink);
    return previous;
}

LogCapture::LogCapture()
{
    m_previous = Log::set_sink([this](LogLevel, std::string_view line) { m_lines.emplace_back(line); });
}

LogCapture::~LogCapture()
{
    // Overlapping captures must end in reverse order, or the sink of an ended one, which points to
    // it, is put back.
    Log::set_sink(std::move(m_previous));
}

bool LogCapture::contains(std::string_view fragment) const
{
    for (auto const& line : m_lines) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

}
