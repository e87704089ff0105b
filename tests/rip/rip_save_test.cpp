/*
 * Checks how the open scene is saved to a .RIP file: which name is proposed and completed, when
 * the previous file is kept as a backup, and what is left on disk when a write fails. Each fixture
 * test starts with a scene of two records and its expected bytes, inside a temporary current
 * folder, so relative names and the settings file are found there. The scripted dialogs play the
 * user: the save takes names and cancel answers from their queues, and the tests then compare the
 * logged prompts and messages with the files on disk.
 */
#include "rip/rip_save.h"

#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <filesystem>

#include "rip_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;

// Answers the name prompt from a list and records what was shown.
class ScriptedDialogs : public rip::SaveDialogs {
public:
    ScriptedDialogs(std::deque<std::string> names, std::deque<bool> escapes = {})
        : names_(std::move(names)), escapes_(std::move(escapes)) {}
    std::string askName(const std::string& proposed) override {
        proposed_.push_back(proposed);
        // Once the names run out the answer is empty, which cancels the save, so a script that is
        // too short cannot keep it asking.
        if (names_.empty()) return "";
        std::string name = names_.front();
        names_.pop_front();
        return name;
    }
    bool cancelAfter(const char* message) override {
        messages_.push_back(message);
        // With no answer scripted, a message cancels the save; false has to be queued to get
        // another name prompt.
        if (escapes_.empty()) return true;
        bool escape = escapes_.front();
        escapes_.pop_front();
        return escape;
    }
    std::vector<std::string> proposed_, messages_;

private:
    std::deque<std::string> names_;
    std::deque<bool> escapes_;
};

TEST_F(SaveTest, EmptySceneIsSavedWithoutAsking) {
    // Replaces the two records from SetUp with an empty scene.
    read("");
    ScriptedDialogs dialogs({"PIC"});
    // 1 comes back even though no file is written; 0 is kept for a cancelled save.
    EXPECT_EQ(rip::saveRipFile("DEMO.RIP", dialogs), 1);
    EXPECT_TRUE(dialogs.proposed_.empty());
    EXPECT_FALSE(fs::exists("PIC.RIP"));
}

TEST_F(SaveTest, TypedNameGetsRipAppendedUnlessItHasADot) {
    const std::pair<const char*, const char*> cases[] = {
        {"PIC", "PIC.RIP"},
        {"pic.txt", "pic.txt"},
        {"v1.2/PIC", "v1.2/PIC"},  // a "." in a folder name counts too
    };
    // Must exist first, since a name in a folder that does not exist cannot be opened.
    fs::create_directory("v1.2");
    for (const auto& [typed, file] : cases) {
        ScriptedDialogs dialogs({typed});
        std::string savedName;
        EXPECT_EQ(rip::saveRipFile("DEMO.RIP", dialogs, &savedName), 1) << typed;
        EXPECT_EQ(savedName, file);  // the name the scene is known by from now on
        EXPECT_EQ(dialogs.proposed_, std::vector<std::string>{"DEMO.RIP"});
        EXPECT_EQ(readBytes(file), sceneBytes) << typed;
    }
}

TEST_F(SaveTest, EmptyNameProposesTheRipFolderAndEmptyAnswerCancels) {
    put("QUORVA.DAT", "RIPPATH C:\\SCENES\n");
    ScriptedDialogs dialogs({""});
    EXPECT_EQ(rip::saveRipFile("", dialogs), 0);
    // The setting has no backslash at its end; the proposal adds one, so a file name can follow
    // directly.
    EXPECT_EQ(dialogs.proposed_, std::vector<std::string>{"C:\\SCENES\\"});
}

TEST_F(SaveTest, FolderAndNameAreFoundWithoutRegardToCase) {
    fs::create_directory("scenes");
    put("scenes/pic.rip", "old");
    // The backslash separates folders, and the completed name SCENES\PIC.RIP has to land in the
    // existing scenes/pic.rip.
    ScriptedDialogs dialogs({"SCENES\\PIC"});
    EXPECT_EQ(rip::saveRipFile("", dialogs), 1);
    EXPECT_EQ(readBytes("scenes/pic.rip"), sceneBytes);
    EXPECT_FALSE(fs::exists("scenes/PIC.RIP"));
}

TEST_F(SaveTest, BackupKeepsThePreviousFile) {
    put("QUORVA.DAT", "BACKUP Y\n");
    put("PIC.RIP", "previous");
    put("PIC.BAK", "older");
    ScriptedDialogs dialogs({"PIC"});
    EXPECT_EQ(rip::saveRipFile("", dialogs), 1);
    EXPECT_EQ(readBytes("PIC.RIP"), sceneBytes);
    EXPECT_EQ(readBytes("PIC.BAK"), "previous");  // an older backup is replaced
}

TEST_F(SaveTest, NoBackupWhenSwitchedOffOrNothingToKeep) {
    put("QUORVA.DAT", "BACKUP N\n");
    put("OLD.RIP", "previous");
    ScriptedDialogs off({"OLD"});
    EXPECT_EQ(rip::saveRipFile("", off), 1);
    EXPECT_FALSE(fs::exists("OLD.BAK"));
    // Backups are on now, but NEW.RIP did not exist before this save, so there is nothing to copy.
    put("QUORVA.DAT", "BACKUP Y\n");
    ScriptedDialogs fresh({"NEW"});
    EXPECT_EQ(rip::saveRipFile("", fresh), 1);
    EXPECT_FALSE(fs::exists("NEW.BAK"));
}

TEST_F(SaveTest, UnopenableNameAsksAgainWithAnEmptyName) {
    fs::create_directory("FOLDER.RIP");  // a folder cannot be written as a file
    // FOLDER becomes FOLDER.RIP, which is the folder; the queued false asks again and GOOD is
    // taken.
    ScriptedDialogs retry({"FOLDER", "GOOD"}, {false});
    EXPECT_EQ(rip::saveRipFile("", retry), 1);
    EXPECT_EQ(retry.messages_, std::vector<std::string>{rip::kCannotOpen});
    EXPECT_EQ(retry.proposed_, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(readBytes("GOOD.RIP"), sceneBytes);

    ScriptedDialogs escape({"nowhere/PIC"}, {true});
    EXPECT_EQ(rip::saveRipFile("", escape), 0);
    EXPECT_EQ(escape.messages_, std::vector<std::string>{rip::kCannotOpen});
}

TEST_F(SaveTest, WriteErrorKeepsTheOldFileAndCancels) {
    put("QUORVA.DAT", "BACKUP Y\n");
    put("PIC.RIP", "previous");
    // A file size limit makes the write fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Lowers only the soft limit, which can be raised again afterwards. The scene is longer than
    // 10 bytes, and with SIGXFSZ ignored the write returns an error instead of ending the process.
    small.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &small);
    ScriptedDialogs dialogs({"PIC"});
    int result = rip::saveRipFile("", dialogs);
    // The limit holds for the whole process, so it is restored before any check can write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialogs.messages_, std::vector<std::string>{rip::kCannotWrite});
    EXPECT_EQ(readBytes("PIC.RIP"), "previous");
    EXPECT_FALSE(fs::exists("PIC.BAK"));
    // directory_iterator leaves out "." and "..", so a leading dot here means a real leftover
    // file.
    for (const auto& entry : fs::directory_iterator("."))  // no temporary file left behind
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// A scene table that cannot be read gives no file: an empty scene in place of
// the old one would be reported as saved.
TEST_F(SaveTest, UnreadableTableKeepsTheOldFile) {
    put("PIC.RIP", "previous");
    // SetUp left the table open; closing it makes the scene unreadable for the writer.
    scene::closeTable();
    std::string reason;
    EXPECT_EQ(rip::writeRipFile("PIC.RIP", "PIC.BAK", &reason), rip::FileWrite::CannotWrite);
    EXPECT_TRUE(reason.starts_with("scene table unreadable: ")) << reason;
    EXPECT_EQ(readBytes("PIC.RIP"), "previous");
    EXPECT_FALSE(fs::exists("PIC.BAK"));
    for (const auto& entry : fs::directory_iterator("."))  // no temporary file left behind
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST(SaveNames, BackupNameReplacesTheFileNameExtension) {
    // Only a dot after the last slash starts an extension: "v1.2/PIC" gains .BAK, while "a.b.c"
    // loses just ".c".
    const std::pair<const char*, const char*> cases[] = {
        {"PIC.RIP", "PIC.BAK"},
        {"dir/pic.rip", "dir/pic.BAK"},
        {"v1.2/PIC", "v1.2/PIC.BAK"},
        {"a.b.c", "a.b.BAK"},
    };
    for (const auto& [name, backup] : cases) EXPECT_EQ(rip::backupNameOf(name), backup) << name;
}

}  // namespace
