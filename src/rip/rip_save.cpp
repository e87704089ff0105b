#include "rip/rip_save.h"

#include <unistd.h>

#include <cstdio>

#include "platform/dos/dos_files.h"
#include "platform/dos/safe_write.h"
#include "platform/dos/settings.h"
#include "platform/dbase/table_error_log.h"
#include "rip/rip_writer.h"
#include "scene/scene_table.h"
#include "platform/dos/strings.h"

namespace rip {

FileWrite writeRipFile(const std::string& hostPath, const std::string& backupPath, std::string* reason) {
    safe_write::ReplacementFile file;
    safe_write::WriteFailure failure;
    auto failed = [&]() {
        if (reason) *reason = failure.reason;
        return failure.stage == safe_write::WriteFailure::Stage::Open ? FileWrite::CannotOpen : FileWrite::CannotWrite;
    };
    if (!file.open(hostPath, &failure)) return failed();
    // A scene table that cannot be read must not become an empty file in
    // place of the old one.
    if (!writeRipPieces([&file](std::string_view piece) { file.write(piece); })) {
        if (reason) *reason = "scene table unreadable: " + dbase::lastErrorReason();
        return FileWrite::CannotWrite;
    }
    if (!file.complete(&failure)) return failed();
    // The backup is taken only once the new file is complete; a rename replaces
    // whatever is at the backup name without following it.
    bool backedUp = !backupPath.empty() && !file.inPlace() && ::access(hostPath.c_str(), F_OK) == 0 &&
                    std::rename(hostPath.c_str(), backupPath.c_str()) == 0;
    if (!file.commit(&failure)) {
        if (backedUp) std::rename(backupPath.c_str(), hostPath.c_str());
        return failed();
    }
    return FileWrite::Done;
}

std::string withRipExtension(const std::string& name) {
    return dos::countText(".", name) == 0 ? name + ".RIP" : name;
}

std::string backupNameOf(const std::string& name) {
    // Only a "." of the file name itself counts: one in a folder name would put
    // the backup into another folder under that folder's name.
    size_t nameStart = name.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return name + ".BAK";
    return name.substr(0, dot) + ".BAK";
}

int saveRipFile(const std::string& name, SaveDialogs& dialogs) {
    if (scene::recordCount() == 0) return 1;
    std::string folder = settings::ripFolder();
    bool backup = settings::backupOn();
    std::string proposed = name.empty() ? folder : name;
    for (;;) {
        std::string typed = dialogs.askName(proposed);
        if (typed.empty()) return 0;
        typed = withRipExtension(typed);
        std::string target = dos::resolvePath(dos::hostPathOf(typed));
        // The backup is made only once the new file is complete, so a failed
        // save leaves the old file where it was.
        std::string backupPath = backup ? dos::resolvePath(backupNameOf(target)) : std::string();
        switch (writeRipFile(target, backupPath)) {
            case FileWrite::Done:
                return 1;
            case FileWrite::CannotWrite:
                dialogs.cancelAfter(kCannotWrite);
                return 0;
            case FileWrite::CannotOpen:
                if (dialogs.cancelAfter(kCannotOpen)) return 0;
                proposed.clear();
                break;
        }
    }
}

}  // namespace rip
