// The script lister (Alt-O): the scene as a list of its commands, each opened
// in its own edit dialog, until the list is closed.
#pragma once

namespace lister {

void runScriptLister();

}  // namespace lister
