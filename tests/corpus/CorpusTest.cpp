// Replays the fuzz targets' corpus: seeds from real play, and every input that once failed. The sanitizers judge.
#include "base/FileIo.h"
#include "fuzz/Targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

void replay(const char* folder, void (*target)(wire::Bytes)) {
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(CORPUS_FOLDER) / folder)) {
        std::cout << file.path().filename().string() << std::endl;
        target(wire::bytesOfText(base::readFile(file.path()).value()));
        ++inputs;
    }
    endFuzzedApplication();
    EXPECT_GT(inputs, 0);
}

TEST(Corpus, Frames) {
    replay("frames", fuzzFrames);
}

TEST(Corpus, Web) {
    replay("web", fuzzWeb);
}

TEST(Corpus, Listeners) {
    replay("listeners", fuzzListeners);
}

} // namespace
