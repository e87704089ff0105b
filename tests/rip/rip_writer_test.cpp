/*
 * Checks the exact bytes the writer makes of a scene, and that reading them gives the same records
 * again. The fixture holds one current scene: storeScene and read replace it, while write, writeLf
 * and records work on whatever it holds. A test therefore takes its copy of the records before it
 * reads a file back.
 */
#include "rip/rip_writer.h"

#include "rip_fixture.h"

namespace {

using Recs = std::vector<Rec>;

Rec cmd(std::string fcode, std::vector<std::string> parms, std::string text = "") {
    return Rec{std::move(fcode), std::move(parms), std::move(text), ""};
}
Rec line(std::string a = "00", std::string b = "00", std::string c = "11", std::string d = "11") {
    return cmd("L", {a, b, c, d});
}
// The line feed is part of the text. Where it is missing, a byte 1 parts the record from the next
// text line: "abc" then "def\n" is written "abc\x01def\n" and reads back as two records.
Rec textLine(std::string text) { return cmd("TX", {}, std::move(text)); }

struct WriteCase {
    const char* name;
    Recs scene;
    std::string written;  // line feeds without their carriage returns
};

// Each scene is written exactly, and reading the file gives the scene back.
TEST_F(RipTest, WritesPackedLinesAndReadsThemBack) {
    // Ten characters a command: with the bang, seven reach column 71 and an eighth would reach 81,
    // so it moves to a new line.
    const std::string sevenLines = "|L00001111|L00001111|L00001111|L00001111|L00001111|L00001111|L00001111";
    std::string text100(100, 'a');
    // Cycling letters make a character lost or doubled at the line break show up.
    for (size_t i = 0; i < text100.size(); ++i) text100[i] = static_cast<char>('a' + i % 26);
    // With "!|T" this makes 76 characters. Only one would be left after a break at column 75, so
    // the line runs on without a backslash.
    const std::string text73 = text100.substr(0, 73);
    // "!|T" and 71 letters fill 74 columns, and the escaped bar takes 75 and 76. The break waits
    // until after the pair, because splitting it would leave the reader a different escape.
    const std::string escapedAtEdge = std::string(71, 'a') + "|" + std::string(10, 'b');
    // An empty text line costs two line feeds after an open command line, but three after a text
    // command, a verbatim command or a one-digit write mode.
    const WriteCase cases[] = {
        {"commands share a line", {line(), cmd("R", {"00", "00", "11", "11"}), cmd("B", {"00", "00", "11", "11"})},
         "!|L00001111|R00001111|B00001111"},
        {"text command ends its line",
         {line("00", "00", "HR", "9P"), cmd("c", {"0F"}), cmd("T", {}, "Hi"), line()},
         "!|L0000HR9P|c0F|THi\n!|L00001111"},
        {"a command past column 75 starts a new line",
         {line(), line(), line(), line(), line(), line(), line(), line()},
         "!" + sevenLines + "\n!|L00001111"},
        {"long text continued", {cmd("T", {}, text100)},
         "!|T" + text100.substr(0, 72) + "\\\n" + text100.substr(72) + "\n"},
        {"no continuation within the last two characters", {cmd("T", {}, text73)}, "!|T" + text73 + "\n"},
        {"continuation after an escape pair", {cmd("T", {}, escapedAtEdge)},
         "!|T" + std::string(71, 'a') + "\\|\\\n" + std::string(10, 'b') + "\n"},
        {"end rip three times, then no bang", {cmd("#", {}), line(), cmd("T", {}, "x"), line()},
         "!|#|#|#|L00001111|Tx\n|L00001111"},
        {"text escaped", {cmd("T", {}, "a|b!c\\d")}, "!|Ta\\|b\\!c\\\\d\n"},
        {"verbatim command", {cmd("??", {}, "k1|2"), line()}, "!|k1\\|2|L00001111"},
        {"verbatim level-1 letters unchanged", {cmd("??", {}, "1\\x!"), line()}, "!|1\\x\\!|L00001111"},
        {"blank parameter keeps its place", {line("00", "", "11", "11")}, "!|L00  1111"},
        {"polyline", {cmd("l", {"02"}, "00001111")}, "!|l0200001111\n"},
        {"write mode of one digit", {cmd("W", {"05"}), cmd("W", {"01"})}, "!|W5|W01"},
        {"write mode of one digit before an empty line", {cmd("W", {"05"}), textLine("\n")}, "!|W5\n\n\n"},
        {"text line after an open command line", {line(), textLine("abc\n"), line()},
         "!|L00001111\nabc\n!|L00001111"},
        {"empty line after a text command", {cmd("T", {}, "Hi"), textLine("\n")}, "!|THi\n\n\n"},
        {"empty line after a verbatim command", {cmd("??", {}, "k12"), textLine("\n")}, "!|k12\n\n\n"},
        {"empty line after a command line", {line(), textLine("\n")}, "!|L00001111\n\n"},
        {"text without line feed before more text", {textLine("abc"), textLine("def\n")}, "abc\x01" "def\n"},
        {"text without line feed before an empty line", {textLine("abc"), textLine("\n")}, "abc\x01\n\n"},
        {"text without line feed at the end", {textLine("abc")}, "abc"},
        {"text first, no bang before it", {textLine("\n"), line()}, "\n!|L00001111"},
        {"text starting with a bang", {textLine("!x\n"), textLine("\x01y")}, "!!x\n!\x01y"},
        {"backslash line inside a line", {cmd("T", {}, "Hi"), textLine("\\\n")}, "!|THi\n!\\\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeScene(c.scene);
        Recs stored = records();
        EXPECT_EQ(writeLf(), c.written);
        EXPECT_EQ(shown(read(write())), shown(stored));
    }
}

TEST_F(RipTest, MarkersAndUnwritableBytesAreWrittenAsZero) {
    // Each bad byte becomes one digit 0, so the places keep their width: "\n1" gives 01. The write
    // mode becomes 00 and keeps both digits, unlike 05, which is written as 5.
    storeScene({line("0\xff", "\xfe\xfe", "\n1", "11"), cmd("W", {"0\xff"})});
    EXPECT_EQ(writeLf(), "!|L00000111|W00");
}

TEST_F(RipTest, MouseAndLoadIconReservedParametersAreWrittenFixed) {
    // The stored ZZZZZ and ZZ must not reach the file: 00000 and 01 stand in their places.
    storeScene({cmd("1M", {"00", "00", "11", "11", "22", "1", "0", "ZZZZZ"}, "cmd"),
                cmd("1I", {"01", "02", "03", "0", "ZZ"}, "STAR.ICN")});
    EXPECT_EQ(writeLf(), "!|1M000011112210" "00000" "cmd\n!|1I0102030" "01" "STAR.ICN\n");
}

TEST_F(RipTest, MouseFlagsReadBackAsTenInTheFile) {
    std::vector<Rec> recs = read("|1M00001111221000000cmd\n");
    EXPECT_EQ(writeLf(), "!|1M00001111221000000cmd\n");
    EXPECT_EQ(recs[0].parms[5], "1");
    EXPECT_EQ(recs[0].parms[6], "0");
}

TEST_F(RipTest, LineEndsAreCarriageReturnLineFeedAndTheTrailerIsRaw) {
    const std::string sauce = "\x1aSAUCE00\n\xff";
    // The line feed after "Hi" gains a carriage return, but the one inside the trailer, which
    // starts at byte 26, stays bare.
    read("|THi\nabc" + sauce);
    EXPECT_EQ(write(), "!|THi\r\nabc" + sauce);
}

TEST_F(RipTest, FullLengthPiecesAreJoinedAgain) {
    // Text lines and verbatim commands longer than a record, with characters
    // that would mean something else at the start of a line or command.
    std::string longLine = std::string(4999, 'a') + "|L00001111!x";
    // The first 4999 characters fill one record, leaving "L0000" for the next. Written as a
    // command of its own, that rest would read back as an L command.
    std::string longUnknown = "k" + std::string(4998, 'u') + "L0000";
    std::vector<Rec> first = read(longLine + "\n|" + longUnknown + "|c0F\n" + std::string(4999, 'z') + "\n");
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[1].text, "|L00001111!x\n");
    EXPECT_EQ(first[3].text, "L0000");
    EXPECT_EQ(first[6].text, "\n");
    std::string once = write();
    // This read replaces the scene, so the write below starts from the records read back.
    EXPECT_EQ(read(once), first);
    EXPECT_EQ(write(), once);
}

// A scene larger than a piece is handed out in several pieces that join to
// the whole file, the trailer last.
TEST_F(RipTest, LargeSceneIsHandedOutInPiecesThatJoinToTheWholeFile) {
    std::string scene;
    // Each round adds 167 bytes, about 501,000 in all, enough for at least three pieces.
    for (int n = 0; n < 3000; ++n) scene += "|L00001111|c0F|T" + std::string(150, static_cast<char>('a' + n % 26)) + "\n";
    const std::vector<Rec> first = read(scene + "\x1aSAUCE");
    std::vector<std::string> pieces;
    rip::writeRipPieces([&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    ASSERT_GE(pieces.size(), 3u);
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    EXPECT_EQ(joined, write());
    EXPECT_TRUE(joined.ends_with("\x1aSAUCE"));
    EXPECT_EQ(read(joined), first);
}

TEST_F(RipTest, EmptySceneWritesOnlyTheTrailer) {
    // An empty scene gets neither a bang nor a line feed.
    read("");
    EXPECT_EQ(write(), "");
    read("\x1aSAUCE");
    EXPECT_EQ(write(), "\x1aSAUCE");
}

}  // namespace
