// storeCommand, and its append for a command read from a file: the ways a
// command enters the scene table.
#include <string>
#include <utility>

#include "platform/dbase_memo.h"
#include "platform/dbase_table.h"
#include "platform/table_error_log.h"
#include "scene/command_descriptions.h"
#include "scene/command_record.h"
#include "scene/journal.h"
#include "toolkit/strings.h"

namespace scene {

namespace {

constexpr size_t kLongTextMax = kLongTextCapacity - 1;

bool validMode(int mode) {
    if (mode == kAppend || mode == kReplace) return true;
    dbase::logError("store command", tableFilePath(), "unknown mode " + std::to_string(mode));
    return false;
}

// The cells and the text into a new record (append) or into record
// currentRecord (replace), journalled.
int storeCells(const CommandCells& cells, std::string_view longText, int mode) {
    const int table = tableHandle();
    journal::RecordImage before;
    const bool journalled =
        journal::recording() && (mode == kAppend || journal::captureRecord(currentRecord(), before));

    // A replaced record keeps its memo reference, and the memo rewritten is the
    // one that record refers to, whatever memo number was left in memory.
    uint32_t memo = 0;
    if (mode == kReplace) {
        if (currentRecord() < 1) {
            dbase::logError("store command", tableFilePath(), "no record " + std::to_string(currentRecord()));
            return -1;
        }
        if (!dbase::readRecord(table, static_cast<uint32_t>(currentRecord()))) return -1;
        dbase::getMemoNumber(table, kLparm, &memo);
    } else if (!dbase::clearRecord(table)) {
        return -1;
    }
    dbase::putCells(table, kFcode, kLparm, cells.bytes());

    if (!longText.empty() &&
        dbase::memoPut(memoHandle(), &memo, longText.substr(0, kLongTextMax),
                       mode == kReplace ? dbase::kMemoRewrite : dbase::kMemoNew)) {
        currentMemoNumber() = memo;
        dbase::putMemoNumber(table, kLparm, memo);
    }

    uint32_t number = mode == kReplace ? static_cast<uint32_t>(currentRecord()) : 0;
    if (!dbase::writeRecord(table, &number, mode == kReplace ? dbase::kWriteOverwrite : dbase::kWriteAppend))
        return -1;
    if (mode == kAppend) currentRecord() = static_cast<int32_t>(number);
    if (journalled) {
        if (mode == kAppend) journal::recordAppend(currentRecord());
        else journal::recordReplace(currentRecord(), std::move(before));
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
    for (int p = 1; p <= 15; ++p) toolkit::trimRight(r.parm[p]);
    describeCommandInto(r.descrip, kind, r);
    cells.set(kDescrip, r.descrip);
    return storeCells(cells, r.longText, mode);
}

int appendCommandCells(CommandKind kind, CommandCells& cells, std::string_view longText) {
    describeCells(cells, kind, longText);
    return storeCells(cells, longText, kAppend);
}

}  // namespace scene
