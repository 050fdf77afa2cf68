#pragma once

// Files for store tests: a folder of its own per test, whole-file reads and writes, a connection
// of the test's own, and a cap on the size of files the process may write.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace store_test {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        static int s_count = 0;
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (auto& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        m_path = fs::temp_directory_path()
            / ("scoreboard-store-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count) + "-" + name);
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code error;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(m_path, error);
    }
    TempFolder(TempFolder const&) = delete;
    TempFolder& operator=(TempFolder const&) = delete;

    fs::path const& path() const { return m_path; }
    fs::path store() const { return m_path / "prefs.sqlite"; }

private:
    fs::path m_path;
};

inline std::string read_file(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline void write_file(fs::path const& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline fs::path with_suffix(fs::path path, std::string_view suffix)
{
    path += suffix;
    return path;
}

// A connection of the test's own, to make files the store must cope with and to look at what it wrote.
class RawDatabase {
public:
    explicit RawDatabase(fs::path const& path)
    {
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_db), SQLITE_OK);
    }
    ~RawDatabase() { sqlite3_close(m_db); }
    RawDatabase(RawDatabase const&) = delete;
    RawDatabase& operator=(RawDatabase const&) = delete;

    void run(char const* sql)
    {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << " in " << sql;
        sqlite3_free(error);
    }

    // Every row of `sql`, each column as text (NULL as "NULL").
    std::vector<std::vector<std::string>> rows(char const* sql)
    {
        std::vector<std::vector<std::string>> result;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = result.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(statement, i));
                row.emplace_back(text ? text : "NULL");
            }
        }
        sqlite3_finalize(statement);
        return result;
    }

    std::string value(char const* sql)
    {
        auto result = rows(sql);
        return result.empty() || result[0].empty() ? std::string("(no row)") : result[0][0];
    }

    sqlite3* handle() const { return m_db; }

    // Whether this connection can take the write lock at once, which it cannot while another
    // connection holds a write transaction open.
    bool can_write_now()
    {
        sqlite3_busy_timeout(m_db, 0);
        bool taken = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (taken)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return taken;
    }

private:
    sqlite3* m_db { nullptr };
};

// Caps the size of files this process may write, so every write to the store's files fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previous_handler);
    }
    FileSizeLimit(FileSizeLimit const&) = delete;
    FileSizeLimit& operator=(FileSizeLimit const&) = delete;

private:
    rlimit m_previous {};
    void (*m_previous_handler)(int) { nullptr };
};

}
