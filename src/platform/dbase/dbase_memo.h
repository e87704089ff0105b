// dBASE III memo files (.DBT): 512-byte blocks; block 0 holds the number of the
// next free block; each text starts at a block of its own and ends with
// 0x1A 0x1A. Memo numbers are block numbers; 0 means "no memo".
//
// A text may hold any byte. So that a 0x1A inside a text can never end it
// early, every 0x1A of a text is stored as 0x1A 0x00 and read back as 0x1A;
// all other bytes are stored as they are, which keeps the file readable by
// other dBASE III tools.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dbase {

constexpr int kMemoBlockSize = 512;

// memoPut modes.
constexpr int kMemoNew = 0;
constexpr int kMemoRewrite = 256;

// Creates (or empties) a memo file.
bool createMemo(const std::string& path);
// Handle of the open memo file, or -1.
int openMemo(const std::string& path);
bool closeMemo(int handle);
// A new empty memo file held in memory only (see createTableInMemory). Handle or -1.
int createMemoInMemory(const std::string& name);
// The bytes of a memo file in memory, as the file would hold them.
bool memoFileBytes(int handle, std::string* bytes);

// kMemoNew writes text as a new memo and stores its number in *number.
// kMemoRewrite replaces memo *number: in its own blocks when it fits there,
// else as a new memo at the end, whose number is stored in *number. Rewriting
// memo 0 writes a new memo.
bool memoPut(int handle, uint32_t* number, std::string_view text, int mode);
bool memoGet(int handle, uint32_t number, std::string* text);
// memoGet without a copy where it can: the view holds until the next call on
// this handle.
bool memoView(int handle, uint32_t number, std::string_view* text);

// The number of the next free block (what block 0 holds); 0 on a bad handle.
uint32_t memoNextFreeBlock(int handle);

}  // namespace dbase
