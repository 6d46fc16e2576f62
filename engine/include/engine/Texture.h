#pragma once
// A picture on the GPU, or a sub-rectangle of one (an atlas page), with its own texture
// coordinates. Every live texture is known to the renderer so that it can be re-uploaded when
// the GL context is lost and re-created. A pending texture knows only its size until the
// batch of pictures it waits in is committed, which the first use of its GL name or texture
// coordinates does.
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

class PictureBatch;
struct PictureCoverage;

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    // Uploads the picture. `source` names where it came from (file name or a description).
    static std::shared_ptr<Texture> fromImage(const Image& image, std::string source);
    // A texture of the given size with no picture, for render targets.
    static std::shared_ptr<Texture> blank(int width, int height, std::string source);
    // Storage for pictures uploaded in parts (an atlas page), the top row first like fromImage.
    static std::shared_ptr<Texture> storage(int width, int height, std::string source);
    // A sub-rectangle (in pixels, top-left origin) of a larger texture.
    static std::shared_ptr<Texture> region(std::shared_ptr<Texture> page, int x, int y, int w,
                                           int h, std::string source);
    static std::shared_ptr<Texture> pending(int width, int height, std::string source,
                                            std::shared_ptr<PictureBatch> batch);
    // The largest edge the GL takes.
    static int maxEdge();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in pixels of the region this texture shows.
    int width() const { return width_; }
    int height() const { return height_; }
    Size contentSize() const { return {float(width_), float(height_)}; }
    const std::string& source() const { return source_; }
    // Texture coordinates of the region: left, bottom, right, top. GL's image rows are uploaded
    // top row first, so v grows downward in the picture.
    float u0() const { return settled().u0_; }
    float v0() const { return settled().v0_; }
    float u1() const { return settled().u1_; }
    float v1() const { return settled().v1_; }

    // The GL name to bind (the page's for a region). 0 before the first upload.
    unsigned glName() const;

    // After a context loss: forget the dead name and upload again. The caller supplies the
    // picture (from the file, or a render target's saved content).
    void forgetGLName();
    void upload(const Image& image);
    void allocate(int width, int height);
    // The picture into the texture's pixels from (x, y), top-left origin.
    void uploadPart(const Image& image, int x, int y);
    // A rectangle of another texture's pixels (top-left at fromX, fromY) into this one's at
    // (x, y), on the GPU; false when either has no GL name.
    bool copyPart(const Texture& from, int fromX, int fromY, int width, int height, int x, int y);
    bool isRegion() const { return page_ != nullptr; }
    bool isPending() const { return batch_ != nullptr; }
    // What a commit makes of a pending texture: a region of `page` at (x, y), or a texture of
    // its own with that picture. A region already settled moves to the new page and place.
    void settleOnPage(std::shared_ptr<Texture> page, int x, int y);
    // The page of a region and its top-left pixel there.
    const std::shared_ptr<Texture>& page() const { return page_; }
    int pageX() const { return pageX_; }
    int pageY() const { return pageY_; }
    void settleAlone(const Image& image);
    // Kept for textures that no file can give back (generated pictures).
    const Image* retainedImage() const { return retained_.get(); }
    void retainImage(const Image& image) { retained_ = std::make_unique<Image>(image); }
    // The file a reload reads again ("" for textures that no file holds).
    const std::string& filePath() const { return filePath_; }
    void setFilePath(std::string path) { filePath_ = std::move(path); }
    // Where the picture has pixels (found when it was decoded, or kept by a render target for
    // its content); none when unknown, and the picture is drawn whole.
    const PictureCoverage* coverage() const { return coverage_.get(); }
    void setCoverage(std::shared_ptr<const PictureCoverage> coverage) {
        coverage_ = std::move(coverage);
    }

  private:
    Texture() = default;
    const Texture& settled() const {
        if (batch_) commitBatch();
        return *this;
    }
    void commitBatch() const;
    void placeIn(const Texture& page, int x, int y);
    unsigned name_ = 0;
    int width_ = 0, height_ = 0;
    int pageX_ = 0, pageY_ = 0;
    float u0_ = 0, v0_ = 1, u1_ = 1, v1_ = 0;
    std::string source_, filePath_;
    std::shared_ptr<Texture> page_;
    std::unique_ptr<Image> retained_;
    std::shared_ptr<PictureBatch> batch_;
    std::shared_ptr<const PictureCoverage> coverage_;
};

}  // namespace engine
