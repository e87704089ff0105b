// The undo journal: each kind of change undone and made again exactly, steps,
// the redo dropped by a new change, the limit of steps, and the table another
// dBASE reader sees after every undo and redo.
#include "scene/journal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dbfread.h"
#include "scene/scene_trailer.h"
#include "scene_fixture.h"

namespace {

namespace journal = scene::journal;

// Starts each test from the same five records with the journal listening to the table. The journal
// is global, so it is emptied before and after each test.
class JournalTest : public SceneTableTest {
protected:
    void SetUp() override {
        SceneTableTest::SetUp();
        journal::clear();
        // From here on the table reports its changes to the journal. The five stores below are
        // made outside a step, so they leave nothing to undo.
        scene::setTableChanges(&journal::changes());
        // The cases below rely on this order: record 2 is the text replaced by a longer one, and
        // record 4 is the button with a text that gets deleted or copied.
        store(18, "L", {"00", "00", "HR", "9P"});
        store(15, "@", {"0A", "0K"}, "Hello");
        store(9, "c", {"0E"});
        store(45, "1U", {"0A", "0A", "2S", "2S", "00", "0", "0"}, "<>Files<>F");
        store(19, "R", {"0A", "0A", "1E", "1E"});
    }
    void TearDown() override {
        journal::clear();
        // Detached again, so that tests of the plain table in the same process are not journalled.
        scene::setTableChanges(nullptr);
    }

    // Every record as the lister would see it: fields, description and text, in order.
    static std::vector<std::string> scene() {
        // Reading the scene overwrites the shared current record, so a change that needs certain
        // values there must set them itself. The trailer goes in as a last line, which makes a
        // lost or altered trailer count as a difference too.
        std::vector<std::string> out;
        for (int32_t n = 1; n <= scene::recordCount(); ++n) {
            scene::clearRecord();
            EXPECT_TRUE(scene::loadRecord(n));
            const scene::CommandRecord& r = scene::current();
            std::string line = r.fcode;
            for (int p = 1; p <= 16; ++p) line += "|" + r.parm[p];
            out.push_back(line + "|" + r.descrip + "|" + r.longText);
        }
        out.push_back("trailer " + scene::trailer());
        return out;
    }

    // One step, as the main loop makes one around a command.
    static void step(const std::function<void()>& change) {
        // All changes between begin and end form one step, which a single undo takes back.
        journal::beginStep();
        change();
        journal::endStep();
    }

    std::string dbfreadSees() const {
        const std::string python = dbfread::python();
        // Without dbfread this is empty both before and after a change, so the comparisons with
        // the other reader then hold without checking anything.
        return python.empty() ? "" : dbfread::readTable(python, scene::tableFilePath(), folder.path());
    }
};

struct ChangeCase {
    const char* what;
    std::function<void()> change;
};

TEST_F(JournalTest, EachKindOfChangeIsUndoneAndMadeAgainExactly) {
    // Each case starts from the same five records, because the loop ends by undoing the change.
    // The fixed record numbers depend on that. In "move to the end" 6 is the place after the last
    // of five.
    const ChangeCase cases[] = {
        {"append", [this] { store(21, "C", {"2S", "2S", "0A"}); }},
        {"append with text", [this] { store(14, "T", {}, std::string(4999, 'x')); }},
        {"replace with a longer text",
         [this] {
             // Replace acts on the record number held in memory; the helper's clearing leaves that
             // number alone.
             scene::currentRecord() = 2;
             store(15, "@", {"0B", "0C"}, "Hello, much longer than before " + std::string(700, '!'), scene::kReplace);
         }},
        {"delete a record with text", [this] { ASSERT_TRUE(scene::deleteRecord(4)); }},
        {"delete the first", [this] { ASSERT_TRUE(scene::deleteRecord(1)); }},
        {"move towards the start", [this] { ASSERT_TRUE(scene::moveRecord(5, 2)); }},
        {"move to the end", [this] { ASSERT_TRUE(scene::moveRecord(1, 6)); }},
        {"copy of a button, then its corners",
         [this] {
             scene::clearRecord();
             ASSERT_TRUE(scene::loadRecord(4));
             // The append makes the copy the current record, so the replace that follows alters
             // the copy and not record 4. Both changes must come back with one undo.
             ASSERT_EQ(scene::storeCommand(scene::CommandKind::Button, scene::kAppend), 1);
             scene::current().parm[1] = "5A";
             ASSERT_EQ(scene::storeCommand(scene::CommandKind::Button, scene::kReplace), 1);
         }},
        {"the whole scene (New File)",
         [this] {
             // Has to come before the trailer and the table are changed, as undo must bring back
             // the scene as it stood at this point.
             journal::recordWholeScene();
             scene::setTrailer("\x1aSAUCE");
             ASSERT_TRUE(scene::createTable());
             ASSERT_TRUE(scene::openTable());
             store(18, "L", {"01", "01", "02", "02"});  // covered by the whole scene
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> before = scene();
        const std::string peerBefore = dbfreadSees();
        step(c.change);
        const std::vector<std::string> after = scene();
        const std::string peerAfter = dbfreadSees();
        // Guards the test itself: a change without effect would make every comparison below pass.
        ASSERT_NE(before, after);
        // One step, however many table changes the case made.
        ASSERT_EQ(journal::undoSteps(), 1u);

        ASSERT_TRUE(journal::undo());
        EXPECT_EQ(scene(), before);
        EXPECT_EQ(dbfreadSees(), peerBefore);
        ASSERT_TRUE(journal::redo());
        EXPECT_EQ(scene(), after);
        EXPECT_EQ(dbfreadSees(), peerAfter);
        // The step made again must be undoable a second time with the same result.
        ASSERT_TRUE(journal::undo());
        EXPECT_EQ(scene(), before);
        EXPECT_FALSE(journal::undo());  // nothing more
        // Drops the step still waiting to be redone, so the next case begins with an empty
        // journal.
        journal::clear();
    }
}

TEST_F(JournalTest, AStepHoldsWhatOneCommandChangedAndEmptyStepsAreNone) {
    const std::vector<std::string> before = scene();
    step([this] {
        store(17, "X", {"01", "01"});
        store(17, "X", {"02", "02"});
    });
    step([] {});  // a command that changed nothing
    // Two stores in one step and one step without a change give a count of 1, not 2 or 3.
    EXPECT_EQ(journal::undoSteps(), 1u);
    ASSERT_TRUE(journal::undo());
    EXPECT_EQ(scene(), before);
}

TEST_F(JournalTest, ANewChangeAfterAnUndoDropsWhatCouldBeRedone) {
    step([this] { store(17, "X", {"01", "01"}); });
    step([this] { store(17, "X", {"02", "02"}); });
    ASSERT_TRUE(journal::undo());
    EXPECT_EQ(journal::redoSteps(), 1u);
    step([this] { store(17, "X", {"03", "03"}); });
    EXPECT_EQ(journal::redoSteps(), 0u);
    EXPECT_FALSE(journal::redo());
    // Five records from the setup, the first append and the one made after the undo; the undone
    // second append is gone for good.
    EXPECT_EQ(scene::recordCount(), 7);
}

TEST_F(JournalTest, ChangesOutsideAStepAreNotRecorded) {
    store(17, "X", {"01", "01"});  // as the reader stores a loaded file
    EXPECT_EQ(journal::undoSteps(), 0u);
    EXPECT_FALSE(journal::undo());
}

TEST_F(JournalTest, AThousandAppendsUndoneGiveAnEmptySceneAndTheOldestStepsGoBeyond) {
    // The table is made anew outside a step, so the journal stays empty and every record that
    // follows belongs to a step.
    scene::closeTable();
    ASSERT_TRUE(scene::createTable());
    ASSERT_TRUE(scene::openTable());
    for (size_t i = 0; i < journal::kMaxSteps; ++i) step([this] { store(17, "X", {"01", "01"}); });
    EXPECT_EQ(journal::undoSteps(), journal::kMaxSteps);
    // undo and redo return false when no step is left, which is what ends these loops.
    while (journal::undo()) {
    }
    EXPECT_EQ(scene::recordCount(), 0);
    while (journal::redo()) {
    }
    EXPECT_EQ(scene::recordCount(), static_cast<int32_t>(journal::kMaxSteps));
    // One more: the first append can no longer be undone.
    step([this] { store(17, "X", {"02", "02"}); });
    // The count stays at the limit because the oldest step was dropped to make room. There are now
    // kMaxSteps + 1 records and kMaxSteps undos, so one record remains.
    EXPECT_EQ(journal::undoSteps(), journal::kMaxSteps);
    while (journal::undo()) {
    }
    EXPECT_EQ(scene::recordCount(), 1);
}

}  // namespace
