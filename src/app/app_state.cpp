#include "app/app_state.h"

namespace app {

float screenWidth = 640.0f;
float screenHeight = 350.0f;
int16_t borderColor = 1;
std::string currentFileName;

}  // namespace app
