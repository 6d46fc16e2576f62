#include "engine/TextureCache.h"

#include <algorithm>

#include "AtlasPages.h"
#include "DecodePool.h"
#include "PictureBatch.h"
#include "PictureReports.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gl/LiveTextures.h"

namespace engine {
namespace {

constexpr int kPlaceholderSize = 32;
constexpr int kPlaceholderCell = 8;

}  // namespace

Image placeholderImage() {
    return placeholderImage(kPlaceholderSize, kPlaceholderSize);
}

std::shared_ptr<Texture> placeholderTexture(std::string source) {
    Image placeholder = placeholderImage();
    std::shared_ptr<Texture> texture = Texture::fromImage(placeholder, std::move(source));
    texture->retainImage(placeholder);  // no file gives it back
    return texture;
}

Image placeholderImage(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            uint8_t* p = &image.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    return image;
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : batch_(std::make_shared<PictureBatch>(DecodePool::shared())) {}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::addImage(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it != textures_.end()) {
        batch_->hit(it->second);
        return it->second;
    }
    std::string path = FileUtils::instance().fullPathForFilename(fileName);
    const PictureSizeResult header =
        readPngHeader(path, std::min(kMaxPictureSide, Texture::maxEdge()));
    std::shared_ptr<Texture> texture;
    if (header.size) {
        texture = Texture::pending(header.size->width, header.size->height, fileName, batch_);
        texture->setFilePath(path);
        batch_->add(texture, path);
    } else {
        // Once per file: a scene that comes back after a clean-up would otherwise log it again.
        if (firstReportOf(path))
            log("texture cache: cannot load '%s' (%s); showing a placeholder", fileName.c_str(),
                header.error.c_str());
        texture = placeholderTexture(fileName);
    }
    textures_.emplace(fileName, texture);
    return texture;
}

void TextureCache::commitPending() {
    batch_->commit();
}

void TextureCache::commitForFrame() {
    batch_->commit(true);
}

void TextureCache::sceneChanged() {
    batch_->sceneChanged();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    if (hook_) hook_("remove-unused");
}

size_t TextureCache::unusedCount() const {
    return size_t(std::count_if(textures_.begin(), textures_.end(),
                                [](const auto& entry) { return entry.second.use_count() == 1; }));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    batch_->releaseRetired();
    if (hook_) hook_("remove-all");
}

void TextureCache::reset() {
    textures_.clear();
    batch_->releaseRetired();
    forgetPictureReports();
}

void TextureCache::reloadLiveTextures() {
    // The old names died with the old context and the new one may hand them out again, so no
    // texture may keep one (render targets too: they allocate afresh when restored).
    forgetLiveTextureNames();
    for (Texture* t : liveTextures()) {
        if (const Image* kept = t->retainedImage()) {
            t->upload(*kept);
        } else if (!t->filePath().empty()) {
            ImageResult loaded = loadPng(t->filePath());
            if (loaded.ok) {
                t->upload(loaded.image);
            } else {
                // A file that broke since its first load, logged at the first reload only.
                if (firstReportOf(t->filePath()))
                    log("texture cache: cannot reload '%s'", t->filePath().c_str());
                t->upload(placeholderImage());
            }
        }
        // Atlas pages are made again below; render targets restore their own content.
    }
    rebuildAtlasPages(DecodePool::shared());
}

}  // namespace engine
