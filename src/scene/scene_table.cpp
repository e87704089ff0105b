#include "scene/scene_table.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/dbase/dbase_library.h"
#include "platform/dbase/dbase_memo.h"
#include "platform/dbase/dbase_table.h"
#include "platform/dbase/table_error_log.h"
#include "platform/dos/small_bytes.h"

namespace scene {

namespace {

struct SceneState {
    std::string folder = ".";
    int table = -1;
    int memo = -1;
    // Where the open table keeps the character fields: found at the first
    // look at a record, as the table stays as it is while it is open.
    RecordView::CellPlaces cellPlaces{};
    bool cellPlacesKnown = false;
    bool tableInMemory = false;
};

SceneState& state() {
    static SceneState s;
    return s;
}

std::vector<dbase::FieldSpec> schema() {
    std::vector<dbase::FieldSpec> fields;
    for (int f = 0; f < kFieldCount; ++f) fields.push_back({fieldName(f), f == kLparm ? 'M' : 'C', kFieldWidths[f], 0});
    return fields;
}

std::string inFolder(const char* name) {
    const std::string& folder = state().folder;
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

int tableHandle() { return state().table; }
int memoHandle() { return state().memo; }

namespace {
// The memo text of a record seen, once its cells and memo number are.
void viewLongText(RecordView* view) {
    view->hasLongText = view->memoNumber > 0 && dbase::memoView(state().memo, view->memoNumber, &view->longText);
    if (!view->hasLongText) view->longText = {};
    view->longText = view->longText.substr(0, kLongTextCapacity - 1);
}

// A cell into its field: the field mostly has the cell's width already, and a
// general assign costs more than the few bytes.
void copyCell(std::string& field, std::string_view cell) {
    if (field.size() != cell.size()) field.resize(cell.size());
    small_bytes::copy(field.data(), cell.data(), cell.size());
}

// The records of the table with where its character fields stand; not ok()
// (logged) when the table cannot be read.
struct StoredScene {
    StoredScene(RecordView* view) : records(state().table, kLparm, kLparm) {
        if (!records.ok()) return;
        SceneState& s = state();
        if (!s.cellPlacesKnown) {
            for (int f = 0; f < kLparm; ++f) {
                s.cellPlaces.offset[f] = static_cast<uint32_t>(records.fieldOffset(f));
                s.cellPlaces.width[f] = static_cast<uint32_t>(records.fieldWidth(f));
            }
            s.cellPlaces.schemaWidths = std::equal(std::begin(s.cellPlaces.width), std::end(s.cellPlaces.width),
                                                   std::begin(kFieldWidths));
            s.cellPlacesKnown = true;
        }
        view->places = &s.cellPlaces;
    }
    // Record n (1..count) into the view.
    void see(uint32_t n, RecordView* view) const {
        view->record = records.record(n);
        view->memoNumber = records.memoNumber(view->record);
        viewLongText(view);
    }
    const dbase::StoredRecords records;
};
}  // namespace

bool viewRecord(int32_t n, RecordView* view) {
    if (n < 1) {
        dbase::logError("load record", tableFilePath(), "no record " + std::to_string(n));
        return false;
    }
    const StoredScene stored(view);
    if (!stored.records.ok() || !stored.records.has(static_cast<uint32_t>(n))) return false;
    stored.see(static_cast<uint32_t>(n), view);
    return true;
}

bool viewRecords(const std::function<void(const RecordView&)>& visit) {
    RecordView view;
    const StoredScene stored(&view);
    if (!stored.records.ok()) return false;
    for (uint32_t n = 1; n <= stored.records.count(); ++n) {
        stored.see(n, &view);
        visit(view);
    }
    return true;
}

namespace {
std::string& fieldOf(CommandRecord& r, int field) {
    return field == kFcode ? r.fcode : field == kDescrip ? r.descrip : r.parm[field - kParm1 + 1];
}

// Cells of the schema's widths, each a copy of a size known here: a redraw
// loads every record, and the general copy decides its way for each cell.
template <size_t... Field>
void copySchemaCells(CommandRecord& r, const RecordView& view, std::index_sequence<Field...>) {
    const auto copy = [&]<size_t F>(std::integral_constant<size_t, F>) {
        constexpr size_t width = static_cast<size_t>(kFieldWidths[F]);
        std::string& field = fieldOf(r, static_cast<int>(F));
        if (field.size() != width) field.resize(width);
        std::memcpy(field.data(), view.record + view.places->offset[F], width);
    };
    (copy(std::integral_constant<size_t, Field>{}), ...);
}

// A record seen into the current record: fields 0..17 at full width, and the
// memo text when the record has one.
void loadView(const RecordView& view) {
    CommandRecord& r = current();
    if (view.places->schemaWidths) {
        copySchemaCells(r, view, std::make_index_sequence<kLparm>{});
    } else {
        for (int f = kFcode; f < kLparm; ++f) copyCell(fieldOf(r, f), view.cell(f));
    }
    currentMemoNumber() = view.memoNumber;
    if (view.hasLongText) r.longText.assign(view.longText);
}
}  // namespace

bool loadRecord(int32_t n) {
    RecordView view;
    if (!viewRecord(n, &view)) return false;
    loadView(view);
    return true;
}

bool loadClearedRecord(int32_t n) {
    current().longText.clear();
    if (loadRecord(n)) return true;  // every field read at its full width
    clearRecord();
    return false;
}

const CommandRecord& loadViewedRecord(const RecordView& view) {
    current().longText.clear();
    loadView(view);
    return current();
}

bool loadRecords(const std::function<void(int32_t, const CommandRecord&)>& each) {
    int32_t n = 0;
    return viewRecords([&](const RecordView& view) { each(++n, loadViewedRecord(view)); });
}

bool viewDescriptions(const std::function<void(std::string_view)>& visit) {
    RecordView view;
    const StoredScene stored(&view);
    if (!stored.records.ok()) return false;
    for (uint32_t n = 1; n <= stored.records.count(); ++n) {
        view.record = stored.records.record(n);
        visit(view.descrip());
    }
    return true;
}

bool readDescription(int32_t n, std::string& descrip) {
    return n >= 1 && dbase::readRecord(state().table, static_cast<uint32_t>(n)) &&
           dbase::getField(state().table, kDescrip, &descrip);
}

void setTableFolder(const std::string& folder) { state().folder = folder.empty() ? "." : folder; }
const std::string& tableFolder() { return state().folder; }
void setTableInMemory(bool on) {
    closeTable();
    state().tableInMemory = on;
}
std::string tableFilePath() { return inFolder("QUORVA.DBF"); }
std::string memoFilePath() { return inFolder("QUORVA.DBT"); }

bool createTable() {
    closeTable();  // never rebuild the files under open handles
    SceneState& s = state();
    if (!s.tableInMemory) return dbase::createTable(tableFilePath(), schema()) && dbase::createMemo(memoFilePath());
    s.table = dbase::createTableInMemory(tableFilePath(), schema());
    s.memo = dbase::createMemoInMemory(memoFilePath());
    if (tableOpen()) return true;
    closeTable();
    return false;
}

bool openTable() {
    SceneState& s = state();
    if (s.tableInMemory) {
        // Made open by createTable; closed, it is gone.
        if (tableOpen()) return true;
        dbase::logError("open table", tableFilePath(), "the table in memory was not made");
        return false;
    }
    closeTable();
    s.table = dbase::openTable(tableFilePath());
    s.memo = dbase::openMemo(memoFilePath());
    if (s.table < 0 || s.memo < 0) {
        closeTable();
        return false;
    }
    return true;
}

void closeTable() {
    SceneState& s = state();
    s.cellPlacesKnown = false;
    if (s.memo >= 0) dbase::closeMemo(s.memo);
    if (s.table >= 0) dbase::closeTable(s.table);
    s.memo = -1;
    s.table = -1;
}

void deleteTable() {
    // What has not reached the files yet need not reach them now.
    if (state().table >= 0) dbase::discardAppends(state().table);
    closeTable();
    if (state().tableInMemory) return;
    for (const std::string& path : {tableFilePath(), memoFilePath()}) {
        if (::access(path.c_str(), R_OK) != 0) continue;  // missing: nothing to do
        if (::unlink(path.c_str()) != 0) dbase::logError("delete table", path, dbase::detail::systemReason());
    }
}

bool tableOpen() { return state().table >= 0 && state().memo >= 0; }

int32_t recordCount() {
    int64_t count = dbase::recordCount(state().table);
    return count < 0 ? 0 : static_cast<int32_t>(count);
}

namespace {
// Record numbers below 1 are refused here: the library takes them unsigned.
bool isRecordNumber(int32_t n, const char* operation) {
    if (n >= 1) return true;
    dbase::logError(operation, tableFilePath(), "no record " + std::to_string(n));
    return false;
}
}  // namespace

bool markDeleted(int32_t n) {
    return isRecordNumber(n, "mark deleted") && dbase::markDeleted(state().table, static_cast<uint32_t>(n));
}

bool packTable() { return dbase::pack(state().table); }

bool deleteRecord(int32_t n) {
    RecordImage before;
    TableChanges* listener = tableListener();
    const bool captured = listener && captureRecord(n, before);
    if (!markDeleted(n)) return false;
    if (packTable()) {
        if (captured) listener->deleted(n, std::move(before));
        return true;
    }
    // The mark alone would take the record away at the next pack.
    const std::string reason = dbase::lastErrorReason();
    dbase::recallRecord(state().table, static_cast<uint32_t>(n));
    dbase::logError("delete record", tableFilePath(), reason);
    return false;
}

bool moveRecord(int32_t from, int32_t to) {
    if (!isRecordNumber(from, "move record") || !isRecordNumber(to, "move record") ||
        !dbase::moveRecord(state().table, static_cast<uint32_t>(from), static_cast<uint32_t>(to)))
        return false;
    TableChanges* listener = tableListener();
    if (listener && to != from && to != from + 1) listener->moved(from, to);  // else nothing moved
    return true;
}

int32_t placeAfterMove(int32_t from, int32_t to) { return to < from ? to : to - 1; }

bool moveRecordBack(int32_t place, int32_t from) {
    return place == from || moveRecord(place, place < from ? from + 1 : from);
}

bool captureRecord(int32_t n, RecordImage& image) {
    const int table = tableHandle();
    uint32_t memo = 0;
    if (n < 1 || !dbase::readRecord(table, static_cast<uint32_t>(n)) || !dbase::getRecordBuffer(table, &image.bytes))
        return false;
    image.memoText.clear();
    if (dbase::getMemoNumber(table, kLparm, &memo) && memo > 0) dbase::memoGet(memoHandle(), memo, &image.memoText);
    return true;
}

void announceWholeSceneReplacement() {
    if (TableChanges* listener = tableListener()) listener->replacingWholeScene();
}

namespace {
TableChanges*& listenerSlot() {
    static TableChanges* listener = nullptr;
    return listener;
}
}  // namespace

void setTableChanges(TableChanges* listener) { listenerSlot() = listener; }

TableChanges* tableListener() {
    TableChanges* listener = listenerSlot();
    return listener && listener->listening() ? listener : nullptr;
}

const std::string& lastTableError() { return dbase::lastErrorReason(); }

void beginBulkStore() {
    dbase::setBuffered(state().table, true);
    dbase::setBuffered(state().memo, true);
}

bool endBulkStore() {
    bool memoWritten = dbase::setBuffered(state().memo, false);
    bool tableWritten = dbase::setBuffered(state().table, false);
    return memoWritten && tableWritten;
}

void setErrorLog(const std::string& path) { dbase::setErrorLog(path); }
void startTableLibrary(int maxFiles) { dbase::startup(maxFiles); }

void stopTableLibrary() {
    closeTable();
    dbase::shutdown();
}

}  // namespace scene
