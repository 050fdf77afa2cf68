// Runs a fuzz target's LLVMFuzzerTestOneInput once on every file of the folders (or files) named on
// the command line, in name order, without libFuzzer. This is how the committed corpus runs as an
// ordinary test under any compiler: a fault that a sanitizer or a target's own check catches aborts
// the run and names the file. A missing or empty corpus fails too, so a moved folder cannot make the
// test pass by running nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        auto files = inputs_of(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "fuzz replay: %s holds no inputs\n", argv[i]);
            return 1;
        }
        for (auto const& file : files) {
            if (!run_one(file))
                return 1;
            ++count;
        }
    }
    std::printf("fuzz replay: %zu inputs ran without a fault\n", count);
    return 0;
}
