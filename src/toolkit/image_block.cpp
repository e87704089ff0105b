/*
 * Copies a rectangle of the screen into one buffer, then pastes it elsewhere while a second buffer
 * keeps the pixels it covers. The order is capture(), show(), moveBy() as often as wanted, then
 * hide(), after which show() may come again; flags refuse a call out of turn. show() and moveBy()
 * both draw through drawAt(), which refills the second buffer and records the position those
 * pixels belong to.
 */
#include "toolkit/image_block.h"

#include <cstring>

namespace toolkit {

// The spans are one less than the pixel counts, hence the extra -1 in the limits: x 10 to 59 on a
// 640-wide screen gives span 49 and highest x0 590, and 590 + 49 is 639, the last column.
ImageBlock::ImageBlock(int x0, int y0, int x1, int y1, int screenWidth, int screenHeight,
                       Painter* painter)
    : painter_(painter),
      screenWidth_(static_cast<int16_t>(screenWidth)),
      screenHeight_(static_cast<int16_t>(screenHeight)),
      x0_(static_cast<int16_t>(x0)),
      y0_(static_cast<int16_t>(y0)),
      x1_(static_cast<int16_t>(x1)),
      y1_(static_cast<int16_t>(y1)),
      widthSpan_(static_cast<int16_t>(x1 - x0)),
      heightSpan_(static_cast<int16_t>(y1 - y0)),
      lastX_(static_cast<int16_t>(x0)),
      lastY_(static_cast<int16_t>(y0)),
      highestX0_(static_cast<int16_t>(screenWidth - (x1 - x0) - 1)),
      highestY0_(static_cast<int16_t>(screenHeight - (y1 - y0) - 1)) {}

ImageBlock::~ImageBlock() {
    if (saveUnderHeld_ == kYes) painter_->freeImage(saveUnder_);
    if (imageHeld_ == kYes) painter_->freeImage(image_);
}

int16_t ImageBlock::capture() {
    if (imageHeld_ == kYes || saveUnderHeld_ == kYes) return kFailed;
    image_ = painter_->newImage(x0_, y0_, x1_, y1_);
    if (!image_) return kFailed;
    imageHeld_ = kYes;
    imageSize_ = painter_->imageSize(x0_, y0_, x1_, y1_);
    painter_->getImage(x0_, y0_, x1_, y1_, image_);
    saveUnder_ = painter_->newImage(x0_, y0_, x1_, y1_);
    if (!saveUnder_) return kFailed;
    saveUnderHeld_ = kYes;
    painter_->getImage(x0_, y0_, x1_, y1_, saveUnder_);
    captured_ = kYes;
    return kDone;
}

bool ImageBlock::placeable(int x, int y, int mode) const {
    return x >= 0 && y >= 0 && x <= highestX0_ && y <= highestY0_ && mode >= kLowestMode &&
           mode <= kHighestMode;
}

void ImageBlock::drawAt(int x, int y, int mode) {
    // Must come before the paste, or the block itself would be saved as background.
    painter_->getImage(x, y, x + widthSpan_, y + heightSpan_, saveUnder_);
    // OR and NOT are drawn as a plain copy.
    if (mode == kXorMode) {
        painter_->putImageXor(x, y, image_);
    } else if (mode == kAndMode) {
        painter_->putImageAnd(x, y, image_);
    } else {
        painter_->putImageCopy(x, y, image_);
    }
    lastX_ = static_cast<int16_t>(x);
    lastY_ = static_cast<int16_t>(y);
}

int16_t ImageBlock::show(int x, int y, int mode) {
    // A block already shown is refused because drawAt() would overwrite the only copy of the
    // screen under it.
    if (shown_ == kYes || captured_ != kYes || !placeable(x, y, mode)) return kFailed;
    x0_ = static_cast<int16_t>(x);
    y0_ = static_cast<int16_t>(y);
    mode_ = static_cast<int16_t>(mode);
    drawAt(x, y, mode);
    shown_ = kYes;
    return kDone;
}

int16_t ImageBlock::hide() {
    if (shown_ != kYes) return kFailed;
    painter_->putImageCopy(lastX_, lastY_, saveUnder_);
    shown_ = kNo;
    return kDone;
}

// The new corner is kept even when the move is refused; the picture stays
// where it was and the next move starts from the last drawn position.
int16_t ImageBlock::moveBy(int dx, int dy, int mode) {
    if (shown_ != kYes) return kFailed;
    x0_ = static_cast<int16_t>(lastX_ + dx);
    y0_ = static_cast<int16_t>(lastY_ + dy);
    if (!placeable(x0_, y0_, mode)) return kFailed;
    // The old background goes back before drawAt() saves the new one; where the two places
    // overlap, the save would otherwise pick up the old picture.
    painter_->putImageCopy(lastX_, lastY_, saveUnder_);
    mode_ = static_cast<int16_t>(mode);
    drawAt(x0_, y0_, mode);
    return kDone;
}

int16_t ImageBlock::setName(const std::string& name) {
    // The name must have exactly 12 characters, as "UNTITLED.BLK" has; shorter ones are refused,
    // not padded.
    if (name.size() != kNameLength) return kFailed;
    std::memcpy(name_, name.data(), kNameLength);
    name_[kNameLength] = '\0';
    return kDone;
}

}  // namespace toolkit
