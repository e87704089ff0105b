// Generated scenes of every kind of record, with texts full of characters that
// mean something to the reader, are written and read back unchanged.
#include <cstdio>
#include <random>
#include <vector>

#include "rip/rip_convert.h"
#include "rip_fixture.h"

namespace {

// The commands a script can hold after "|" (level 0) or after "|1" (level 1).
std::vector<const scene::KindRow*> commandsOfLevel(int level) {
    std::vector<const scene::KindRow*> rows;
    for (const scene::KindRow& row : scene::kindRows()) {
        if (row.kind == scene::CommandKind::TextData || row.kind == scene::CommandKind::Unknown) continue;
        if (level == 0 ? row.code.size() == 1 : row.code.size() == 2 && row.code[0] == '1') rows.push_back(&row);
    }
    return rows;
}

const std::vector<const scene::KindRow*> kLevel0 = commandsOfLevel(0);
const std::vector<const scene::KindRow*> kLevel1 = commandsOfLevel(1);

class SceneGenerator {
public:
    explicit SceneGenerator(unsigned seed) : random_(seed) {}

    std::vector<Rec> scene(int records) {
        std::vector<Rec> out;
        bool endRipUsed = false;
        while (static_cast<int>(out.size()) < records) {
            int pick = below(10);
            if (pick < 5) {
                addCommand(out, endRipUsed);
            } else if (pick < 8) {
                addTextLine(out);
            } else {
                addUnknown(out);
            }
        }
        return out;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    // Any byte but those that end lines or the script.
    char anyTextByte() {
        for (;;) {
            char c = static_cast<char>(below(256));
            if (c != '\n' && c != '\r' && c != 26) return c;
        }
    }

    // A byte for a text: mostly plain, often one that needs care.
    char textByte() {
        static const char kSpecial[] = {'|', '!', '\\', ' ', 1, 0, '\x80', '\xfe', '\xff', '#'};
        if (chance(30)) return kSpecial[below(sizeof kSpecial)];
        if (chance(20)) return static_cast<char>(128 + below(128));
        return anyTextByte();
    }

    std::string text(size_t length) {
        std::string s;
        for (size_t i = 0; i < length; ++i) s += textByte();
        return s;
    }

    size_t textLength() {
        if (chance(5)) return 4990 + below(10000);  // longer than one record
        if (chance(10)) return 70 + below(160);     // long lines
        return below(30);
    }

    // A parameter place: MegaNum digits mostly, sometimes escaped or odd bytes.
    char placeByte() {
        static const char kOdd[] = {'|', '!', '\\', ' ', 'z', '\x80', '\xe9', 1};
        if (chance(15)) return kOdd[below(sizeof kOdd)];
        static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        return kDigits[below(36)];
    }

    // Splits a text into the records of kMaxRecordText characters the reader makes.
    static void addPieces(std::vector<Rec>& out, Rec rec, const std::string& whole) {
        size_t offset = 0;
        do {
            rec.text = whole.substr(offset, rip::kMaxRecordText);
            out.push_back(rec);
            offset += rip::kMaxRecordText;
        } while (offset < whole.size());
    }

    void addCommand(std::vector<Rec>& out, bool& endRipUsed) {
        const scene::KindRow* spec = nullptr;
        while (!spec) {
            if (chance(70)) {
                spec = kLevel0[below(static_cast<int>(kLevel0.size()))];
            } else if (chance(90)) {
                spec = kLevel1[below(static_cast<int>(kLevel1.size()))];
            } else {
                spec = scene::blockModeCommand();
            }
            if (spec->kind == scene::CommandKind::EndRip && endRipUsed) spec = nullptr;
        }
        if (spec->kind == scene::CommandKind::EndRip) endRipUsed = true;
        Rec rec{std::string(spec->code), {}, "", ""};
        for (int i = 0; i < spec->paramCount(); ++i) {
            std::string value;
            if (i == spec->fixedParam) {
                value = std::string(spec->fixedText);
            } else {
                for (int place = 0; place < spec->width(i); ++place) value += placeByte();
            }
            rec.parms.push_back(value);
        }
        // The reader keeps a write mode "xy" with y other than 0 or 1 only as "0x".
        if (spec->kind == scene::CommandKind::WriteMode && rec.parms[0][1] != '0' && rec.parms[0][1] != '1') rec.parms[0][0] = '0';
        if (spec->hasText) {
            addPieces(out, rec, text(textLength()));
        } else {
            out.push_back(rec);
        }
    }

    void addTextLine(std::vector<Rec>& out) {
        if (chance(15)) {
            out.push_back(Rec{"TX", {}, "\n", ""});
            return;
        }
        std::string line;
        size_t length = 1 + textLength();
        for (size_t i = 0; i < length; ++i) {
            char c = textByte();
            if (c == 1) c = 'a';  // a Ctrl-A would end the line
            line += c;
        }
        // A line cannot start with "|" (that is a command), but with "!" or
        // Ctrl-A when the file had a "!" before them.
        if (line[0] == '|') line[0] = chance(50) ? '!' : '\x01';
        if (chance(75)) line += '\n';
        addPieces(out, Rec{"TX", {}, "", ""}, line);
    }

    void addUnknown(std::vector<Rec>& out) {
        std::string letters;
        for (;;) {
            char c = anyTextByte();
            if (c == '|' || c == '\n' || c == '1' || c == '9') continue;
            if (scene::level0Command(static_cast<unsigned char>(c))) continue;
            letters = std::string(1, c);
            break;
        }
        if (chance(20)) {  // level 1 or 9 without an entry
            char second = anyTextByte();
            if (second == '|' || second == '\x1b' || scene::level1Command(static_cast<unsigned char>(second)))
                second = 'x';
            letters = std::string(1, chance(50) ? '1' : '9') + second;
        }
        if (chance(5)) {
            out.push_back(Rec{"??", {}, "1", ""});
            return;
        }
        addPieces(out, Rec{"??", {}, "", ""}, letters + text(textLength()));
    }

    std::mt19937 random_;
};

TEST_F(RipTest, GeneratedScenesRoundTrip) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SceneGenerator generator(seed);
        storeScene(generator.scene(1 + static_cast<int>(seed % 40)));
        std::vector<Rec> stored = records();
        std::string once = write();
        std::vector<Rec> back = read(once);
        ASSERT_EQ(back.size(), stored.size());
        for (size_t i = 0; i < stored.size(); ++i) ASSERT_EQ(show(back[i]), show(stored[i])) << "record " << i + 1;
        ASSERT_EQ(write(), once);
    }
}

// What --convert makes of the bytes, without a table.
std::string convertedWithoutTable(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    dos::ReadOnceBuffer bytesRead;
    EXPECT_TRUE(bytesRead.read(file));
    std::fclose(file);
    std::string out;
    rip::convertRipPieces(bytesRead, [&out](std::string_view piece) { out.append(piece); });
    return out;
}

// The written scenes, and the same bytes damaged (bytes changed, dropped or
// doubled), converted straight and through the table: the same file.
TEST_F(RipTest, ConvertingWithoutTheTableWritesWhatTheTableWould) {
    std::mt19937 random(7);
    auto below = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    static const char kTroublesome[] = {'|', '!', '\\', '\n', '\r', 1, 26, '#', '1', 'W', 'c', '\x1b'};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SceneGenerator generator(seed);
        storeScene(generator.scene(1 + static_cast<int>(seed % 40)));
        std::string bytes = write();
        for (int damage = 0; damage < 3; ++damage) {
            SCOPED_TRACE("damage " + std::to_string(damage));
            const std::string expected = (read(bytes), write());
            ASSERT_EQ(convertedWithoutTable(bytes), expected);
            for (int i = 0; i < 20 && !bytes.empty(); ++i) {
                const size_t at = below(bytes.size());
                switch (below(3)) {
                    case 0: bytes[at] = kTroublesome[below(sizeof kTroublesome)]; break;
                    case 1: bytes.erase(at, 1); break;
                    default: bytes.insert(at, bytes.substr(at, below(40))); break;
                }
            }
        }
    }
    ASSERT_EQ(convertedWithoutTable(""), "");
}

}  // namespace
