// Runs a fuzz target's LLVMFuzzerTestOneInput once on every file of the folders (or files) named on
// the command line, in name order, without libFuzzer. This is how the committed corpus runs as an
// ordinary test under any compiler: a fault that a sanitizer or a target's own check catches aborts
// the run and names the file. A missing or empty corpus fails too, so a moved folder cannot make the
// test pass by running nothing.
//
// `--shard K/N` first runs only the files whose place in name order is K modulo N, so that a slow
// target's corpus can run as N tests in parallel.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputs_of(fs::path const& place)
{
    std::error_code error;
    if (!fs::is_directory(place, error))
        return { place };
    std::vector<fs::path> files;
    for (auto const& entry : fs::directory_iterator(place, error)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool run_one(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", file.c_str());
        return false;
    }
    std::vector<std::uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // Tell the reader which input is running before it runs: a crash ends the process.
    std::fprintf(stderr, "fuzz replay: %s (%zu bytes)\n", file.c_str(), bytes.size());
    // A null pointer for an empty input, as libFuzzer may pass.
    LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
    return true;
}

struct Shard {
    std::size_t index { 0 };
    std::size_t count { 1 };
};

// Reads "K/N" with K below N; false on anything else.
bool parse_shard(std::string_view text, Shard& shard)
{
    auto slash = text.find('/');
    if (slash == std::string_view::npos)
        return false;
    auto read = [](std::string_view part, std::size_t& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc {} && end == part.data() + part.size();
    };
    return read(text.substr(0, slash), shard.index) && read(text.substr(slash + 1), shard.count) && shard.index < shard.count;
}

}

int main(int argc, char** argv)
{
    Shard shard;
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--shard") {
        if (!parse_shard(argv[2], shard)) {
            std::fprintf(stderr, "fuzz replay: --shard takes K/N with K below N, not %s\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--shard K/N] CORPUS_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::size_t count = 0;
    for (int i = first; i < argc; ++i) {
        auto files = inputs_of(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "fuzz replay: %s holds no inputs\n", argv[i]);
            return 1;
        }
        if (files.size() < shard.count) {
            std::fprintf(stderr, "fuzz replay: %s holds %zu inputs, fewer than %zu shards\n", argv[i], files.size(), shard.count);
            return 1;
        }
        for (std::size_t k = shard.index; k < files.size(); k += shard.count) {
            if (!run_one(files[k]))
                return 1;
            ++count;
        }
    }
    std::printf("fuzz replay: %zu inputs ran without a fault\n", count);
    return 0;
}
