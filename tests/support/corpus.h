// The shared corpus of real third-party scenes beside the source tree, when it is
// there: the corpus tests skip, never fail, without it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// QUORVA_CORPUS_DIR in the environment points elsewhere (a work tree whose
// shared folder is not its sibling).
inline std::string corpusFolder() {
    const char* env = std::getenv("QUORVA_CORPUS_DIR");
    return env && *env ? env : QUORVA_CORPUS_DIR;
}

// Full paths of the corpus scenes, sorted; empty without a corpus.
inline std::vector<std::string> corpusScenes() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(corpusFolder()) / "rip", ec))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace testing_support
