#include "scene/store_command.h"

#include <string>
#include <utility>

#include "platform/dbase/dbase_memo.h"
#include "platform/dbase/dbase_table.h"
#include "platform/dbase/table_error_log.h"
#include "scene/command_descriptions.h"
#include "scene/scene_table.h"
#include "platform/dos/strings.h"

namespace scene {

namespace {

constexpr size_t kLongTextMax = kLongTextCapacity - 1;

bool validMode(int mode) {
    if (mode == kAppend || mode == kReplace) return true;
    dbase::logError("store command", tableFilePath(), "unknown mode " + std::to_string(mode));
    return false;
}

// The text as a new memo, its number in *memo (0 when there is no text); false
// (logged) when it could not be stored.
bool newMemo(std::string_view longText, uint32_t* memo) {
    *memo = 0;
    if (longText.empty()) return true;
    if (!dbase::memoPut(memoHandle(), memo, longText.substr(0, kLongTextMax), dbase::kMemoNew)) return false;
    currentMemoNumber() = *memo;
    return true;
}

// The cells and the text into record currentRecord. The record keeps its
// memo reference, and the memo rewritten is the one that record refers to,
// whatever memo number was left in memory.
bool replaceCells(const CommandCells& cells, std::string_view longText) {
    const int table = tableHandle();
    if (currentRecord() < 1) {
        dbase::logError("store command", tableFilePath(), "no record " + std::to_string(currentRecord()));
        return false;
    }
    uint32_t memo = 0;
    if (!dbase::readRecord(table, static_cast<uint32_t>(currentRecord()))) return false;
    dbase::getMemoNumber(table, kLparm, &memo);
    dbase::putCells(table, kFcode, kLparm, cells.bytes());
    if (!longText.empty() &&
        dbase::memoPut(memoHandle(), &memo, longText.substr(0, kLongTextMax), dbase::kMemoRewrite)) {
        currentMemoNumber() = memo;
        dbase::putMemoNumber(table, kLparm, memo);
    }
    uint32_t number = static_cast<uint32_t>(currentRecord());
    return dbase::writeRecord(table, &number, dbase::kWriteOverwrite);
}

// The cells and the text into a new record (append) or into record
// currentRecord (replace), journalled.
int storeCells(const CommandCells& cells, std::string_view longText, int mode) {
    RecordImage before;
    TableChanges* listener = tableListener();
    const bool reported = listener && (mode == kAppend || captureRecord(currentRecord(), before));
    if (mode == kReplace) {
        if (!replaceCells(cells, longText)) return -1;
    } else {
        uint32_t number = 0, memo = 0;
        // A record without the text it was given would be another command.
        if (!newMemo(longText, &memo) ||
            !dbase::appendCells(tableHandle(), kFcode, kLparm, cells.bytes(), kLparm, memo, &number))
            return -1;
        currentRecord() = static_cast<int32_t>(number);
    }
    if (reported) {
        if (mode == kAppend) listener->appended(currentRecord());
        else listener->replaced(currentRecord(), std::move(before));
    }
    return 1;
}

}  // namespace

int storeCommand(CommandKind kind, int mode) {
    if (!validMode(mode)) return -1;
    CommandRecord& r = current();
    // fcode and parm1..parm16 as they are; parm1..parm15 trimmed only after.
    CommandCells cells;
    cells.set(kFcode, r.fcode);
    for (int p = 1; p <= 16; ++p) cells.set(kParm1 + p - 1, r.parm[p]);
    for (int p = 1; p <= 15; ++p) dos::trimRight(r.parm[p]);
    describeCommandInto(r.descrip, kind, r);
    cells.set(kDescrip, r.descrip);
    return storeCells(cells, r.longText, mode);
}

int appendCommandCells(CommandKind kind, CommandCells& cells, std::string_view longText) {
    describeCells(cells, kind, longText);
    return storeCells(cells, longText, kAppend);
}

}  // namespace scene
