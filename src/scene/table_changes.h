// The listener told of every change to the scene table. The table operations
// and storeCommand report to it, so whoever keeps changes (the undo journal)
// sees them all without the table knowing of it.
#pragma once

#include <cstdint>
#include <string>

namespace scene {

// What a record held: its table bytes and its memo text.
struct RecordImage {
    std::string bytes;
    std::string memoText;
};

class TableChanges {
public:
    virtual ~TableChanges() = default;
    // Whether changes are wanted now: the images of records before a change
    // are taken only then.
    virtual bool listening() const = 0;
    virtual void appended(int32_t n) = 0;
    virtual void replaced(int32_t n, RecordImage before) = 0;
    virtual void deleted(int32_t n, RecordImage before) = 0;
    // Record `from` now stands just before the record that was `to`.
    virtual void moved(int32_t from, int32_t to) = 0;
    // Before New File or a load replaces the whole scene.
    virtual void replacingWholeScene() = 0;
};

// The one listener (nullptr: none, as at the start).
void setTableChanges(TableChanges* listener);
// The listener when it listens now, else nullptr.
TableChanges* tableListener();

}  // namespace scene
