// Shows that the web build's libraries, built with emcc, link into one program and work: a
// coroutine through <coroutine>, SQLite, ICU's case mapping by language, FreeType and HarfBuzz on
// a real font, and SDL with SDL_ttf shaping through HarfBuzz. Each line it prints is a name and
// what the library gave; `scripts/web-deps --check` runs it under node and compares the lines
// with deps_smoke.expected (lines starting with "version" only inform). The font comes as argv[1].
#include <coroutine>
#include <cstdio>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <png.h>
#include <sqlite3.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uversion.h>
#include <zlib.h>

namespace {

void line(const std::string& name, const std::string& value) {
  std::printf("%s %s\n", name.c_str(), value.c_str());
}

// A generator: suspends at the start and at every value, resumed by its owner.
class Counter {
 public:
  struct promise_type {
    int value = 0;
    Counter get_return_object() {
      return Counter(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(int v) noexcept {
      value = v;
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {}
  };
  explicit Counter(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Counter(Counter&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
  Counter& operator=(Counter&&) = delete;
  ~Counter() {
    if (handle_) handle_.destroy();
  }
  // The next value, or -1 once the coroutine has finished.
  int next() {
    handle_.resume();
    return handle_.done() ? -1 : handle_.promise().value;
  }

 private:
  std::coroutine_handle<promise_type> handle_;
};

Counter count_to(int n) {
  for (int i = 1; i <= n; ++i) co_yield i;
}

// Runs to its end at once (suspend_never both times) and frees itself.
struct Eager {
  struct promise_type {
    Eager get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {}
  };
};

Eager eager(std::string& log) {
  log += "start";
  co_await std::suspend_never{};
  log += " end";
  co_return;
}

void check_coroutines() {
  Counter counter = count_to(3);
  std::string values;
  for (int v = counter.next(); v != -1; v = counter.next()) values += std::to_string(v) + ",";
  line("coroutine.counter", values);
  std::string log;
  eager(log);
  line("coroutine.eager", log);
  // The no-op coroutine: resuming it returns at once, and it never finishes. (Returning it from
  // await_suspend, symmetric transfer, needs WebAssembly's tail calls with clang 14 at -O0 and
  // -Os, which these builds do not enable.)
  std::coroutine_handle<> noop = std::noop_coroutine();
  noop.resume();
  line("coroutine.noop", noop.done() ? "finished" : "never finishes");
}

std::string sqlite_text(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    out = std::string("error: ") + sqlite3_errmsg(db);
  } else {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out = text ? reinterpret_cast<const char*>(text) : "NULL";
    } else if (rc != SQLITE_DONE) {
      out = std::string("error: ") + sqlite3_errmsg(db);
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

void check_sqlite() {
  line("version.sqlite", sqlite3_libversion());
  line("sqlite.threadsafe", std::to_string(sqlite3_threadsafe()));
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
    line("sqlite.open", "failed");
    return;
  }
  sqlite_text(db, "CREATE TABLE score(team TEXT PRIMARY KEY, points INTEGER NOT NULL)");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO score VALUES (?1, ?2)", -1, &insert, nullptr);
  const std::pair<const char*, int> rows[] = {{"home", 21}, {"guests", 19}};
  for (const auto& [team, points] : rows) {
    sqlite3_bind_text(insert, 1, team, -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 2, points);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  line("sqlite.select",
       sqlite_text(db, "SELECT group_concat(team || '=' || points, ';') FROM "
                       "(SELECT * FROM score ORDER BY points DESC)"));
  line("sqlite.json", sqlite_text(db, "SELECT json_object('home', 21)"));
  sqlite3_close(db);
}

std::string upper(const char* text, const char* locale) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(locale)).toUTF8String(out);
  return out;
}

void check_icu() {
  line("version.icu", U_ICU_VERSION);
  line("icu.upper.tr", upper("istanbul", "tr"));
  line("icu.upper.en", upper("istanbul", "en"));
  line("icu.upper.de", upper("straße", "de"));
  line("icu.upper.el", upper("άδεια", "el"));
  UErrorCode status = U_ZERO_ERROR;
  line("icu.script", uscript_getShortName(uscript_getScript(0x05D0, &status)));
  line("icu.bidi", std::to_string(u_charDirection(0x0627)) + " " +
                       std::to_string(u_charDirection(U'a')));
}

// Glyph ids and the direction HarfBuzz shaped `text` with, on `font`.
std::string shape(hb_font_t* font, const char* text) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text, -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  unsigned missing = 0;
  bool advances = true;
  for (unsigned i = 0; i < count; ++i) {
    if (info[i].codepoint == 0) ++missing;
    if (pos[i].x_advance <= 0) advances = false;
  }
  std::string out = std::to_string(count) + " glyphs, " + std::to_string(missing) + " missing, " +
                    hb_direction_to_string(hb_buffer_get_direction(buffer)) +
                    (advances ? ", advances" : ", no advance");
  hb_buffer_destroy(buffer);
  return out;
}

void check_fonts(const char* font_path) {
  line("version.freetype", std::to_string(FREETYPE_MAJOR) + "." + std::to_string(FREETYPE_MINOR) +
                               "." + std::to_string(FREETYPE_PATCH));
  line("version.harfbuzz", hb_version_string());
  line("version.png", PNG_LIBPNG_VER_STRING);
  line("version.zlib", zlibVersion());
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    line("freetype.init", "failed");
    return;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, font_path, 0, &face) != 0) {
    line("freetype.face", std::string("cannot open ") + font_path);
    FT_Done_FreeType(library);
    return;
  }
  line("freetype.face", std::string(face->family_name) + " " + face->style_name);
  FT_Set_Char_Size(face, 0, 32 * 64, 72, 72);
  hb_font_t* font = hb_ft_font_create_referenced(face);
  line("harfbuzz.latin", shape(font, "Scoreboard"));
  line("harfbuzz.hebrew", shape(font, "\u05E9\u05DC\u05D5\u05DD"));
  hb_font_destroy(font);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

std::string version_text(const SDL_version& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

void check_sdl(const char* font_path) {
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  line("version.sdl", version_text(sdl));
  line("version.sdl_ttf", version_text(*TTF_Linked_Version()));
  int hb_major = 0, hb_minor = 0, hb_patch = 0;
  TTF_GetHarfBuzzVersion(&hb_major, &hb_minor, &hb_patch);
  line("sdl_ttf.harfbuzz", hb_major > 0 ? "yes" : "no");
  if (TTF_Init() != 0) {
    line("sdl_ttf.init", SDL_GetError());
    return;
  }
  TTF_Font* font = TTF_OpenFont(font_path, 32);
  if (font == nullptr) {
    line("sdl_ttf.open", SDL_GetError());
  } else {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, "Scoreboard", &w, &h);
    line("sdl_ttf.size", w > 100 && h > 20 ? "plausible" : std::to_string(w) + "x" +
                                                              std::to_string(h));
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

// Opens the default audio device for a second and plays silence. Node has no audio, so the check
// never calls it; it is linked in because SDL's audio code runs JS that calls emscripten helpers
// (autoResumeAudioContext) which a link drops unless told to keep them, and the check looks for
// them in the linked JS.
int play_silence() {
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) return 1;
  SDL_PauseAudioDevice(device, 0);
  SDL_Delay(1000);
  SDL_CloseAudioDevice(device);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--play-silence") return play_silence();
  const char* font_path = argc > 1 ? argv[1] : "/fonts/DejaVuSans.ttf";
  check_coroutines();
  check_sqlite();
  check_icu();
  check_fonts(font_path);
  check_sdl(font_path);
  return 0;
}
