#pragma once
// The pictures that the texture cache handed out before their pixels were there, and their
// decodes on the pool. A commit, on the game thread, packs the pictures onto atlas pages in the
// order they were asked for (their sizes came from their headers), uploads each picture into
// its page as its decode finishes and makes every waiting texture a region of its page (or a
// texture of its own when too big for one, or the placeholder when its decode failed). The regions
// of earlier pages that the cache handed out meanwhile move onto the new pages with them, so that a
// scene's pictures share pages.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AtlasPacker.h"
#include "DecodePool.h"

namespace engine {

class Texture;

class PictureBatch {
  public:
    explicit PictureBatch(DecodePool& pool) : pool_(pool) {}

    // Starts decoding the file for a pending texture of the file header's size.
    void add(const std::shared_ptr<Texture>& pending, std::string path);
    // A cache hit. A region of an earlier page is decoded again and moved, in its load order,
    // onto the next commit's pages if that commit has pending pictures; else it stays.
    void hit(const std::shared_ptr<Texture>& texture);
    bool empty() const { return pending_ == 0; }
    // `forFrame`: before the running scene draws, when the pictures that the scene placed in its
    // earlier frames come along (not for a use of one picture, which may come amid building).
    void commit(bool forFrame = false);
    // The cache lets go of everything: the pages that moved pictures left go too.
    void releaseRetired() { retired_.clear(); }
    // Another scene runs: what the commits so far put on pages is no longer its own.
    void sceneChanged() {
        scenePictures_.clear();
        sceneChanged_ = true;
    }

  private:
    struct Waiting {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<DecodePool::Job> job;  // none for a hit: it is copied from its page
        bool moving = false;                   // a hit, not a pending texture
    };
    // One picture of a commit, from where it was gathered to where it settles.
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<DecodePool::Job> job;
        bool moving = false;
        PictureSize size;  // its header's, or its region's
        std::string path;  // the file it is decoded from
        AtlasSlot slot;
        bool onPage = false;  // placed on its new page, decoded or copied
        bool hasSlot() const { return slot.page != AtlasSlot::kOwnTexture; }
    };
    // The commit's steps, in order.
    void commitWaiting(bool forFrame);
    void takeSceneAlong(std::vector<Waiting>& batch) const;
    static std::vector<Entry> gather(std::vector<Waiting>& batch);
    static std::vector<std::shared_ptr<Texture>> pack(std::vector<Entry>& entries);
    void place(std::vector<Entry>& entries, const std::vector<std::shared_ptr<Texture>>& pages);
    void settle(const std::vector<Entry>& entries,
                const std::vector<std::shared_ptr<Texture>>& pages);
    void leaveOldPage(const Texture& texture);
    void settleOne(const Entry& entry, const std::vector<std::shared_ptr<Texture>>& pages);
    // Logged once per file (see PictureReports).
    static void reportFailure(const DecodePool::Job& job);
    // A picture whose decode failed shows the placeholder, as a texture of its own.
    static void showPlaceholder(Texture& texture);

    DecodePool& pool_;
    std::vector<Waiting> waiting_;  // in load order
    size_t pending_ = 0;
    // Where each hit waits, so that a scene asking again and again records it once.
    std::unordered_map<const Texture*, size_t> hitAt_;
    // What this scene's commits put on pages: a later commit of the scene takes them along
    // onto its page, so that pictures the scene adds as it is played join the rest.
    std::vector<std::weak_ptr<Texture>> scenePictures_;
    bool sceneChanged_ = false;  // since the last commit
    // Pages that moved regions left, kept to the next commit: quads queued this frame may
    // still name them (none are before a frame).
    std::vector<std::shared_ptr<Texture>> retired_;
};

}  // namespace engine
