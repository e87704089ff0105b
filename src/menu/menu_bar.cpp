#include "menu/menu_bar.h"

#include <memory>

#include "menu/menu_items.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/rect.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "toolkit/image_block.h"
#include "toolkit/image_buffer.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace menu {

namespace {

// Kept between openings.
int currentTitle = 1;
int rememberedPullDown = 0;  // 0: none

constexpr int kShownPage = 0;
constexpr int kHiddenPage = 1;  // the menu composes its images here
constexpr int kFace = bgi::LIGHTGRAY;
// Text drawn in these colours on the hidden page turns black and white when
// XORed onto the grey face.
constexpr int kActiveText = bgi::LIGHTGRAY;
constexpr int kInactiveText = bgi::DARKGRAY;
constexpr int kTitleRow = 2;
constexpr int kItemColumn = 4;
constexpr int kPullDownTop = 10;

enum class Input { None, Up, Down, Left, Right, Enter, Escape, Click, Other };

// The pull-down's rectangle where it is composed on the hidden page.
bgi::Rect composedBox(const MenuTitle& title) {
    const int n = static_cast<int>(title.items.size());
    return {16, 2, 16 + 8 * title.width + 16, 2 + 8 * n + 11};
}

bool isWindows(int number) { return number == kTitleCount; }

// The title left or right of a title, wrapping from 1 to 8 and from 8 to 1.
int neighbourTitle(int number, Input direction) {
    return (number + (direction == Input::Left ? kTitleCount - 2 : 0)) % kTitleCount + 1;
}

// Where the pull-down of a title stands on screen, and where its item highlight starts.
int pullDownX(int number) { return menuTitle(number).hitX() - (isWindows(number) ? 20 : 1); }
int itemHighlightX(int number) { return menuTitle(number).hitX() + (isWindows(number) ? -17 : 2); }

// One opening of the menu: the images it composed, the pull-down on screen and
// the highlights. Everything it drew is taken away when it ends.
class MenuSession {
public:
    MenuSession() : painter_(toolkit::painter()), mouse_(toolkit::mouse()) {}
    ~MenuSession() {
        closePullDown();
        if (savedStrip_) painter_.putImageCopy(0, 0, savedStrip_);
    }
    MenuSession(const MenuSession&) = delete;
    MenuSession& operator=(const MenuSession&) = delete;

    bool compose();
    uint16_t run();
    int openTitle() const { return openTitle_; }

private:
    Input waitInput();
    Input poll();
    void drain();

    void setTitleLit(bool lit);
    void toggleItemHighlight();
    void moveItem(int step);
    bool openPullDown(int number);
    std::unique_ptr<toolkit::ImageBlock> composePullDown(const MenuTitle& title);
    void closePullDown();
    int titleAt(int x, int y) const;
    int itemAt(int x, int y) const;

    toolkit::Painter& painter_;
    toolkit::Mouse& mouse_;
    toolkit::ImageBuffer barImage_, titleBlock_, itemBlock_, savedStrip_;
    std::unique_ptr<toolkit::ImageBlock> pullDown_;
    int openTitle_ = 0;
    int item_ = 1;
    bool titleLit_ = false;
    int clickX_ = 0, clickY_ = 0;
};

// The bar with black titles on grey and the two highlight blocks, made on the
// hidden page; then the strip under the bar is saved and the bar shown.
bool MenuSession::compose() {
    bgi::setactivepage(kHiddenPage);
    bgi::cleardevice();
    for (int t = 1; t <= kTitleCount; ++t) {
        const MenuTitle& title = menuTitle(t);
        painter_.textAt(kTitleRow, title.column, kActiveText, std::string(title.text));
    }
    toolkit::ImageBuffer titles = painter_.newImage(0, 6, 639, 17);
    barImage_ = painter_.newImage(0, 6, 639, 17);
    titleBlock_ = painter_.newImage(0, 0, 7, 9);
    itemBlock_ = painter_.newImage(0, 0, 7, 7);
    savedStrip_ = painter_.newImage(0, 0, 639, 25);
    const bool allocated = titles && barImage_ && titleBlock_ && itemBlock_ && savedStrip_;
    if (allocated) {
        painter_.getImage(0, 6, 639, 17, titles);
        toolkit::fillSolid(0, 6, 639, 17, kFace);
        painter_.putImageXor(0, 6, titles);
        painter_.getImage(0, 6, 639, 17, barImage_);
        toolkit::fillSolid(0, 0, 7, 9, kFace);
        painter_.getImage(0, 0, 7, 9, titleBlock_);
        toolkit::fillSolid(0, 0, 7, 7, kFace);
        painter_.getImage(0, 0, 7, 7, itemBlock_);
    }
    bgi::cleardevice();
    bgi::setactivepage(kShownPage);
    if (!allocated) {
        savedStrip_.release();
        return false;
    }
    painter_.getImage(0, 0, 639, 25, savedStrip_);
    painter_.putImageCopy(0, 0, barImage_);
    return true;
}

uint16_t MenuSession::run() {
    if (rememberedPullDown != 0) {
        currentTitle = rememberedPullDown;
        if (!openPullDown(currentTitle)) return 0;
    } else {
        setTitleLit(true);
    }
    for (;;) {
        const Input input = waitInput();
        if (input == Input::Click) {
            const int title = titleAt(clickX_, clickY_);
            const int item = openTitle_ ? itemAt(clickX_, clickY_) : 0;
            if (title != 0) {
                setTitleLit(false);
                closePullDown();
                currentTitle = title;
                if (!openPullDown(currentTitle)) return 0;
            } else if (item != 0) {
                toggleItemHighlight();
                item_ = item;
                toggleItemHighlight();
                drain();
                return menuTitle(openTitle_).items[static_cast<size_t>(item_ - 1)].code;
            }
        } else if (openTitle_ == 0) {
            // The bar: titles only.
            if (input == Input::Left || input == Input::Right) {
                setTitleLit(false);
                currentTitle = neighbourTitle(currentTitle, input);
                setTitleLit(true);
            } else if (input == Input::Enter) {
                if (!openPullDown(currentTitle)) return 0;
            } else if (input == Input::Escape) {
                drain();
                return 0;
            }
        } else {
            // A pull-down is open.
            if (input == Input::Up || input == Input::Down) {
                moveItem(input == Input::Up ? -1 : 1);
            } else if (input == Input::Left || input == Input::Right) {
                closePullDown();
                currentTitle = neighbourTitle(currentTitle, input);
                if (!openPullDown(currentTitle)) return 0;
            } else if (input == Input::Enter) {
                drain();
                return menuTitle(openTitle_).items[static_cast<size_t>(item_ - 1)].code;
            } else if (input == Input::Escape) {
                closePullDown();
                drain();
                setTitleLit(true);
                continue;
            }
        }
        drain();
    }
}

// The pointer is shown while the menu waits, hidden while it draws.
Input MenuSession::waitInput() {
    mouse_.show();
    Input input;
    while ((input = poll()) == Input::None) {
    }
    mouse_.hide();
    return input;
}

Input MenuSession::poll() {
    mouse_.readStatus();
    if (mouse_.buttons() == toolkit::kLeftButton) {
        clickX_ = mouse_.x();
        clickY_ = mouse_.y();
        return Input::Click;
    }
    if (mouse_.buttons() == toolkit::kRightButton) return Input::Escape;
    if (!bios::kbhit()) return Input::None;
    const int key = bios::bioskey(0);
    switch (key & 0xFF) {
        case 0x0D: return Input::Enter;
        case 0x1B: return Input::Escape;
        case 0x00: break;
        default: return Input::Other;
    }
    switch (key >> 8) {
        case 0x48: return Input::Up;
        case 0x50: return Input::Down;
        case 0x4B: return Input::Left;
        case 0x4D: return Input::Right;
        default: return Input::Other;
    }
}

// Until every button is up and no key waits, so that one press never acts twice
// and keys typed ahead are thrown away.
void MenuSession::drain() {
    for (;;) {
        mouse_.readStatus();
        if (mouse_.buttons() != toolkit::kNoButton) {
            mouse_.waitRelease();
        } else if (bios::kbhit()) {
            bios::bioskey(0);
        } else {
            return;
        }
    }
}

// Highlights are XOR blocks: drawing one twice takes it away.
void MenuSession::setTitleLit(bool lit) {
    if (lit == titleLit_) return;
    const MenuTitle& title = menuTitle(currentTitle);
    for (int i = 0; i <= title.length(); ++i) painter_.putImageXor(title.hitX() - 4 + 8 * i, 1, titleBlock_);
    titleLit_ = lit;
}

void MenuSession::toggleItemHighlight() {
    const int x = itemHighlightX(openTitle_);
    for (int i = 0; i <= menuTitle(openTitle_).width; ++i)
        painter_.putImageXor(x + 8 * i, 8 * item_ + 8, itemBlock_);
}

void MenuSession::moveItem(int step) {
    const int count = static_cast<int>(menuTitle(openTitle_).items.size());
    toggleItemHighlight();
    item_ = (item_ - 1 + step + count) % count + 1;
    toggleItemHighlight();
}

bool MenuSession::openPullDown(int number) {
    item_ = 1;
    setTitleLit(false);
    pullDown_ = composePullDown(menuTitle(number));
    if (!pullDown_ || pullDown_->show(pullDownX(number), kPullDownTop, toolkit::ImageBlock::kLowestMode) !=
                          toolkit::ImageBlock::kDone) {
        pullDown_.reset();
        host::beep();
        return false;
    }
    openTitle_ = number;
    toggleItemHighlight();
    return true;
}

// The labels are drawn on the hidden page and XORed onto the grey box with its
// two black frames, so active labels come out black and inactive ones white.
std::unique_ptr<toolkit::ImageBlock> MenuSession::composePullDown(const MenuTitle& title) {
    const bgi::Rect box = composedBox(title);
    const int width = bgi::getmaxx() + 1, height = bgi::getmaxy() + 1;
    bgi::setactivepage(kHiddenPage);
    for (size_t k = 1; k <= title.items.size(); ++k) {
        const MenuItem& item = title.items[k - 1];
        painter_.textAt(static_cast<int>(k) + 1, kItemColumn, item.active ? kActiveText : kInactiveText,
                        std::string(item.label));
    }
    auto finished =
        std::make_unique<toolkit::ImageBlock>(box.x0, box.y0, box.x1, box.y1, width, height, &painter_);
    {
        toolkit::ImageBlock labels(box.x0, box.y0, box.x1, box.y1, width, height, &painter_);
        if (labels.capture() == toolkit::ImageBlock::kDone) {
            toolkit::fillSolid(box.x0, box.y0, box.x1, box.y1, kFace);
            bgi::setcolor(bgi::BLACK);
            bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
            bgi::rectangle(box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2);
            bgi::rectangle(box.x0, box.y0, box.x1, box.y1);
            labels.show(box.x0, box.y0, toolkit::ImageBlock::kXorMode);
            if (finished->capture() != toolkit::ImageBlock::kDone) finished.reset();
        } else {
            finished.reset();
        }
    }
    bgi::cleardevice();
    bgi::setactivepage(kShownPage);
    return finished;
}

void MenuSession::closePullDown() {
    if (!pullDown_) return;
    pullDown_->hide();
    pullDown_.reset();
    openTitle_ = 0;
}

int MenuSession::titleAt(int x, int y) const {
    if (y <= 1 || y >= 12) return 0;
    for (int t = 1; t <= kTitleCount; ++t) {
        const MenuTitle& title = menuTitle(t);
        if (x >= title.hitX() && x <= title.hitX() + 8 * title.length()) return t;
    }
    return 0;
}

int MenuSession::itemAt(int x, int y) const {
    const MenuTitle& title = menuTitle(openTitle_);
    const int left = itemHighlightX(openTitle_);
    if (x < left || x > left + 8 * title.width) return 0;
    for (int k = 1; k <= static_cast<int>(title.items.size()); ++k)
        if (y >= 8 * k + 8 && y <= 8 * k + 16) return k;
    return 0;
}

}  // namespace

uint16_t runMenu() {
    MenuSession session;
    if (!session.compose()) {
        host::beep();
        return 0;
    }
    const uint16_t chosen = session.run();
    // The open pull-down is shown straight away at the next opening; the session
    // closes it and puts back the strip under the bar when it ends.
    rememberedPullDown = session.openTitle();
    if (rememberedPullDown == 0) currentTitle = 1;
    return chosen;
}

void resetMenuState() {
    currentTitle = 1;
    rememberedPullDown = 0;
}

}  // namespace menu
