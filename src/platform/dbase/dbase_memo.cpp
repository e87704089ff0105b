#include "platform/dbase/dbase_memo.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbase/dbase_library.h"
#include "platform/dbase/pieces.h"
#include "platform/dbase/table_error_log.h"

namespace dbase {

namespace {

using detail::readAt;
using detail::systemReason;
using detail::writeAt;

constexpr char kEndMark = 0x1A;
constexpr char kEscaped = 0x00;  // follows a 0x1A that belongs to the text
constexpr unsigned char kMemoVersion = 0x03;

class Memo : public detail::OpenFile {
public:
    Memo(int fd, std::string path) : OpenFile(Kind::Memo, fd, std::move(path)) {}
    ~Memo() override { flush(); }
    uint32_t nextFree = 1;     // buffered memos included
    uint32_t writtenNext = 1;  // what block 0 of the file says
    std::string pending;       // buffered new memos, from block writtenNext on

    // Reads go through a window of the file read ahead in one call: a scene
    // reads its memos one after the other. Every write drops it.
    // Its room is made once and never cleared: every byte shown was read.
    std::unique_ptr<char[]> windowRoom;
    size_t windowSize = 0;
    off_t windowStart = 0;
    bool windowReachesEnd = false;  // the window's read stopped at the end of the file
    void forgetWindow() {
        windowSize = 0;
        windowReachesEnd = false;
    }
    bool reloadNeeded = false;  // after a failed write: the file may differ from memory
    std::string assembled;      // a memo seen by memoView that did not lie whole in the window

    // A memo file in memory keeps its texts one after the other as they are,
    // each with the block it would start at in the file, in the order of
    // those: a text takes the blocks up to the next one's (or nextFree).
    struct Placed {
        uint32_t block;
        uint32_t length;
        detail::ByteArena::Place at;  // in texts
    };
    detail::ByteArena texts;
    detail::PieceArray<Placed> placed;
    size_t lastPlaced = SIZE_MAX;  // the index placedAt found last
    std::string_view textOf(const Placed& p) const { return std::string_view(texts.at(p.at), p.length); }
    uint32_t blocksOfText(size_t i) const {
        return (i + 1 < placed.size() ? placed[i + 1].block : nextFree) - placed[i].block;
    }
    // Keeps a text; where it stands.
    detail::ByteArena::Place keep(std::string_view text) {
        char* room = texts.room(text.size());
        if (!text.empty()) std::memcpy(room, text.data(), text.size());
        return texts.take(text.size());
    }

    static off_t blockOffset(uint32_t block) { return static_cast<off_t>(block) * kMemoBlockSize; }
    bool writeNextFree(uint32_t next) {
        unsigned char p[4] = {static_cast<unsigned char>(next), static_cast<unsigned char>(next >> 8),
                              static_cast<unsigned char>(next >> 16), static_cast<unsigned char>(next >> 24)};
        return writeAt(fd(), p, sizeof p, 0);
    }

    // Writes whole blocks at the end of the file, then the next free block:
    // a crash in between leaves a valid memo file without them.
    bool appendToFile(const std::string& blocks, uint32_t newNext) {
        forgetWindow();
        off_t at = blockOffset(writtenNext);
        bool ok = writeAt(fd(), blocks.data(), blocks.size(), at) && writeNextFree(newNext);
        noteOwnWrite();
        if (ok) {
            writtenNext = nextFree = newNext;
            return true;
        }
        logError("memo put", path(), "writing: " + systemReason());
        if (ftruncate(fd(), at) == 0) writeNextFree(writtenNext);
        nextFree = writtenNext;
        reloadNeeded = true;
        return false;
    }

    bool flush() override {
        if (pending.empty()) return true;
        const bool written = appendToFile(pending, nextFree);
        pending.clear();  // its room is kept for the next memos
        return written;
    }
};

constexpr size_t kBufferedBytes = 256 * 1024;

Memo* findMemo(int handle, const char* operation) {
    detail::OpenFile* file = detail::findOpenFile(handle, operation);
    if (!file) return nullptr;
    if (file->kind() == detail::OpenFile::Kind::Memo) return static_cast<Memo*>(file);
    logError(operation, file->path(), "handle " + std::to_string(handle) + " is not a memo file");
    return nullptr;
}

uint32_t blocksOf(size_t storedSize) { return static_cast<uint32_t>((storedSize + kMemoBlockSize - 1) / kMemoBlockSize); }

// Blocks the text takes as stored: escaped, with its end mark.
uint32_t storedBlocks(std::string_view text) {
    return blocksOf(text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), kEndMark)) + 2);
}

// Appends the text as stored: escaped, with its end mark, padded to whole blocks.
void appendStored(std::string& out, std::string_view text) {
    const size_t start = out.size();
    out.reserve(start + static_cast<size_t>(storedBlocks(text)) * kMemoBlockSize);
    if (text.find(kEndMark) == std::string_view::npos) {
        out += text;
    } else {
        for (char c : text) {
            out.push_back(c);
            if (c == kEndMark) out.push_back(kEscaped);
        }
    }
    out.push_back(kEndMark);
    out.push_back(kEndMark);
    out.append((kMemoBlockSize - (out.size() - start) % kMemoBlockSize) % kMemoBlockSize, '\0');
}

bool validNumber(Memo* memo, uint32_t number, const char* operation) {
    if (number >= 1 && number < memo->nextFree) return true;
    logError(operation, memo->path(), "no memo number " + std::to_string(number));
    return false;
}

constexpr size_t kWindowBytes = 256 * 1024;

// The file from `block` on, as far as the window holds it: at least one
// block, fewer bytes only at the end of the file.
bool readFrom(Memo* memo, uint32_t block, std::string_view* bytes) {
    const off_t at = Memo::blockOffset(block);
    const off_t windowEnd = memo->windowStart + static_cast<off_t>(memo->windowSize);
    const bool inWindow = at >= memo->windowStart &&
                          (at + kMemoBlockSize <= windowEnd || (memo->windowReachesEnd && at <= windowEnd));
    if (!inWindow) {
        memo->forgetWindow();
        if (!memo->windowRoom) memo->windowRoom = std::make_unique_for_overwrite<char[]>(kWindowBytes);
        size_t got = 0;
        while (got < kWindowBytes) {
            ssize_t n = ::pread(memo->fd(), memo->windowRoom.get() + got, kWindowBytes - got, at + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                memo->forgetWindow();
                return false;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        memo->windowSize = got;
        memo->windowStart = at;
        memo->windowReachesEnd = got < kWindowBytes;
    }
    *bytes = std::string_view(memo->windowRoom.get(), memo->windowSize).substr(static_cast<size_t>(at - memo->windowStart));
    return true;
}

// Reads memo `number`: its text and how many blocks it takes. A memo without
// an end mark runs to the end of the file. The text is seen in the read window
// where it lies there whole, else it is put together in `assembled`.
bool readStored(Memo* memo, uint32_t number, std::string_view* seen, std::string* assembled, uint32_t* blocks) {
    std::string_view ahead;
    if (!readFrom(memo, number, &ahead)) return false;
    // Most texts hold no 0x1A of their own and lie whole in the window: their
    // first 0x1A starts the end mark.
    const size_t mark = ahead.find(kEndMark);
    if (mark != std::string_view::npos && mark + 1 < ahead.size() && ahead[mark + 1] == kEndMark) {
        *seen = ahead.substr(0, mark);
        *blocks = blocksOf(mark + 2);
        return true;
    }
    std::string* text = assembled;
    std::string raw;
    size_t at = 0;
    text->clear();
    for (uint32_t block = number;; ++block) {
        std::string_view chunk;
        if (!readFrom(memo, block, &chunk)) return false;
        chunk = chunk.substr(0, kMemoBlockSize);
        raw.append(chunk);
        bool endOfFile = chunk.size() < kMemoBlockSize;
        while (at < raw.size()) {
            const size_t mark = raw.find(kEndMark, at);
            if (mark == std::string::npos) {
                text->append(raw, at, std::string::npos);
                at = raw.size();
                break;
            }
            text->append(raw, at, mark - at);
            at = mark;
            if (at + 1 >= raw.size()) break;  // need the next byte to know
            if (raw[at + 1] == kEndMark) {
                *blocks = blocksOf(at + 2);
                *seen = *text;
                return true;
            }
            text->push_back(kEndMark);
            at += raw[at + 1] == kEscaped ? 2 : 1;
        }
        if (endOfFile) {
            if (at < raw.size()) text->push_back(kEndMark);  // a lone 0x1A at the very end
            *blocks = blocksOf(raw.size());
            *seen = *text;
            return true;
        }
    }
}

// The next free block as the file says.
bool readNextFree(int fd, uint32_t* next) {
    unsigned char p[4];
    if (!readAt(fd, p, sizeof p, 0)) return false;
    *next = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    if (*next == 0) *next = 1;
    return true;
}

// Forgets what this handle knows when another handle wrote the file.
bool ensureCurrent(Memo* memo, const char* operation) {
    if (!memo->changedElsewhere() && !memo->reloadNeeded) return true;
    if (!memo->flush()) return false;
    uint32_t next = 1;
    if (!readNextFree(memo->fd(), &next)) {
        logError(operation, memo->path(), "cannot read the header: " + systemReason());
        return false;
    }
    memo->forgetWindow();
    memo->nextFree = memo->writtenNext = next;
    memo->reloadNeeded = false;
    memo->noteLoaded();
    return true;
}

// The memo file behind a handle, what it knows up to date.
Memo* currentMemo(int handle, const char* operation) {
    Memo* memo = findMemo(handle, operation);
    return memo && ensureCurrent(memo, operation) ? memo : nullptr;
}

// Which text of a memo file in memory is placed at block `number`; false
// (logged) when none.
bool placedAt(Memo* memo, uint32_t number, size_t* index, const char* operation) {
    // A scene reads its memos in order: the one after the last found comes first.
    const size_t next = memo->lastPlaced + 1;
    if (next < memo->placed.size() && memo->placed[next].block == number) {
        *index = memo->lastPlaced = next;
        return true;
    }
    size_t low = 0, high = memo->placed.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (memo->placed[mid].block < number) low = mid + 1;
        else high = mid;
    }
    if (low < memo->placed.size() && memo->placed[low].block == number) {
        *index = memo->lastPlaced = low;
        return true;
    }
    logError(operation, memo->path(), "no memo number " + std::to_string(number));
    return false;
}

// memoPut for a memo file in memory: a rewrite that fits stays in its blocks,
// as in the file, so the numbers are the file's.
bool putInMemory(Memo* memo, uint32_t* number, std::string_view text, int mode, const char* op) {
    const uint32_t needed = storedBlocks(text);
    if (text.size() > UINT32_MAX) {
        logError(op, memo->path(), "a text of " + std::to_string(text.size()) + " bytes is too long");
        return false;
    }
    if (mode == kMemoRewrite && *number != 0) {
        size_t old = 0;
        if (!placedAt(memo, *number, &old, op)) return false;
        if (needed <= memo->blocksOfText(old)) {
            memo->placed[old] = {*number, static_cast<uint32_t>(text.size()), memo->keep(text)};
            return true;
        }
    }
    const uint32_t at = memo->nextFree;
    if (static_cast<uint64_t>(at) + needed > UINT32_MAX) {
        logError(op, memo->path(), "the memo file is full");
        return false;
    }
    memo->placed.push_back({at, static_cast<uint32_t>(text.size()), memo->keep(text)});
    memo->nextFree = memo->writtenNext = at + needed;
    *number = at;
    return true;
}

}  // namespace

int createMemoInMemory(const std::string& name) {
    return detail::addOpenFile(std::make_unique<Memo>(-1, name), "create memo");
}

bool memoFileBytes(int handle, std::string* bytes) {
    Memo* memo = currentMemo(handle, "memo file");
    if (!memo) return false;
    if (!memo->inMemory()) {
        logError("memo file", memo->path(), "the memo file is not held in memory");
        return false;
    }
    bytes->assign(kMemoBlockSize, '\0');
    const uint32_t next = memo->nextFree;
    for (int i = 0; i < 4; ++i) (*bytes)[static_cast<size_t>(i)] = static_cast<char>(next >> (8 * i));
    (*bytes)[16] = static_cast<char>(kMemoVersion);
    for (size_t i = 0; i < memo->placed.size(); ++i) {
        const Memo::Placed& p = memo->placed[i];
        appendStored(*bytes, memo->textOf(p));
        bytes->resize(static_cast<size_t>(Memo::blockOffset(p.block + memo->blocksOfText(i))), '\0');
    }
    return true;
}

bool createMemo(const std::string& path) {
    const char* op = "create memo";
    std::string header(kMemoBlockSize, '\0');
    header[0] = 1;  // next free block
    header[16] = static_cast<char>(kMemoVersion);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError(op, path, systemReason());
        return false;
    }
    bool ok = writeAt(fd, header.data(), header.size(), 0);
    if (!ok) logError(op, path, systemReason());
    detail::noteFileChanged(fd);
    ::close(fd);
    return ok;
}

int openMemo(const std::string& path) {
    const char* op = "open memo";
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        logError(op, path, systemReason());
        return -1;
    }
    auto memo = std::make_unique<Memo>(fd, path);
    if (!readNextFree(fd, &memo->nextFree)) {
        logError(op, path, "cannot read the header: " + systemReason());
        return -1;
    }
    memo->writtenNext = memo->nextFree;
    return detail::addOpenFile(std::move(memo), op);
}

bool closeMemo(int handle) {
    if (!findMemo(handle, "close memo")) return false;
    return detail::removeOpenFile(handle, "close memo");
}

uint32_t memoNextFreeBlock(int handle) {
    Memo* memo = currentMemo(handle, "memo next free block");
    return memo ? memo->nextFree : 0;
}

bool memoPut(int handle, uint32_t* number, std::string_view text, int mode) {
    const char* op = "memo put";
    Memo* memo = currentMemo(handle, op);
    if (!memo) return false;
    if (mode != kMemoNew && mode != kMemoRewrite) {
        logError(op, memo->path(), "unknown mode " + std::to_string(mode));
        return false;
    }
    if (memo->inMemory()) return putInMemory(memo, number, text, mode, op);
    const uint32_t needed = storedBlocks(text);

    if (mode == kMemoRewrite && *number != 0) {
        if (!validNumber(memo, *number, op) || !memo->flush()) return false;
        std::string_view oldText;
        std::string assembled;
        uint32_t oldBlocks = 0;
        if (!readStored(memo, *number, &oldText, &assembled, &oldBlocks)) {
            logError(op, memo->path(), "memo " + std::to_string(*number) + ": " + systemReason());
            return false;
        }
        if (needed <= oldBlocks) {
            memo->forgetWindow();
            std::string stored;
            appendStored(stored, text);
            bool ok = writeAt(memo->fd(), stored.data(), stored.size(), Memo::blockOffset(*number));
            memo->noteOwnWrite();
            if (!ok) {
                memo->reloadNeeded = true;
                logError(op, memo->path(), "memo " + std::to_string(*number) + ": " + systemReason());
                return false;
            }
            return true;
        }
    }
    // A new memo at the end.
    uint32_t at = memo->nextFree;
    if (static_cast<uint64_t>(at) + needed > UINT32_MAX) {
        logError(op, memo->path(), "the memo file is full");
        return false;
    }
    if (memo->buffered) {
        appendStored(memo->pending, text);
        memo->nextFree = at + needed;
        if (memo->pending.size() >= kBufferedBytes && !memo->flush()) return false;
    } else {
        std::string stored;
        appendStored(stored, text);
        if (!memo->appendToFile(stored, at + needed)) return false;
    }
    *number = at;
    return true;
}

bool memoGet(int handle, uint32_t number, std::string* text) {
    std::string_view seen;
    if (!memoView(handle, number, &seen)) return false;
    text->assign(seen);
    return true;
}

bool memoView(int handle, uint32_t number, std::string_view* text) {
    const char* op = "memo get";
    Memo* memo = currentMemo(handle, op);
    if (!memo || !validNumber(memo, number, op) || !memo->flush()) return false;
    if (memo->inMemory()) {
        size_t index = 0;
        if (!placedAt(memo, number, &index, op)) return false;
        *text = memo->textOf(memo->placed[index]);
        return true;
    }
    uint32_t blocks = 0;
    if (!readStored(memo, number, text, &memo->assembled, &blocks)) {
        logError(op, memo->path(), "memo " + std::to_string(number) + ": " + systemReason());
        return false;
    }
    return true;
}

}  // namespace dbase
