// The scene table library pointed at a temporary folder for one test, with the
// error log beside the table; everything is put back at the end.
#pragma once

#include "scene/scene_table.h"
#include "support/temp_folder.h"

namespace testing_support {

class TableFolder {
public:
    TableFolder() {
        if (folder_.path().empty()) return;
        scene::setTableFolder(folder_.path());
        scene::setErrorLog(folder_.file("QUORVA.ERR"));
        scene::startTableLibrary(20);
    }
    ~TableFolder() {
        scene::closeTable();
        scene::stopTableLibrary();
        scene::setErrorLog("");
        scene::setTableFolder(".");
    }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
};

}  // namespace testing_support
