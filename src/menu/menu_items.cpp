#include "menu/menu_items.h"

#include <array>

namespace menu {

namespace {

// clang-format off
constexpr MenuItem kFile[] = {
    {"New File     Alt-N", true, 0x3100},
    {"Load File    F2", true, 0x3C00},
    {"Save File    F3", true, 0x3D00},
    {"Load Icon    Ctl-L", true, 0x260C},
    {"Shell to DOS Alt-D", true, 0x2000},
    {"Print Screen Ctl-O", true, 0x180F},
    {"Save & Exit  Ctl-X", true, 0x2D18},
    {"Exit         Alt-X", true, 0x2D00},
};

constexpr MenuItem kMisc[] = {
    {"Drawing Color    F8", true, 0x4200},
    {"Color Palette", false, 0x1900},
    {"Define Variable", false, 0x8000},
    {"Query Variable", false, 0x8100},
};

constexpr MenuItem kAdd[] = {
    {"Line               L", true, 0x266C},
    {"Pixel              X", true, 0x2D78},
    {"Text @             T", true, 0x1474},
    {"Text               Ctl-T", true, 0x1414},
    {"Rectangle          R", true, 0x1372},
    {"Circular Arc       A", true, 0x1E61},
    {"Polygon            P", true, 0x1970},
    {"Filled Bar         B", true, 0x3062},
    {"Circle             C", true, 0x2E63},
    {"Elipse             O", true, 0x186F},
    {"Flood Fill         F", true, 0x2166},
    {"Copy to Clipboard  G", true, 0x2267},
    {"Paste to Clipboard I", true, 0x1769},
    {"Zoom               Z", true, 0x2C7A},
    {"Magnify            M", true, 0x326D},
    {"Mouse Field        U", true, 0x1675},
    {"Button             Alt-Q", true, 0x1000},
    {"Import Text", false, 0x1700},
    {"Bezier Curve       Alt-R", true, 0x1300},
    {"Eliptical Arc      Alt-V", true, 0x2F00},
    {"Pie Slice          Alt-Y", true, 0x1500},
    {"Eliptical Pie      S-F3", true, 0x5600},  // Shift-F3 (not the shell's Alt-D)
    {"Move Region        Ctl-M", true, 0x320D},
    {"Edit Region        Ctl-E", true, 0x1205},
    {"No More Rip        Ctl-N", true, 0x310E},
};

constexpr MenuItem kOptions[] = {
    {"Undo                    F9", true, 0x4300},
    {"Redraw Scene            F10", true, 0x4400},
    {"Script Lister           Alt-O", true, 0x1800},
    {"Line Pattern Editor", false, 0x6200},
    {"Draw Mode               Alt-W", true, 0x1100},
    {"Redraw Single Step      S-F10", true, 0x5D00},
    {"Destroy Clipboard       Ctl-W", true, 0x1117},
    {"Save Clipboard          Ctl-D", true, 0x2004},
    {"Bezier Curve Smoothness Alt-S", true, 0x1F00},
};

constexpr MenuItem kFill[] = {
    {"Toggle Fill", false, 0x1265},
    {"Fill Color          F7", true, 0x4100},
    {"Fill Border         F6", true, 0x4000},
    {"Fill Pattern        F5", true, 0x3F00},
    {"Fill Pattern Editor", false, 0x3E00},
    {"Load Pattern", false, 0x5F00},
    {"Save Pattern", false, 0x6000},
};

constexpr MenuItem kFonts[] = {
    {"Font Selection Alt-F", true, 0x2100},
};

constexpr MenuItem kMouse[] = {
    {"Show Fields     Alt-M", true, 0x3200},
    {"Edit Fields     Alt-E", true, 0x1200},
    {"Kill Fields     Alt-K", true, 0x2500},
    {"Button Designer Alt-T", true, 0x1400},
};

// The inactive Windows items return -2 .. -6 as 16-bit codes.
constexpr MenuItem kWindows[] = {
    {"Text Window     W", true, 0x1177},
    {"Resize Text", false, 0xFFFE},
    {"Clear Text", false, 0xFFFD},
    {"Disable Text", false, 0xFFFC},
    {"Reset all", false, 0xFFFB},
    {"Zoom Last Icon", false, 0xFFFA},
};

constexpr std::array<MenuTitle, kTitleCount> kTitles = {{
    {"File", 3, 18, kFile},
    {"Misc", 10, 22, kMisc},
    {"Add", 17, 24, kAdd},
    {"Options", 25, 29, kOptions},
    {"Fill", 35, 25, kFill},
    {"Fonts", 42, 20, kFonts},
    {"Mouse", 50, 21, kMouse},
    {"Windows", 58, 17, kWindows},
}};
// clang-format on

}  // namespace

const MenuTitle& menuTitle(int number) { return kTitles[static_cast<size_t>(number - 1)]; }

}  // namespace menu
