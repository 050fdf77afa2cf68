#pragma once

#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStore.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace e2e {

// An in-memory store that can list everything it holds, so a test can check that the app wrote
// exactly the keys it should, and that outlives an app session, so a test can restart the app on
// what the last run left.
class ListingStore final : public rt::PrefStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    std::int32_t get_int(std::string_view key) override { return read<std::int32_t>(key); }
    void set_int(std::string_view key, std::int32_t value) override { m_entries.insert_or_assign(std::string(key), value); }
    float get_float(std::string_view key) override { return read<float>(key); }
    void set_float(std::string_view key, float value) override { m_entries.insert_or_assign(std::string(key), value); }
    std::string get_string(std::string_view key) override { return read<std::string>(key); }
    void set_string(std::string_view key, std::string_view value) override
    {
        m_entries.insert_or_assign(std::string(key), std::string(value));
    }
    void delete_key(std::string_view key) override
    {
        if (auto it = m_entries.find(key); it != m_entries.end())
            m_entries.erase(it);
    }

    Entries const& entries() const { return m_entries; }
    void seed(Entries entries) { m_entries = std::move(entries); }

private:
    template<typename T>
    T read(std::string_view key) const
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return T {};
        auto const* value = std::get_if<T>(&it->second);
        return value ? *value : T {};
    }

    Entries m_entries;
};

// One run of the app as the program starts it: the app's scenes registered, the splash scene
// loaded, frames on a virtual clock at the target frame rate, on a screen of the given size.
// Log lines are captured for the session.
class AppSession {
public:
    AppSession(ListingStore&, int screen_width = 1280, int screen_height = 720);
    ~AppSession();

    rt::Runtime& runtime() { return *m_runtime; }
    rt::Scene& scene() { return *m_runtime->scene(); }
    rt::LogCapture const& log() const { return m_log; }

    void frame();
    // Runs frames until `seconds` of virtual time have passed since the start.
    void run_until(double seconds);
    double now() const { return m_time; }

private:
    rt::LogCapture m_log;
    rt::RecordingSystemServices m_system;
    rt::RecordingAudioSource m_audio;
    std::unique_ptr<rt::Runtime> m_runtime;
    double m_time { 0 };
};

}
