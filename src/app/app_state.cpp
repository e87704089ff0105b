#include "app/app_state.h"

namespace app {

int16_t borderColor = 1;
std::string currentFileName;

}  // namespace app
