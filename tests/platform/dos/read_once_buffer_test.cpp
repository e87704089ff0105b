/*
 * Reads the rest of an open stream into a ReadOnceBuffer, from a regular file and from a pipe, and
 * compares it with the known contents. It then reports a front part as passed and checks that the
 * bytes after it are still there at their old offsets.
 */
#include "platform/dos/read_once_buffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace {

// The running numbers make a lost or shifted stretch show up, and the last number may be cut: five
// bytes give "0,1,2".
std::string numbered(size_t bytes) {
    std::string text;
    for (size_t n = 0; text.size() < bytes; ++n) text += std::to_string(n) + ",";
    text.resize(bytes);
    return text;
}

// What is left of the file, whether a regular file (after some bytes were
// taken) or a pipe; giving back the part passed leaves the rest as it was.
TEST(ReadOnceBuffer, HoldsTheRestOfTheFileAndKeepsWhatFollowsWhatWasPassed) {
    testing_support::TempFolder folder;
    const std::string contents = numbered(3 << 20);
    const std::string path = folder.file("SCENE.RIP");
    {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(std::fwrite(contents.data(), 1, contents.size(), out), contents.size());
        std::fclose(out);
    }
    // Each opener is paired with its own closer, as a stream from popen has to be closed with
    // pclose.
    struct Source {
        const char* name;
        std::FILE* (*open)(const std::string&);
        int (*close)(std::FILE*);
    };
    const Source sources[] = {
        {"file", [](const std::string& p) { return std::fopen(p.c_str(), "rb"); }, std::fclose},
        {"pipe", [](const std::string& p) { return ::popen(("cat '" + p + "'").c_str(), "r"); }, ::pclose},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        std::FILE* in = source.open(path);
        ASSERT_NE(in, nullptr);
        char skipped[7];
        // stdio usually takes far more than these 7 bytes from the descriptor, so the buffer has
        // to continue from the stream's position, not the descriptor's.
        ASSERT_EQ(std::fread(skipped, 1, sizeof skipped, in), sizeof skipped);
        dos::ReadOnceBuffer buffer;
        ASSERT_TRUE(buffer.read(in));
        source.close(in);
        ASSERT_TRUE(buffer.bytes() == std::string_view(contents).substr(sizeof skipped));
        // 1,048,699 bytes, deliberately no multiple of a page size, so the bytes just after this
        // point share a page with passed ones and must survive. Only the part from here on is
        // compared afterwards.
        const size_t passed = (1 << 20) + 123;
        buffer.passed(passed);
        buffer.passed(passed / 2);  // going back changes nothing
        EXPECT_TRUE(buffer.bytes().substr(passed) == std::string_view(contents).substr(sizeof skipped + passed));
    }
}

TEST(ReadOnceBuffer, AnEmptyFileGivesNoBytes) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("EMPTY.RIP");
    std::fclose(std::fopen(path.c_str(), "wb"));
    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    dos::ReadOnceBuffer buffer;
    // Having nothing to read counts as success, not as a failed read.
    EXPECT_TRUE(buffer.read(in));
    std::fclose(in);
    EXPECT_TRUE(buffer.bytes().empty());
}

}  // namespace
