#include "app/crash_recovery.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/loading.h"
#include "platform/dbase/table_error_log.h"
#include "render/drawing_state.h"
#include "render/redraw.h"
#include "scene/scene_table.h"
#include "toolkit/message_box.h"
#include "toolkit/question_box.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

constexpr toolkit::Question kRecoverQuestion{
    18, 13, 24, 66, 19, 15, "A scene from an earlier run was found. Recover it?", 22, toolkit::kYesNoButtons};

constexpr const char* kOldSuffix = ".OLD";

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Only a plain file can be a table left behind; anything else under the name is
// no scene to offer (and the table library refuses to open it).
bool tableLeft() {
    struct stat st {};
    return ::lstat(scene::tableFilePath().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Moves the table files aside. A missing memo file is no failure; anything
// else leaves the reason in `failure`.
bool setAside(std::string* failure) {
    for (const std::string& path : {scene::tableFilePath(), scene::memoFilePath()}) {
        if (!present(path)) continue;
        if (std::rename(path.c_str(), (path + kOldSuffix).c_str()) != 0) {
            *failure = path + " could not be moved aside: " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// Opens the left table as the scene; false with the table library's reason.
bool reopen(std::string* reason) {
    dbase::forgetErrors();
    if (scene::openTable()) return true;
    *reason = dbase::firstErrorReason();
    return false;
}

bool askToRecover() {
    toolkit::screen().saveScreen();
    drawScreenFrame();
    const bool yes = toolkit::askQuestion(kRecoverQuestion) == toolkit::kAnswerYes;
    toolkit::screen().restoreScreen();
    return yes;
}

Recovery showRecovered() {
    render::resetRipDefaults();
    render::redrawScene(0);
    return Recovery::Recovered;
}

}  // namespace

Recovery offerRecovery() {
    if (!tableLeft()) return Recovery::NothingFound;
    std::string damage;
    if (askToRecover() && reopen(&damage)) return showRecovered();
    std::string failure;
    if (setAside(&failure)) {
        if (!damage.empty())
            toolkit::messageBox("The scene from an earlier run is damaged: " + damage + ". It was kept as QUORVA.DBF.OLD.");
        return Recovery::SetAside;
    }
    // What cannot be moved aside must not be overwritten: it stays the scene.
    toolkit::messageBox(failure);
    return reopen(&failure) ? showRecovered() : Recovery::SetAside;
}

}  // namespace app
