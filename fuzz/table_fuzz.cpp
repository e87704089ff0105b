// A mutated scene table pair (QUORVA.DBF and QUORVA.DBT) opened as the editor
// opens a table left in its folder: a damaged table is refused, never a crash;
// one that opens is read whole, its memos too, and takes a change.
//
// The input is the table's length (two bytes, little-endian, taken modulo the
// rest), the table and then the memo file.
// Run: build/fuzz/fuzz/table_fuzz -max_len=8192 CORPUS_DIR
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dbase/dbase_table.h"
#include "scene/command_record.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"

namespace {

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/quorva-table-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    scene::setTableFolder(pattern);
    scene::setErrorLog("");
    scene::startTableLibrary(20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const size_t split = (data[0] | data[1] << 8) % (rest.size() + 1);
    writeFile(scene::tableFilePath(), rest.substr(0, split));
    writeFile(scene::memoFilePath(), rest.substr(split));
    if (!scene::openTable()) return 0;

    int32_t loaded = 0;
    scene::loadRecords([&](int32_t, const scene::CommandRecord&) { ++loaded; });
    for (int32_t n = 1; n <= scene::recordCount(); ++n) scene::loadClearedRecord(n);
    // A change goes through the same layout: a record with a text appended,
    // the first one moved to the end and deleted, the table packed.
    scene::clearRecord();
    scene::current().longText = "a text";
    scene::storeCommand(scene::CommandKind::Line, scene::kAppend);
    const int32_t count = scene::recordCount();
    if (count > 1) scene::moveRecord(1, count + 1);
    if (count > 0) scene::deleteRecord(count);
    scene::closeTable();
    return 0;
}
