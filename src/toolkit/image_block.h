// A rectangle of the screen kept as an image that can be shown elsewhere with a
// paste mode and taken away again, putting back the screen it covered.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/image_buffer.h"
#include "toolkit/painter.h"

namespace toolkit {

class ImageBlock {
public:
    static constexpr int16_t kYes = 1;
    static constexpr int16_t kNo = 0;
    static constexpr int16_t kFailed = -1;
    static constexpr int16_t kDone = 1;

    // Paste modes.
    static constexpr int16_t kLowestMode = 0;
    static constexpr int16_t kHighestMode = 4;
    static constexpr int16_t kOrMode = 2;
    static constexpr int16_t kXorMode = 1;
    static constexpr int16_t kAndMode = 3;

    static constexpr int kNameLength = 12;

    ImageBlock(int x0, int y0, int x1, int y1, int screenWidth, int screenHeight,
               Painter* painter);
    ~ImageBlock();
    ImageBlock(const ImageBlock&) = delete;
    ImageBlock& operator=(const ImageBlock&) = delete;

    // Each returns kDone or kFailed.
    int16_t capture();
    int16_t show(int x, int y, int mode);
    int16_t hide();
    int16_t moveBy(int dx, int dy, int mode);
    int16_t setName(const std::string& name);

    int16_t x0() const { return x0_; }
    int16_t y0() const { return y0_; }
    int16_t x1() const { return x1_; }
    int16_t y1() const { return y1_; }
    int16_t widthSpan() const { return widthSpan_; }
    int16_t heightSpan() const { return heightSpan_; }
    int16_t lastX() const { return lastX_; }
    int16_t lastY() const { return lastY_; }
    int16_t mode() const { return mode_; }
    int16_t highestX0() const { return highestX0_; }
    int16_t highestY0() const { return highestY0_; }
    uint32_t imageSize() const { return imageSize_; }
    std::string name() const { return name_; }
    bool captured() const { return captured_ == kYes; }
    bool shown() const { return shown_ == kYes; }

private:
    bool placeable(int x, int y, int mode) const;
    // Saves the screen under the block at (x, y) and draws the image there.
    void drawAt(int x, int y, int mode);

    Painter* painter_;
    ImageBuffer image_;
    ImageBuffer saveUnder_;
    uint32_t imageSize_ = 0;
    int16_t screenWidth_;
    int16_t screenHeight_;
    int16_t x0_, y0_, x1_, y1_;
    int16_t widthSpan_, heightSpan_;
    int16_t lastX_, lastY_;
    int16_t mode_ = 0;
    char name_[kNameLength + 1] = "UNTITLED.BLK";
    int16_t captured_ = kNo;
    int16_t shown_ = kNo;
    int16_t imageHeld_ = kNo;
    int16_t saveUnderHeld_ = kNo;
    int16_t highestX0_;
    int16_t highestY0_;
};

}  // namespace toolkit
