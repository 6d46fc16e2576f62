#pragma once
// Pictures by file name, loaded once from the asset folder and kept until removed.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

class PictureBatch;

class TextureCache {
  public:
    static TextureCache& instance();
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for that file, of the size its header gives. Its pixels are decoded on the
    // decode pool and packed with the other pictures asked for since the last commit onto atlas
    // pages; until then it is pending (see Texture). A bad picture shows the placeholder, kept
    // under that name: at once for a file that is missing, not a regular file or whose header
    // is refused (a side above kMaxPictureSide or the GL's largest, or more pixels than the
    // file can hold), from the commit on for pixels that fail to decode or do not match the
    // header. Each such file is logged once, at its first load. A hit on a picture of an
    // earlier page moves it onto the next commit's pages if that commit has pictures of its
    // own, so that a scene draws from its own page.
    std::shared_ptr<Texture> addImage(const std::string& fileName);
    // Waits for the pending pictures and puts them on the GPU.
    void commitPending();
    // The same, before the running scene draws its frame: the pictures it placed in its earlier
    // frames move along with those it added since.
    void commitForFrame();
    // Another scene runs (the director tells): the pictures placed so far are not its own.
    void sceneChanged();
    bool contains(const std::string& fileName) const { return textures_.count(fileName) != 0; }
    size_t size() const { return textures_.size(); }

    // Forgets that file's texture (sprites that show it keep it): the next addImage reads the
    // file again, for a file that changes on disk.
    void removeTexture(const std::string& fileName) { textures_.erase(fileName); }
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    // How many textures nothing but the cache holds.
    size_t unusedCount() const;
    void removeAllTextures();
    // As new: no textures, and bad pictures are logged again (hosts and tests that start over).
    void reset();

    // Told "remove-unused" or "remove-all" (for traces).
    void setHook(std::function<void(const std::string& what)> hook) { hook_ = std::move(hook); }

    // After the GL context was lost and re-created: upload every live texture again (from its
    // file or kept picture) under a new name, each atlas page made again from its files.
    static void reloadLiveTextures();

  private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::function<void(const std::string&)> hook_;
    std::shared_ptr<PictureBatch> batch_;
};

// The picture a bad file shows: a small magenta and white checkerboard; of a given size for a
// picture of an atlas page whose file broke after its first load.
Image placeholderImage();
Image placeholderImage(int width, int height);
// A texture of its own showing placeholderImage(), kept for reloads after a context loss.
std::shared_ptr<Texture> placeholderTexture(std::string source);

}  // namespace engine
