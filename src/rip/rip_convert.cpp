#include "rip/rip_convert.h"

#include <cerrno>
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

    bool take(scene::CommandKind, scene::CommandCells& cells, std::string_view text) override {
        writer_.write(scene::viewOf(cells, text));
        return true;
    }

private:
    RecordWriter& writer_;
};

}  // namespace

bool convertRipPieces(std::FILE* in, const std::function<void(std::string_view)>& put) {
    RecordWriter writer(put);
    WriterSink sink(writer);
    std::string trailer;
    if (!readRipFileInto(in, sink, &trailer)) return false;
    writer.finish(trailer);
    return true;
}

bool convertRipFile(const std::string& inPath, const std::string& outPath, ConvertFailure* failure) {
    auto failed = [failure](bool inInput, const std::string& reason) {
        *failure = {inInput, reason};
        return false;
    };
    std::FILE* in = std::fopen(inPath.c_str(), "rb");
    if (!in) return failed(true, std::strerror(errno));
    safe_write::ReplacementFile out;
    safe_write::WriteFailure written;
    if (!out.open(outPath, &written)) {
        std::fclose(in);
        return failed(false, written.reason);
    }
    errno = 0;
    const bool read = convertRipPieces(in, [&out](std::string_view piece) { out.write(piece); });
    const int readError = errno;
    std::fclose(in);
    // The temporary goes with `out`: the old target stays as it was.
    if (!read) return failed(true, std::strerror(readError ? readError : EIO));
    if (!out.commit(&written)) return failed(false, written.reason);
    return true;
}

}  // namespace rip
