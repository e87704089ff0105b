#include "menu/menu_items.h"

#include <array>

#include "platform/host/key_codes.h"

namespace menu {

namespace {

// clang-format off
constexpr MenuItem kFile[] = {
    {"New File     Alt-N", true, keys::kAltN},
    {"Load File    F2", true, keys::kF2},
    {"Save File    F3", true, keys::kF3},
    {"Load Icon    Ctl-L", true, keys::kCtrlL},
    {"Shell to DOS Alt-D", true, keys::kAltD},
    {"Print Screen Ctl-O", true, keys::kCtrlO},
    {"Save & Exit  Ctl-X", true, keys::kCtrlX},
    {"Exit         Alt-X", true, keys::kAltX},
};

constexpr MenuItem kMisc[] = {
    {"Drawing Color    F8", true, keys::kF8},
    {"Color Palette    Alt-P", true, keys::kAltP},
    {"Define Variable  Alt-9", true, keys::kAlt9},
    {"Query Variable   Alt-0", true, keys::kAlt0},
};

constexpr MenuItem kAdd[] = {
    {"Line               L", true, keys::kLetterL},
    {"Pixel              X", true, keys::kLetterX},
    {"Text @             T", true, keys::kLetterT},
    {"Text               Ctl-T", true, keys::kCtrlT},
    {"Rectangle          R", true, keys::kLetterR},
    {"Circular Arc       A", true, keys::kLetterA},
    {"Polygon            P", true, keys::kLetterP},
    {"Filled Bar         B", true, keys::kLetterB},
    {"Circle             C", true, keys::kLetterC},
    {"Elipse             O", true, keys::kLetterO},
    {"Flood Fill         F", true, keys::kLetterF},
    {"Copy to Clipboard  G", true, keys::kLetterG},
    {"Paste to Clipboard I", true, keys::kLetterI},
    {"Zoom               Z", true, keys::kLetterZ},
    {"Magnify            M", true, keys::kLetterM},
    {"Mouse Field        U", true, keys::kLetterU},
    {"Button             Alt-Q", true, keys::kAltQ},
    {"Import Text        Alt-I", true, keys::kAltI},
    {"Bezier Curve       Alt-R", true, keys::kAltR},
    {"Eliptical Arc      Alt-V", true, keys::kAltV},
    {"Pie Slice          Alt-Y", true, keys::kAltY},
    {"Eliptical Pie      S-F3", true, keys::kShiftF3},  // not the shell's Alt-D
    {"Move Region        Ctl-M", true, keys::kCtrlM},
    {"Edit Region        Ctl-E", true, keys::kCtrlE},
    {"No More Rip        Ctl-N", true, keys::kCtrlN},
};

constexpr MenuItem kOptions[] = {
    {"Undo                    F9", true, keys::kF9},
    {"Redraw Scene            F10", true, keys::kF10},
    {"Script Lister           Alt-O", true, keys::kAltO},
    {"Line Pattern Editor     Ctl-F5", true, keys::kCtrlF5},
    {"Draw Mode               Alt-W", true, keys::kAltW},
    {"Redraw Single Step      S-F10", true, keys::kShiftF10},
    {"Destroy Clipboard       Ctl-W", true, keys::kCtrlW},
    {"Save Clipboard          Ctl-D", true, keys::kCtrlD},
    {"Bezier Curve Smoothness Alt-S", true, keys::kAltS},
};

constexpr MenuItem kFill[] = {
    {"Toggle Fill         E", true, keys::kLetterE},
    {"Fill Color          F7", true, keys::kF7},
    {"Fill Border         F6", true, keys::kF6},
    {"Fill Pattern        F5", true, keys::kF5},
    {"Fill Pattern Editor F4", true, keys::kF4},
    {"Load Pattern        Ctl-F2", true, keys::kCtrlF2},
    {"Save Pattern        Ctl-F3", true, keys::kCtrlF3},
};

constexpr MenuItem kFonts[] = {
    {"Font Selection Alt-F", true, keys::kAltF},
};

constexpr MenuItem kMouse[] = {
    {"Show Fields     Alt-M", true, keys::kAltM},
    {"Edit Fields     Alt-E", true, keys::kAltE},
    {"Kill Fields     Alt-K", true, keys::kAltK},
    {"Button Designer Alt-T", true, keys::kAltT},
};

constexpr MenuItem kWindows[] = {
    {"Text Window        W", true, keys::kLetterW},
    {"Resize Text    Ctl-R", true, keys::kCtrlR},
    {"Clear Text     Ctl-B", true, keys::kCtrlB},
    {"Disable Text   Ctl-U", true, keys::kCtrlU},
    {"Reset all      Ctl-A", true, keys::kCtrlA},
    {"Zoom Last Icon Alt-Z", true, keys::kAltZ},
};

constexpr std::array<MenuTitle, kTitleCount> kTitles = {{
    {"File", 3, 18, kFile},
    {"Misc", 10, 22, kMisc},
    {"Add", 17, 24, kAdd},
    {"Options", 25, 30, kOptions},
    {"Fill", 35, 26, kFill},
    {"Fonts", 42, 20, kFonts},
    {"Mouse", 50, 21, kMouse},
    {"Windows", 58, 20, kWindows},
}};
// clang-format on

}  // namespace

const MenuTitle& menuTitle(int number) { return kTitles[static_cast<size_t>(number - 1)]; }

}  // namespace menu
