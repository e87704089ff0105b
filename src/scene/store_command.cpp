// storeCommand: the one way a command enters the scene table.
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
}

int storeCommand(CommandKind kind, int mode) {
    const int table = tableHandle();
    if (mode != kAppend && mode != kReplace) {
        dbase::logError("store command", tableFilePath(), "unknown mode " + std::to_string(mode));
        return -1;
    }
    CommandRecord& r = current();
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

    // fcode and parm1..parm16 as they are; parm1..parm15 trimmed only after.
    dbase::putFields(table, kFcode, characterFields(r).data(), kDescrip);
    for (int p = 1; p <= 15; ++p) toolkit::trimRight(r.parm[p]);
    describeCommandInto(r.descrip, kind, r);
    dbase::putField(table, kDescrip, r.descrip);

    if (!r.longText.empty()) {
        // Copied only when too long: most texts are stored as they are.
        const std::string cut = r.longText.size() > kLongTextMax ? r.longText.substr(0, kLongTextMax) : std::string();
        const std::string& text = r.longText.size() > kLongTextMax ? cut : r.longText;
        if (dbase::memoPut(memoHandle(), &memo, text, mode == kReplace ? dbase::kMemoRewrite : dbase::kMemoNew)) {
            currentMemoNumber() = memo;
            dbase::putMemoNumber(table, kLparm, memo);
        }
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

}  // namespace scene
