#include "rip/rip_convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    std::FILE* in = std::fopen(inPath.c_str(), "rb");
    if (!in) return failed(true, std::strerror(errno));
    dos::ReadOnceBuffer bytes;
    errno = 0;
    const bool read = bytes.read(in);
    const int readError = errno;
    std::fclose(in);
    if (!read) return failed(true, std::strerror(readError ? readError : EIO));
    safe_write::ReplacementFile out;
    safe_write::WriteFailure written;
    if (!out.open(outPath, &written)) return failed(false, written.reason);
    convertRipPieces(bytes, [&out](std::string_view piece) { out.write(piece); });
    // A failed write leaves the old target as it was; the temporary goes with `out`.
    if (!out.commit(&written)) return failed(false, written.reason);
    return true;
}

}  // namespace rip
