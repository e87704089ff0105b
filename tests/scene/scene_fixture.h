// A fresh scene table in a temporary folder, with its error log beside it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "support/table_folder.h"
#include "support/temp_folder.h"

class SceneTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        ASSERT_TRUE(scene::createTable());
        ASSERT_TRUE(scene::openTable());
        scene::currentRecord() = 0;
        scene::currentMemoNumber() = 0;
        scene::clearRecord();
    }

    std::string errorLog() const { return testing_support::readBytes(folder.file("QUORVA.ERR")); }

    // Clears the record, sets fcode, parms (from parm1 on) and the text, stores it.
    int store(int kind, const std::string& fcode, std::initializer_list<std::string> parms,
              const std::string& text = "", int mode = scene::kAppend) {
        scene::clearRecord();
        scene::current().fcode = fcode;
        int n = 1;
        for (const std::string& p : parms) scene::current().parm[n++] = p;
        scene::current().longText = text;
        return scene::storeCommand(static_cast<scene::CommandKind>(kind), mode);
    }

    testing_support::TableFolder table;
    const testing_support::TempFolder& folder = table.folder();
};
