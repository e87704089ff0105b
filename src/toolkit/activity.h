// What the user is in now (a tool, a dialog, the menu, the step redraw), for
// the status strip. Whoever starts one holds an Activity for as long as it runs;
// the innermost one is shown.
#pragma once

#include <string>

namespace toolkit {

class Activity {
public:
    explicit Activity(std::string name);
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
};

// The innermost activity's name; empty while none runs.
const std::string& currentActivity();

}  // namespace toolkit
