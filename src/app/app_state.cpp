#include "app/app_state.h"

namespace app {

std::string currentFileName;

}  // namespace app
