#include "rip/rip_convert.h"

#include "platform/dos/safe_write.h"
#include "rip/rip_reader.h"
#include "rip/rip_writer.h"

namespace rip {

namespace {

// Records straight to the writer, seen as the table would show them.
class WriterSink : public RecordSink {
public:
    explicit WriterSink(RecordWriter& writer) : writer_(writer) {}

    // A write that fails is told at the commit.
    void take(scene::CommandKind kind, scene::CommandCells& cells, std::string_view text) override {
        writer_.write(scene::viewOf(cells, text), kind);
    }

private:
    RecordWriter& writer_;
};

}  // namespace

void convertRipPieces(dos::ReadOnceBuffer& bytes, const std::function<void(std::string_view)>& put) {
    RecordWriter writer(put);
    WriterSink sink(writer);
    std::string trailer;
    readRipInto(bytes, sink, &trailer);
    writer.finish(trailer);
}

bool convertRipFile(const std::string& inPath, const std::string& outPath, ConvertFailure* failure) {
    auto failed = [failure](bool inInput, const std::string& reason) {
        *failure = {inInput, reason};
        return false;
    };
    dos::ReadOnceBuffer bytes;
    std::string reason;
    if (!bytes.readFile(inPath, &reason)) return failed(true, reason);
    safe_write::ReplacementFile out;
    safe_write::WriteFailure written;
    if (!out.open(outPath, &written)) return failed(false, written.reason);
    convertRipPieces(bytes, [&out](std::string_view piece) { out.write(piece); });
    // A failed write leaves the old target as it was; the temporary goes with `out`.
    if (!out.commit(&written)) return failed(false, written.reason);
    return true;
}

}  // namespace rip
