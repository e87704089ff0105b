// A scene table left in the editor's folder by a run that did not end (a crash,
// a kill, a replay whose events ran out): offered back, never thrown away.
#pragma once

namespace app {

enum class Recovery {
    NothingFound,  // no table was left: start as usual
    Recovered,     // the left table is the open scene now
    SetAside,      // it was moved to QUORVA.DBF.OLD / QUORVA.DBT.OLD: start as usual
};

// Called at start-up with the folder lock held, so a table found in the folder
// belongs to no running editor. Asks "A scene from an earlier run was found.
// Recover it?"; Yes opens that table and draws it, No moves the pair aside
// (replacing an older generation).
Recovery offerRecovery();

}  // namespace app
