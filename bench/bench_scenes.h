// Scenes the benchmarks share: the largest corpus scene and generated scenes of
// any size made of typical commands.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace bench {

// The corpus folder; QUORVA_CORPUS_DIR in the environment points elsewhere.
inline std::string corpusFolder() {
    const char* folder = std::getenv("QUORVA_CORPUS_DIR");
    return std::string(folder ? folder : QUORVA_CORPUS_DIR) + "/rip";
}

inline std::string largestCorpusScenePath() { return corpusFolder() + "/JE-SURVI.RIP"; }

// Empty when the corpus is missing.
inline std::string largestCorpusScene() {
    std::ifstream in(largestCorpusScenePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// About `megabytes` MB of a typical scene: packed command lines, text commands,
// buttons and plain text lines.
inline std::string generatedScene(std::size_t megabytes) {
    const std::string block =
        "!|c0F|W00|=00000001|L1E6F1C68|c00|LGP06GI0E|LGP09GF0L|R00001111|B0A0A2020\r\n"
        "!|Y01000100|@0A0KHello there, this is a line of text drawn at a place\r\n"
        "!|1B0A0A0100000102030405060708090A0B0C000000|1U0A0A2020001000<>Click here<>^M\r\n"
        "!|P0500001111222233334444|o0A0A0505|Z000011112222333344445555666677770A\r\n"
        "A plain text line as BBS screens carry them, with some words in it.\r\n";
    const std::size_t size = megabytes * 1024 * 1024;
    std::string scene;
    scene.reserve(size + block.size());
    while (scene.size() < size) scene += block;
    return scene;
}

// Argument 0 stands for the largest corpus scene, any other for a generated
// scene of that many MB.
inline std::string sceneForArgument(long megabytes) {
    return megabytes == 0 ? largestCorpusScene() : generatedScene(static_cast<std::size_t>(megabytes));
}

}  // namespace bench
