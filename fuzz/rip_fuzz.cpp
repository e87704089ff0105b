// Arbitrary bytes through the RIP reader and writer: nothing may crash, reading
// what the writer wrote gives the same scene (parameter places normalised as the
// writer writes them), and writing it again gives the same bytes.
//
// Run: build/fuzz/fuzz/rip_fuzz -max_len=12000 -dict=fuzz/rip.dict CORPUS_DIR
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rip/rip_reader.h"
#include "rip/rip_writer.h"
#include "scene/command_kinds.h"
#include "scene/scene_table.h"

namespace {

// A record as the writer puts it into the file: parameter places holding a
// marker or a line-ending byte become "0", the fixed reserved parameters
// their fixed text.
std::string normalised(const scene::CommandRecord& record) {
    std::string out = record.fcode + '\0';
    const std::optional<scene::CommandKind> kind = scene::kindOfFcode(record.fcode);
    const scene::KindRow* spec = kind ? &scene::kindRow(*kind) : nullptr;
    for (int field = 1; field <= 16; ++field) {
        std::string value = record.parm[field];
        int param = field - 1;
        if (spec && param < spec->paramCount()) {
            if (param == spec->fixedParam) value = std::string(spec->fixedText);
            value.resize(std::max<size_t>(value.size(), spec->width(param)), ' ');
            for (int place = 0; place < spec->width(param); ++place) {
                unsigned char c = static_cast<unsigned char>(value[place]);
                if (c == 254 || c == 255 || c == '\n' || c == '\r' || c == 26) value[place] = '0';
            }
        }
        while (!value.empty() && value.back() == ' ') value.pop_back();
        out += value + '\0';
    }
    return out + record.longText;
}

std::vector<std::string> readScene(const std::string& bytes) {
    if (!rip::readRipBytes(bytes) || !scene::openTable()) std::abort();
    std::vector<std::string> records;
    for (int32_t n = 1, count = scene::recordCount(); n <= count; ++n) {
        scene::clearRecord();
        scene::loadRecord(n);
        records.push_back(normalised(scene::current()));
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/quorva-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    scene::setTableFolder(pattern);
    scene::setErrorLog(pattern + "/QUORVA.ERR");
    scene::startTableLibrary(20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> first = readScene(input);
    std::string once = rip::writeRipText();
    scene::closeTable();

    std::vector<std::string> second = readScene(once);
    std::string twice = rip::writeRipText();
    scene::closeTable();

    if (first != second) {
        std::fprintf(stderr, "the scene read back differs\n");
        std::abort();
    }
    if (once != twice) {
        std::fprintf(stderr, "a second write differs\n");
        std::abort();
    }
    return 0;
}
