/*
 * Shows a scrolling list of lines, by default the descriptions of the scene's records, and returns
 * the one the user picks. The public functions gather the lines and build a RecordList, whose run
 * draws the frame once and then handles input until a line is chosen or the list is closed. Keys,
 * wheel, pointer moves and clicks change one shared view, and drawMovingParts redraws the lines
 * and the scroll bar from it. Inside the list, lines are counted from 0; chooseListedRecord turns
 * the choice into a record number, while chooseRecord and chooseLine return the index.
 */
#include "lister/record_list.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "lister/lister_state.h"
#include "lister/table_changes.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "scene/scene_table.h"
#include "toolkit/list_navigation.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace lister {

namespace {

using bgi::Rect;

constexpr char kTitle[] = "RIP File Viewer";
constexpr int kVisibleLines = 10;
constexpr int kFirstLineRow = 7;
constexpr int kLineCol = 14;
constexpr int kLineWidth = 50;
// One less than the visible lines, so a line of the old page stays in view after a page step.
constexpr int kPageStep = 9;

// The scroll bar, in pixels.
constexpr int kBarLeft = 509;
constexpr int kBarRight = 519;
constexpr bgi::Rect kUpBox{kBarLeft, 43, kBarRight, 53};
constexpr bgi::Rect kDownBox{kBarLeft, 192, kBarRight, 203};
constexpr int kTrackTop = 54;
constexpr int kTrackBottom = 192;
constexpr int kThumbTravel = 130;
// With the thumb's height added this is 191, so the thumb ends just inside the bottom of the
// track.
constexpr int kThumbLowest = 184;
constexpr int kThumbHeight = 7;

// The descriptions of every record, or of the records numbered in `only`;
// false when one could not be read.
bool readDescriptions(std::vector<std::string>& lines, std::span<const int32_t> only = {}) {
    // Declared outside the if because the span may refer to it during the whole loop below.
    std::vector<int32_t> every;
    if (only.empty()) {
        for (int32_t n = 1; n <= scene::recordCount(); ++n) every.push_back(n);
        only = every;
    }
    lines.reserve(only.size());
    std::string descrip;
    for (int32_t n : only) {
        if (!scene::readDescription(n, descrip)) return false;
        lines.push_back(descrip);
    }
    return true;
}

// Differs from -1, which means closed, and from the line indexes, which start at 0.
constexpr int32_t kInsertChosen = -2;

// One run of the list on the screen. It keeps a reference to the lines, so the caller's vector
// must outlive it and stay unchanged.
class RecordList {
public:
    RecordList(const std::vector<std::string>& lines, int32_t start, EmptyLine emptyLine,
               std::string_view title = kTitle, bool offerInsert = false)
        : title_(title),
          offerInsert_(offerInsert),
          lines_(lines),
          lineCount_(static_cast<int32_t>(lines.size()) + (emptyLine == EmptyLine::MeansEnd ? 1 : 0)) {
        const int32_t top = start >= 0 && start < lineCount_ ? start : 0;
        view_ = {.count = lineCount_, .rows = kVisibleLines, .top = top, .highlight = top};
    }

    // The chosen line index, -1 when closed, kInsertChosen for Insert.
    int32_t run() {
        drawFrame();
        // Must come before any input: it also records the line boxes that rowAt searches.
        drawMovingParts();
        // Where the pointer was last seen: a move from there highlights a line.
        pointerX_ = toolkit::mouse().x();
        pointerY_ = toolkit::mouse().y();
        // Stays -1 unless a choice is made, so the ways of closing the list need not set it.
        int32_t chosen = -1;
        while (!takeInput(chosen)) {
        }
        return chosen;
    }

    int32_t top() const { return view_.top; }

private:
    void drawFrame() {
        toolkit::Painter& p = toolkit::painter();
        p.panel(70, 25, 550, 245, {.bevel = true, .edge = true});
        p.panel(86, 35, 530, 211, {.groove = true});
        p.textAt(5, 39 - static_cast<int>(title_.size()) / 2, bgi::BLUE, std::string(title_));

        bgi::setcolor(bgi::WHITE);
        for (const bgi::Rect& box : {kUpBox, kDownBox}) toolkit::fillSolid(box.x0, box.y0, box.x1, box.y1, bgi::BLUE);
        {
            const bgi::SavedSettings saved(bgi::SavedSettings::kFill);
            bgi::setfillstyle(bgi::SOLID_FILL, bgi::WHITE);
            // Each arrow points the way its box scrolls.
            const int down[] = {511, 195, 517, 195, 514, 201};
            const int up[] = {511, 51, 517, 51, 514, 45};
            bgi::fillpoly(3, down);
            bgi::fillpoly(3, up);
        }
        close_ = toolkit::cellButton(29, 34, 42, 36, bgi::BLACK, "Close");
        if (offerInsert_) insert_ = toolkit::cellButton(29, 21, 30, 23, bgi::BLACK, "Insert");
    }

    // Scales the first visible line to the track. With 30 lines there are 21 full-page positions,
    // so top 20 gives 20 / 21 * 130 + 54, cut to 177. Below ten lines the divisor is 1, which
    // avoids zero or a negative number. A list opened at its last line would go past the track,
    // hence the limit.
    int thumbTop() const {
        const int32_t divisor = lineCount_ >= kVisibleLines ? lineCount_ - (kVisibleLines - 1) : 1;
        const int top = static_cast<int>(static_cast<double>(view_.top) / divisor * kThumbTravel + kTrackTop);
        return std::min(top, kThumbLowest);
    }

    void drawMovingParts() {
        {
            const bgi::SavedSettings saved(bgi::SavedSettings::kFill);
            bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::WHITE);
            // Filling the whole track first wipes the thumb from its old place.
            bgi::bar(kBarLeft, kTrackTop, kBarRight, kTrackBottom);
        }
        const int thumb = thumbTop();
        toolkit::fillSolid(kBarLeft, thumb, kBarRight, thumb + kThumbHeight, bgi::BLUE);

        toolkit::Painter& p = toolkit::painter();
        for (int r = 0; r < kVisibleLines; ++r) {
            const int32_t index = view_.top + r;
            // Rows past the last text are drawn empty, which also clears what stood there before.
            // The extra end line has no text either, but it can be highlighted because lineCount_
            // includes it.
            const std::string& text = index < static_cast<int32_t>(lines_.size()) ? lines_[index] : kNoText;
            int x0, y0, x1, y1;
            p.drawFieldBox(kFirstLineRow + 2 * r, kLineCol, bgi::BLUE, kLineWidth, text, x0, y0, x1, y1,
                           index == view_.highlight && index < lineCount_);
            lineBoxes_[r] = toolkit::pixelRect(x0, y0, x1, y1);
        }
    }

    // The row of the line under (x, y), -1 when none.
    int rowAt(int x, int y) const {
        for (int r = 0; r < kVisibleLines; ++r)
            if (toolkit::strictlyInside(lineBoxes_[r], x, y)) return r;
        return -1;
    }

    // Handles one key, click, wheel notch or move; true when the list ends
    // (chosen is set, -1 when closed).
    bool takeInput(int32_t& chosen) {
        toolkit::Mouse& mouse = toolkit::mouse();
        mouse.show();
        const toolkit::ListInput in = toolkit::waitListInput(pointerX_, pointerY_);
        mouse.hide();
        using Kind = toolkit::ListInput::Kind;
        switch (in.kind) {
            case Kind::RightClick:
                mouse.waitRelease();
                return true;
            case Kind::LeftClick: {
                const bool done = takeClick(in.x, in.y, chosen);
                // Each click acts once: a held button does not run the list away.
                mouse.waitRelease();
                return done;
            }
            case Kind::Key:
                switch (toolkit::applyListKey(view_, in.key)) {
                    // chosen is still -1 here, which run returns as closed.
                    case toolkit::ListKey::Close: return true;
                    case toolkit::ListKey::Choose: chosen = view_.highlight; return true;
                    case toolkit::ListKey::Moved: drawMovingParts(); break;
                    case toolkit::ListKey::Ignored: break;
                }
                return false;
            case Kind::Wheel:
                if (toolkit::scrollByWheel(view_, in.notches)) drawMovingParts();
                return false;
            case Kind::Moved:
                // Kept for the next wait, which is given this position as the last one seen.
                pointerX_ = in.x;
                pointerY_ = in.y;
                if (toolkit::highlightRow(view_, rowAt(in.x, in.y))) drawMovingParts();
                return false;
        }
        return false;
    }

    // Handles one click; true when the list ends (chosen is set, -1 when closed).
    bool takeClick(int x, int y, int32_t& chosen) {
        // The place of the click becomes the last known position.
        pointerX_ = x;
        pointerY_ = y;
        if (const int r = rowAt(x, y); r >= 0) {
            if (view_.top + r >= lineCount_) return false;  // a line without a record
            chosen = view_.top + r;
            return true;
        }
        const int32_t top = view_.top;
        const int thumb = thumbTop();
        if (toolkit::strictlyInside(kUpBox, x, y)) {
            if (top > 0) scrollTo(top - 1);
        } else if (toolkit::strictlyInside(kDownBox, x, y)) {
            if (top + kVisibleLines < lineCount_) scrollTo(top + 1);
        } else if (toolkit::strictlyInside(close_, x, y)) {
            return true;
        } else if (offerInsert_ && toolkit::strictlyInside(insert_, x, y)) {
            chosen = kInsertChosen;
            return true;
        } else if (toolkit::strictlyInside(toolkit::pixelRect(kBarLeft, thumb, kBarRight, thumb + kThumbHeight), x, y)) {
            // the thumb itself does nothing
        } else if (toolkit::strictlyInside(toolkit::pixelRect(kBarLeft, kTrackTop, kBarRight, thumb - 1), x, y)) {
            // Less than a page from the start it goes to the first line: top 5 gives 0.
            if (top > 0) scrollTo(std::max(top - kPageStep, 0));
        } else if (toolkit::strictlyInside(
                       toolkit::pixelRect(kBarLeft, thumb + kThumbHeight + 1, kBarRight, kTrackBottom - 1), x, y)) {
            const int32_t last = std::max(lineCount_ - kVisibleLines, 0);
            // Near the end the list jumps to its last full page. With 30 lines, top 10 moves to
            // 19, while top 14 goes to 20 because 14 + 18 is more than 30.
            scrollTo(top + 2 * kPageStep > lineCount_ ? last : top + kPageStep);
        }
        return false;
    }

    // Changes the view first and then redraws, since lines and thumb are both drawn from it.
    void scrollTo(int32_t top) {
        toolkit::scrollListTo(view_, top);
        drawMovingParts();
    }

    // A lasting empty string, so the reference in drawMovingParts can bind to it or to a line
    // without copying.
    inline static const std::string kNoText;
    const std::string_view title_;
    const bool offerInsert_;
    const std::vector<std::string>& lines_;
    // One more than lines_ holds when the empty line stands for the end.
    const int32_t lineCount_;  // lines that may be chosen
    toolkit::ListView view_;
    int pointerX_ = 0, pointerY_ = 0;
    std::array<bgi::Rect, kVisibleLines> lineBoxes_{};
    bgi::Rect close_{};
    // Set only when Insert is offered, so takeClick tests offerInsert_ first.
    bgi::Rect insert_{};
};

}  // namespace

// An empty only lists all records; otherwise the lines stand for the record numbers in it, in that
// order.
ListPick chooseListedRecord(int32_t start, std::span<const int32_t> only, bool offerInsert) {
    ListerState& state = listerState();
    // Reset first, so that each early return leaves the list marked as closed.
    state.listTop = -1;
    std::vector<std::string> lines;
    try {
        if (!readDescriptions(lines, only)) {
            reportTableError();
            return {};
        }
    } catch (const std::bad_alloc&) {
        return {};  // behaves as closed
    }
    RecordList list(lines, start, EmptyLine::Ignored, kTitle, offerInsert);
    const int32_t chosen = list.run();
    // Compares with -1 exactly, because Insert is negative too and must get past this test.
    if (chosen == -1) return {};
    state.listTop = list.top();
    if (chosen == kInsertChosen) return {ListPick::What::Insert};
    return {ListPick::What::Record, only.empty() ? chosen + 1 : only[static_cast<size_t>(chosen)]};
}

// Shows any lines under a title of the caller's. It returns the line index, or -1 when closed, and
// leaves listTop alone.
int32_t chooseLine(const std::vector<std::string>& lines, const std::string& title) {
    RecordList list(lines, 0, EmptyLine::Ignored, title);
    return list.run();
}

// Returns a line index, not a record number, so callers add 1. With MeansEnd the result can equal
// the number of records, which stands for the place after the last.
int32_t chooseRecord(int32_t start, EmptyLine emptyLine) {
    ListerState& state = listerState();
    state.listTop = -1;
    std::vector<std::string> lines;
    try {
        if (!readDescriptions(lines)) {
            reportTableError();
            // The same value as for a closed list; a caller that must know the difference has to
            // look at the lister's closing flag.
            return -1;
        }
    } catch (const std::bad_alloc&) {
        return -1;  // behaves as closed
    }
    RecordList list(lines, start, emptyLine);
    const int32_t chosen = list.run();
    if (chosen < 0) return -1;
    state.listTop = list.top();
    return chosen;
}

}  // namespace lister
