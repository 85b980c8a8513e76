// Runs every file of the folders that it is given through the fuzz target, as libFuzzer would run one input, so that
// a build without libFuzzer still tries the corpus and every past finding. A fault shows as the sanitizers' report or
// as a crash. A folder of findings may be missing, but a run without a single input fails.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (!fs::is_directory(argv[i], error)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            std::ifstream stream(file, std::ios::binary);
            // Of the exact size, so that a read past the end meets the address sanitizer.
            std::vector<std::uint8_t> input(fs::file_size(file));
            if (!stream.read(reinterpret_cast<char*>(input.data()), std::ssize(input))) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            // Named first, so that a report that follows says which input it was.
            std::printf("%s\n", file.c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
            ++count;
        }
    }
    std::printf("%d inputs ran\n", count);
    return count > 0 ? 0 : 1;
}
