// Debian's python3-dbfread, another reader of dBASE III files, run on our table.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace dbfread {

inline std::string runAndCapture(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
        if (pclose(pipe) != 0) out += "[exit status not 0]\n";
    }
    return out;
}

// The first python3 that has dbfread (the Debian one may not be first on PATH);
// empty when none has.
inline std::string python() {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        if (std::system((std::string(python) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0) return python;
    }
    return {};
}

// What dbfread reads in the table: its header figures, the fields, then one JSON
// line per record (the 19 values in field order, blanks stripped from character
// fields, the memo text or null). The script is written into `scratchFolder`.
inline std::string readTable(const std::string& python, const std::string& table, const std::string& scratchFolder) {
    const std::string script = scratchFolder + "/read.py";
    std::ofstream(script) << "import dbfread, json, sys\n"
                             "t = dbfread.DBF(sys.argv[1], char_decode_errors='strict')\n"
                             "print(t.header.dbversion, t.header.numrecords, t.header.headerlen, t.header.recordlen)\n"
                             "for f in t.fields: print(f.name, f.type, f.length, f.decimal_count)\n"
                             "for r in t: print(json.dumps(list(r.values())))\n";
    return runAndCapture(python + " " + script + " " + table + " 2>&1");
}

}  // namespace dbfread
