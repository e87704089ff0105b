/*
 * Records the changes made to the scene table while a step is open, and plays them backwards for
 * undo or forwards for redo. The listener turns each reported change into an entry of the open
 * step; endStep puts the finished step on the done list, and undo and redo carry it between done
 * and undone. All of it works on one static Journal. A replay sets a flag there, so that the table
 * operations it calls are not recorded as new changes.
 */
#include "scene/journal.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/dbase/dbase_memo.h"
#include "platform/dbase/dbase_table.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/safe_write.h"
#include "scene/scene_table.h"
#include "scene/scene_trailer.h"

namespace scene::journal {

namespace {

// The whole scene: both table files and the trailer.
struct SceneImage {
    std::string table;
    std::string memo;
    std::string trailer;
};

// The kind decides which fields are filled: Append has only an after image, Delete only a before
// image, Replace both, and Move just the two numbers. A WholeScene change starts with sceneBefore
// and gets sceneAfter when it is first undone.
struct Change {
    enum class Kind { Append, Replace, Delete, Move, WholeScene } kind;
    int32_t n = 0;   // the record; Move: from
    int32_t to = 0;  // Move: before this record
    RecordImage before = {}, after = {};
    std::shared_ptr<SceneImage> sceneBefore = {}, sceneAfter = {};

    size_t bytes() const {
        // The struct's own size is included, so changes without images, such as moves, count
        // towards the limit too.
        size_t total = sizeof *this + before.bytes.size() + before.memoText.size() + after.bytes.size() +
                       after.memoText.size();
        for (const auto& scene : {sceneBefore, sceneAfter})
            if (scene) total += scene->table.size() + scene->memo.size() + scene->trailer.size();
        return total;
    }
};

struct Step {
    std::vector<Change> changes;
    uint64_t id = 0;  // unique, so the journal's position names one state of the scene
    bool wholeScene = false;  // a whole-scene change covers all that follow in the step
    size_t bytes() const {
        size_t total = 0;
        for (const Change& c : changes) total += c.bytes();
        return total;
    }
};

struct Journal {
    std::deque<Step> done;
    std::vector<Step> undone;
    Step open;
    int depth = 0;
    bool replaying = false;
    size_t bytes = 0;  // held by done and undone
    uint64_t lastId = 0;
    uint64_t floorId = 0;  // the position once every done step has been dropped
};

Journal& journal() {
    static Journal j;
    return j;
}

void dropOldest() {
    Journal& j = journal();
    // Either limit alone is enough to drop steps. The byte count includes the undone steps, but
    // only done steps are dropped here, so the loop also ends when none are left.
    while (!j.done.empty() && (j.done.size() > kMaxSteps || j.bytes > kMaxBytes)) {
        j.bytes -= j.done.front().bytes();
        // Taken before the step goes: with done empty, position() still names the state that this
        // step led to.
        j.floorId = j.done.front().id;
        j.done.pop_front();
    }
}

void dropUndone() {
    Journal& j = journal();
    for (const Step& s : j.undone) j.bytes -= s.bytes();
    j.undone.clear();
}

void add(Change change) {
    Journal& j = journal();
    if (j.open.wholeScene) return;
    if (j.open.changes.empty()) dropUndone();  // a new change: the undone steps cannot come back
    j.open.changes.push_back(std::move(change));
}

// ---- table images ----

bool writeFile(const std::string& path, const std::string& bytes) {
    safe_write::WriteFailure failure;
    return safe_write::writeWholeFile(path, bytes, &failure);
}

bool captureScene(SceneImage& image) {
    // The order matters: close, read both files, then open again.
    closeTable();  // everything reaches the files
    const bool ok =
        dos::readFileBytes(tableFilePath(), &image.table) && dos::readFileBytes(memoFilePath(), &image.memo);
    image.trailer = trailer();
    // openTable stands first so that the table is opened again even when a read failed.
    return openTable() && ok;
}

bool restoreScene(const SceneImage& image) {
    closeTable();
    const bool ok = writeFile(tableFilePath(), image.table) && writeFile(memoFilePath(), image.memo);
    setTrailer(image.trailer);
    return openTable() && ok;
}

// Writes the image into the record buffer, its memo text as a new memo.
bool fillBuffer(const RecordImage& image) {
    // The image must go in before the new memo number is set, or it would overwrite that number.
    if (!dbase::setRecordBuffer(tableHandle(), image.bytes)) return false;
    if (image.memoText.empty()) return true;
    uint32_t memo = 0;
    return dbase::memoPut(memoHandle(), &memo, image.memoText, dbase::kMemoNew) &&
           dbase::putMemoNumber(tableHandle(), kLparm, memo);
}

bool restoreRecord(int32_t n, const RecordImage& image) {
    uint32_t number = static_cast<uint32_t>(n);
    return fillBuffer(image) && dbase::writeRecord(tableHandle(), &number, dbase::kWriteOverwrite);
}

bool appendRecord(const RecordImage& image) {
    uint32_t number = 0;
    return fillBuffer(image) && dbase::writeRecord(tableHandle(), &number, dbase::kWriteAppend);
}

// Appends at the end and then moves the record into place. With five records and n = 3, it becomes
// record 6 and is moved before record 3; if n is the new last number, no move is needed.
bool insertRecord(int32_t n, const RecordImage& image) {
    if (!appendRecord(image)) return false;
    const int32_t last = recordCount();
    return n == last || moveRecord(last, n);
}

bool reverse(Change& c) {
    switch (c.kind) {
        case Change::Kind::Append: return deleteRecord(c.n);
        case Change::Kind::Replace: return restoreRecord(c.n, c.before);
        case Change::Kind::Delete: return insertRecord(c.n, c.before);
        // c.to is the record it was moved before, so the place where it stands now has to be
        // worked out first.
        case Change::Kind::Move: return moveRecordBack(placeAfterMove(c.n, c.to), c.n);
        case Change::Kind::WholeScene:
            // Later steps are already undone at this point, so the scene is just as this step left
            // it. Capturing it now also takes in the changes that followed within the step and
            // were not recorded one by one. The image is kept, so a second undo does not capture
            // again.
            if (!c.sceneAfter) {
                auto after = std::make_shared<SceneImage>();
                if (!captureScene(*after)) return false;
                c.sceneAfter = std::move(after);
                journal().bytes += c.sceneAfter->table.size() + c.sceneAfter->memo.size();
            }
            return restoreScene(*c.sceneBefore);
    }
    return false;
}

// Append needs no record number, since the record goes to the end again. WholeScene relies on the
// image that reverse captured, so it fails if there is none.
bool makeAgain(const Change& c) {
    switch (c.kind) {
        case Change::Kind::Append: return appendRecord(c.after);
        case Change::Kind::Replace: return restoreRecord(c.n, c.after);
        case Change::Kind::Delete: return deleteRecord(c.n);
        case Change::Kind::Move: return moveRecord(c.n, c.to);
        case Change::Kind::WholeScene: return c.sceneAfter && restoreScene(*c.sceneAfter);
    }
    return false;
}

// While the journal replays steps, the table operations it calls record nothing.
class Replaying {
public:
    // Tied to scope, so the flag is also cleared when undo or redo returns early on a failure.
    Replaying() { journal().replaying = true; }
    ~Replaying() { journal().replaying = false; }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;
};

}  // namespace

void beginStep() { ++journal().depth; }

void dropOpenChanges() { journal().open = Step{}; }

void endStep() {
    Journal& j = journal();
    // Steps nest, and only the outermost end closes one: after two begins, the first end merely
    // lowers the depth. An end without a begin is ignored and cannot make the depth negative.
    if (j.depth == 0 || --j.depth > 0) return;
    if (j.open.changes.empty()) return;
    // Counted before the move below, which takes the changes out of the open step.
    j.bytes += j.open.bytes();
    j.open.id = ++j.lastId;
    j.done.push_back(std::move(j.open));
    // A move leaves the wholeScene flag as it was; without this reset, recording would stay off
    // after a whole-scene step.
    j.open = Step{};
    dropOldest();
}

void clear() {
    Journal& j = journal();
    j.done.clear();
    j.undone.clear();
    j.open = Step{};
    j.bytes = 0;
    // A fresh number, so a position remembered from before the clear does not match.
    j.floorId = ++j.lastId;
}

bool undo() {
    Journal& j = journal();
    if (j.done.empty()) return false;
    Replaying replaying;
    Step& step = j.done.back();
    // Last change first, because each record number is valid only for the table as it was when
    // that change was made.
    for (auto c = step.changes.rbegin(); c != step.changes.rend(); ++c)
        if (!reverse(*c)) return false;
    j.undone.push_back(std::move(step));
    j.done.pop_back();
    // Undoing a whole-scene change may have added its after image, which can take the journal over
    // its byte limit.
    dropOldest();
    return true;
}

bool redo() {
    Journal& j = journal();
    if (j.undone.empty()) return false;
    Replaying replaying;
    Step& step = j.undone.back();
    // First change to last, the order in which they were made.
    for (const Change& c : step.changes)
        if (!makeAgain(c)) return false;
    j.done.push_back(std::move(step));
    j.undone.pop_back();
    return true;
}

size_t undoSteps() { return journal().done.size(); }

uint64_t position() {
    const Journal& j = journal();
    // With done steps 5, 6 and 7, an undo takes the position from 7 to 6 and a redo back to 7. A
    // new step after the undo gets 8, since ids are not reused.
    return j.done.empty() ? j.floorId : j.done.back().id;
}
size_t redoSteps() { return journal().undone.size(); }
size_t bytesHeld() { return journal().bytes; }

namespace {

// A change counts only inside a step, outside a replay, and before a whole-scene image has been
// taken in that step.
bool recording() {
    const Journal& j = journal();
    return j.depth > 0 && !j.replaying && !j.open.wholeScene;
}

class Listener : public TableChanges {
public:
    bool listening() const override { return recording(); }

    void appended(int32_t n) override {
        Change c{.kind = Change::Kind::Append, .n = n};
        // The image is read at once, because later changes in the step may alter or renumber the
        // record.
        if (recording() && captureRecord(n, c.after)) add(std::move(c));
    }

    void replaced(int32_t n, RecordImage before) override {
        // The table already holds the new content, so the old one has to come from the caller.
        Change c{.kind = Change::Kind::Replace, .n = n, .before = std::move(before)};
        if (recording() && captureRecord(n, c.after)) add(std::move(c));
    }

    void deleted(int32_t n, RecordImage before) override {
        if (recording()) add({.kind = Change::Kind::Delete, .n = n, .before = std::move(before)});
    }

    void moved(int32_t from, int32_t to) override {
        if (recording()) add({.kind = Change::Kind::Move, .n = from, .to = to});
    }

    void replacingWholeScene() override { recordWholeScene(); }
};

}  // namespace

TableChanges& changes() {
    static Listener listener;
    return listener;
}

void recordWholeScene() {
    if (!recording()) return;
    auto before = std::make_shared<SceneImage>();
    if (!captureScene(*before)) return;
    add({.kind = Change::Kind::WholeScene, .sceneBefore = std::move(before)});
    // Set after the add, which ignores every change once this flag is on.
    journal().open.wholeScene = true;
}

}  // namespace scene::journal
