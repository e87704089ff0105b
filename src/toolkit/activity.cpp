/*
 * Keeps a process-wide stack of names: construction pushes one and destruction pops the top,
 * whichever object dies, so lifetimes must nest.
 */
#include "toolkit/activity.h"

#include <vector>

namespace toolkit {

namespace {
std::vector<std::string>& activities() {
    static std::vector<std::string> stack;
    return stack;
}
}  // namespace

Activity::Activity(std::string name) { activities().push_back(std::move(name)); }

Activity::~Activity() { activities().pop_back(); }

const std::string& currentActivity() {
    // Static because the caller gets a reference.
    static const std::string none;
    return activities().empty() ? none : activities().back();
}

}  // namespace toolkit
