// The drawing settings as they stand, put back when the saver goes: for code
// that draws in settings of its own and must leave the caller's in force.
#pragma once

#include <cstdint>

#include "platform/bgi/graphics.h"

namespace bgi {

class SavedSettings {
public:
    // The parts kept and put back.
    enum Part : uint8_t {
        kText = 1,    // text style and justification
        kColour = 2,  // the drawing colour
        kLine = 4,    // line style, pattern and thickness
        kFill = 8,    // fill style, colour and user pattern
        kAll = kText | kColour | kLine | kFill,
    };

    explicit SavedSettings(uint8_t parts = kAll);
    ~SavedSettings();
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;

    // Takes the settings as they stand now in place of the ones held.
    void retake();
    // Puts the held settings back and keeps holding them.
    void putBack() const;

    int colour() const { return colour_; }
    int fillPattern() const { return fill_.pattern; }
    int fillColour() const { return fill_.color; }
    const char* userFillPattern() const { return pattern_; }

private:
    uint8_t parts_;
    textsettingstype text_{};
    int colour_ = 0;
    linesettingstype line_{};
    fillsettingstype fill_{};
    char pattern_[8] = {};
};

}  // namespace bgi
