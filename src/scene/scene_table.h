// The scene table: the QUORVA.DBF / QUORVA.DBT pair that holds the scene, one
// record per command, and the operations on it. Every change is reported to
// the table's change listener (scene/table_changes.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "scene/command_record.h"
#include "scene/table_changes.h"

namespace scene {

// Load: the table's record n (from 1) into the current record (fields 0..17 at full
// width; the memo text when the record has one, else the long text is kept).
bool loadRecord(int32_t n);
// Record n (from 1) as a view; false when it cannot be read.
bool viewRecord(int32_t n, RecordView* view);
// Every record in order, as viewRecord gives it, for a reader that makes no
// other table call meanwhile: the table's checks are made once. False (logged)
// when the table cannot be read, and then no record is visited.
bool viewRecords(const std::function<void(const RecordView&)>& visit);
// clearRecord, then loadRecord, in one pass.
bool loadClearedRecord(int32_t n);
// Every record in order into the current record, as loadClearedRecord loads
// it (later commands of the editor start from the last one), and then
// each(its number, the record): for a reader that makes no other table call
// meanwhile. False (logged) when the table cannot be read, and then no record
// is loaded.
bool loadRecords(const std::function<void(int32_t, const CommandRecord&)>& each);
// A record seen (stored, or cells as viewOf shows them) into the current
// record as loadRecords loads each; the current record.
const CommandRecord& loadViewedRecord(const RecordView& view);
// The descrip field of record n at its full width, nothing else read.
bool readDescription(int32_t n, std::string& descrip);
// The descrip field of every record in order, at its full width, nothing else
// read, under viewRecords' terms.
bool viewDescriptions(const std::function<void(std::string_view)>& visit);

// The scene table files in the table folder (the current folder for the editor).
void setTableFolder(const std::string& folder);
const std::string& tableFolder();
// A table for one run that needs no files (a batch run's own): while on,
// createTable makes the table and its memos in memory only, open at once;
// closing it ends it. Switching closes the open table.
void setTableInMemory(bool on);
bool createTable();  // QUORVA.DBF with the 19 fields and an empty QUORVA.DBT
bool openTable();
void closeTable();
void deleteTable();  // missing files are skipped silently
bool tableOpen();
// Handles of the open table and memo file for the table library (-1 when closed).
int tableHandle();
int memoHandle();
int32_t recordCount();
bool markDeleted(int32_t n);
bool packTable();
// Removes record n and renumbers the rest; on failure the table is as it was.
bool deleteRecord(int32_t n);
// Puts record `from` just before record `to` (count + 1: at the end), in one step.
bool moveRecord(int32_t from, int32_t to);
// Where a record moved from `from` to just before `to` stands afterwards.
int32_t placeAfterMove(int32_t from, int32_t to);
// Takes such a move back: the record at `place` returns to `from`.
bool moveRecordBack(int32_t place, int32_t from);
// Why the last table operation failed.
const std::string& lastTableError();

// Around reading a whole file into the table: appended records and texts are
// collected and written in large pieces instead of one by one. endBulkStore
// writes out the rest; false when a write failed (logged), in which case the
// records not yet written are missing from the table.
void beginBulkStore();
bool endBulkStore();

// The files of the table in the table folder.
std::string tableFilePath();  // .../QUORVA.DBF
std::string memoFilePath();   // .../QUORVA.DBT

// The record as the table holds it now: its bytes and its memo text.
bool captureRecord(int32_t n, RecordImage& image);
// Before New File or a load replaces the whole scene: the listener keeps it.
void announceWholeSceneReplacement();

// The table library's error log (QUORVA.ERR) and start / stop.
void setErrorLog(const std::string& path);
void startTableLibrary(int maxFiles);
void stopTableLibrary();

}  // namespace scene
