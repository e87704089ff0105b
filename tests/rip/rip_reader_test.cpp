#include "rip/rip_reader.h"

#include <optional>

#include "platform/dbase/dbase_table.h"
#include "rip_fixture.h"

namespace {

using Shown = std::vector<std::string>;

struct ReadCase {
    const char* name;
    std::string bytes;
    Shown records;
};

const std::string k255 = "\xff";
const std::string k254 = "\xfe";

TEST_F(RipTest, ReadsCommandsTextLinesAndMarkers) {
    const ReadCase cases[] = {
        {"one command line", "!|L00001111\n", {"L/00/00/11/11"}},
        {"three commands", "!|L0000HR9P|c0F|THi\n", {"L/00/00/HR/9P", "c/0F", "T :Hi"}},
        {"plain text line", "Hello\n", {"TX :Hello\n"}},
        {"two line feeds after a command", "!|L00001111\n\n", {"L/00/00/11/11", "TX :\n"}},
        {"three line feeds after a command", "!|L00001111\n\n\n", {"L/00/00/11/11", "TX :\n", "TX :\n"}},
        {"bang dropped before text", "!Hello", {"TX :Hello"}},
        {"command without bang", "|L0000", {"L/00/00/" + k255 + k255 + "/" + k255 + k255}},
        {"carriage returns dropped", "!|L0000\r\n1111\r\n", {"L/00/00/" + k255 + "1/11", "TX :1\n"}},
        {"continued parameters", "|L00\\\n001111", {"L/00/00/11/11"}},
        {"continuation skips further line feeds", "|L00\\\n\n001111", {"L/00/00/11/11"}},
        {"Ctrl-A ends a text line", "abc\x01|L00001111", {"TX :abc", "L/00/00/11/11"}},
        {"Ctrl-A then text", "abc\x01" "def\n", {"TX :abc", "TX :def\n"}},
        {"empty line after a text command", "|THi\n\nX", {"T :Hi", "TX :X"}},
        {"cut short by a bar", "|L00|c0F", {"L/00/" + k254 + k254 + "/" + k254 + k254 + "/" + k254 + k254, "c/0F"}},
        {"line ended early", "|L0011\n2233\n", {"L/00/11/" + k255 + "2/23", "TX :3\n"}},
        {"colour of one digit at line end", "|c5\n", {"c/05"}},
        {"colour of two digits", "|c0F", {"c/0F"}},
        {"colour cut by a bar keeps its marker", "|c5|c01", {"c/5" + k254, "c/01"}},
        {"write mode 01", "|W01", {"W/01"}},
        {"write mode 00", "|W00", {"W/00"}},
        {"write mode of one digit", "|W1\n", {"W/01"}},
        {"erase eol takes no parameters", "|>|L00001111", {">", "L/00/00/11/11"}},
        {"only the first end rip", "|#|#|#", {"#"}},
        {"mouse flags in first places", "|1M00001111221000000cmd\n", {"1M/00/00/11/11/22/1/0/00000 :cmd"}},
        {"enter block mode", "|9\x1b" "01000000FILE.TXT", {"9\x1b/0/1/00/0000 :FILE.TXT"}},
        {"polygon point list", "|P03000011112222", {"P/03 :000011112222"}},
        {"read scene", "|1R00000000SCENE.RIP", {"1R/00000000 :SCENE.RIP"}},
        {"button style widths", "|1B0102031234" "05060708091011121314" "151600",
         {"1B/01/02/03/1234/05/06/07/08/09/10/11/12/13/14/151600"}},
        {"query", "|1\x1b" "0000what", {"1\x1b/0/000 :what"}},
        {"load icon", "|1I010203045STAR.ICN\n", {"1I/01/02/03/0/45 :STAR.ICN"}},
        {"level-1 letter without entry", "|1x45|L00001111", {"?? :1x45", "L/00/00/11/11"}},
        {"bar and line feed start a line", "|\n\n", {"TX :\n"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(read(c.bytes)), c.records);
    }
}

TEST_F(RipTest, ReaderDecisionsKeepEveryByte) {
    const ReadCase cases[] = {
        // Byte 255 is an ordinary byte; only the real end of the file ends reading.
        {"byte 255 in a text", "|THi" + k255 + "there\n|L00001111", {"T :Hi" + k255 + "there", "L/00/00/11/11"}},
        {"byte 255 as a text line", k255 + "\n", {"TX :" + k255 + "\n"}},
        // Characters 128 to 255 are text like any other.
        {"high characters in a text", "|T\x80\xe9z\n", {"T :\x80\xe9z"}},
        // A backslash makes the next character plain.
        {"escapes", "|T a\\|b\\!c\\\\d\\x\n", {"T : a|b!c\\dx"}},
        {"escaped bar in a place", "|L\\|0001111", {"L/|0/00/11/11"}},
        {"backslash at the end of the script", "|Tab\\", {"T :ab\\"}},
        // A backslash and a line feed between commands continue the line.
        {"continuation between commands", "!|L00001111\\\n|c0F\n", {"L/00/00/11/11", "c/0F"}},
        {"backslash line at a line start is text", "\\\n", {"TX :\\\n"}},
        // A "!" before a line feed leaves it to end the line.
        {"bang before line feed", "!\nabc\n", {"TX :abc\n"}},
        {"bang line then empty line", "!\n\n", {"TX :\n"}},
        // Polyline.
        {"polyline", "|l0200001111\n", {"l/02 :00001111"}},
        // Other commands are kept verbatim; "||" is an empty command.
        {"unknown command", "|k12 ab\n", {"?? :k12 ab"}},
        {"unknown with escapes", "|k\\|x\\\\", {"?? :k|x\\"}},
        {"empty command", "||L00001111", {"L/00/00/11/11"}},
        {"nine without escape", "|9A12", {"?? :9A12"}},
        {"level-1 prefix alone", "|1|L00001111", {"?? :1", "L/00/00/11/11"}},
        {"level-1 prefix at line end", "|1\nabc\n", {"?? :1", "TX :abc\n"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(read(c.bytes)), c.records);
    }
}

TEST_F(RipTest, NulBytesStayInTexts) {
    std::vector<Rec> recs = read(std::string("|THi\0there\n", 11));
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].text, std::string("Hi\0there", 8));
    EXPECT_EQ(recs[0].descrip, "Text:  Hi");  // a description still ends at it
}

// A run that never shows descriptions reads the same records and writes the same
// bytes; descriptions come back once it ends.
TEST_F(RipTest, ReadWithoutDescriptionsKeepsEverythingElse) {
    const std::string bytes = "!|L00001111|c0F|THi\r\nHello there\r\n|1U0A0A2020001000<>Click<>^M|k12\r\n";
    const std::vector<Rec> described = read(bytes);
    const std::string written = write();
    {
        scene::NoDescriptions unread;
        const std::vector<Rec> undescribed = read(bytes);
        EXPECT_EQ(undescribed, described);
        for (const Rec& r : undescribed) {
            if (scene::findKindRow(kindOf(r.fcode))) EXPECT_EQ(r.descrip, "") << show(r);
        }
        EXPECT_EQ(write(), written);
    }
    const std::vector<Rec> again = read(bytes);
    ASSERT_EQ(again.size(), described.size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].descrip, described[i].descrip);
    EXPECT_EQ(described[0].descrip, "Line:  0, 0, 37, 37");
}

TEST_F(RipTest, TrailerFromCtrlZIsKeptWithTheScene) {
    const std::string sauce = "\x1aSAUCE00Title\r\n\xff\x01|L";
    EXPECT_EQ(shown(read("!|L00001111\r\nHel" + sauce)), (Shown{"L/00/00/11/11", "TX :Hel"}));
    EXPECT_EQ(scene::trailer(), sauce);
    read("!|c0F\n");
    EXPECT_EQ(scene::trailer(), "");  // a new load starts without one
}

// A file is given back to the system behind the reader as it goes: a scene
// larger than that step reads from a file as from memory, trailer included.
TEST_F(RipTest, AFileReadsAsTheSameBytesInMemory) {
    std::string bytes;
    for (int n = 0; bytes.size() < (3 << 19); ++n)
        bytes += "!|L" + std::string(n % 2 ? "0000" : "1111") + "2222|@0A0Ktext " + std::to_string(n) + "\\\n" +
                 "plain line " + std::to_string(n) + "\r\n";
    bytes += "\x1aSAUCE00 after the scene";
    const std::string path = folder.file("LARGE.RIP");
    std::ofstream(path, std::ios::binary) << bytes;
    const std::vector<Rec> fromMemory = read(bytes);
    scene::closeTable();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(rip::readRipFile(file));
    std::fclose(file);
    ASSERT_TRUE(scene::tableOpen() || scene::openTable());
    EXPECT_TRUE(records() == fromMemory);
    EXPECT_EQ(scene::trailer(), "\x1aSAUCE00 after the scene");
}

TEST_F(RipTest, LongTextsContinueInRecordsOfTheSameKind) {
    std::string longText(6000, 'a');
    longText[4999] = 'b';
    std::vector<Rec> recs = read("|@0A0K" + longText + "\n" + std::string(4999, 'x') + "\n");
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(show(recs[0]), "@/0A/0K :" + longText.substr(0, 4999));
    EXPECT_EQ(show(recs[1]), "@/0A/0K :" + longText.substr(4999));
    EXPECT_EQ(show(recs[2]), "TX :" + std::string(4999, 'x'));
    EXPECT_EQ(show(recs[3]), "TX :\n");
}

TEST_F(RipTest, EndRipIsKeptOnceInEveryFile) {
    EXPECT_EQ(shown(read("|#|#|#")), Shown{"#"});
    EXPECT_EQ(shown(read("|c0F|#|#")), (Shown{"c/0F", "#"}));
}

// The reader stores a command without going through the current record: each
// record it makes must be the one storeCommand makes of the same fields,
// description and text included. Parameters end in blanks and a tab (trimmed
// before they are described) and hold letters that describe as numbers.
TEST_F(RipTest, CommandsReadAreStoredAsStoreCommandStoresThem) {
    std::string script;
    for (const scene::KindRow& row : scene::kindRows()) {
        if (row.kind == scene::CommandKind::TextData || row.kind == scene::CommandKind::Unknown) continue;
        script += "|" + std::string(row.code);
        for (int i = 0; i < row.paramCount(); ++i) {
            static const std::string kPlaces[] = {"Z \t", "0A1B2", "5 ", " \t"};
            const std::string& places = kPlaces[i % 4];
            for (int place = 0; place < row.width(i); ++place) script += places[place % places.size()];
        }
        if (row.hasText) script += "Some text  ";
        script += "\n";
    }
    script += "a line of text\n|kunknown  \n";
    read(script);
    const int table = scene::tableHandle();
    ASSERT_EQ(scene::recordCount(), 55);  // 53 commands, the text line and the unknown one
    for (int32_t n = 1; n <= scene::recordCount(); ++n) {
        std::string read, stored;
        ASSERT_TRUE(dbase::readRecord(table, static_cast<uint32_t>(n)));
        ASSERT_TRUE(dbase::getRecordBuffer(table, &read));
        ASSERT_TRUE(scene::loadClearedRecord(n));
        const std::optional<scene::CommandKind> kind = scene::kindOfFcode(scene::current().fcode);
        ASSERT_TRUE(kind) << n;
        scene::currentRecord() = n;
        ASSERT_EQ(scene::storeCommand(*kind, scene::kReplace), 1);
        ASSERT_TRUE(dbase::readRecord(table, static_cast<uint32_t>(n)));
        ASSERT_TRUE(dbase::getRecordBuffer(table, &stored));
        EXPECT_EQ(read, stored) << "record " << n;
    }
}

TEST_F(RipTest, CurrentRecordIsTheLastRecordRead) {
    read("|L00001111|c0F\nabc\n");
    EXPECT_EQ(scene::currentRecord(), 3);
}

class RecordingProgress : public rip::ReadProgress {
public:
    void update(uint64_t position, uint64_t length) override { calls.push_back({position, length}); }
    void finish() override { finished = true; }
    std::vector<std::pair<uint64_t, uint64_t>> calls;
    bool finished = false;
};

TEST_F(RipTest, ProgressFollowsTheMainLoopOnly) {
    RecordingProgress progress;
    read("|L00001111\r\nab", &progress);
    // "|" (the parser reads the rest of the command), line feed, "a" (text line), then the end.
    using Call = std::pair<uint64_t, uint64_t>;
    EXPECT_EQ(progress.calls, (std::vector<Call>{{1, 14}, {12, 14}, {13, 14}, {14, 14}}));
    EXPECT_TRUE(progress.finished);
}

}  // namespace
