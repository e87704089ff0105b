#include "app/batch_support.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "scene/command_record.h"

namespace app {

int failWith(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "quorva: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

PrivateTable::PrivateTable() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "quorva-batch-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    scene::setTableFolder(folder_);
    scene::setErrorLog(folder_ + "/QUORVA.ERR");
    scene::startTableLibrary(20);
}

void PrivateTable::remove() {
    if (folder_.empty()) return;
    scene::closeTable();
    scene::deleteTable();
    scene::stopTableLibrary();
    scene::setErrorLog("");
    scene::setTableFolder(".");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

}  // namespace app
