#pragma once
// The pictures that the texture cache handed out before their pixels were there, and their
// decodes on the pool. A commit, on the game thread, packs the pictures onto atlas pages in the
// order they were asked for (their sizes came from their headers), uploads each picture into
// its page as its decode finishes and makes every waiting texture a region of its page (or a
// texture of its own when too big for one).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DecodePool.h"

namespace engine {

class Texture;

class PictureBatch {
  public:
    explicit PictureBatch(DecodePool& pool) : pool_(pool) {}

    // Starts decoding the file for a pending texture of the file header's size.
    void add(const std::shared_ptr<Texture>& pending, std::string path);
    bool empty() const { return waiting_.empty(); }
    void commit();
    // Decode failures are logged once per file; a fresh start logs them again.
    void forgetReported() { reported_.clear(); }

  private:
    struct Waiting {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<DecodePool::Job> job;
    };
    void reportFailure(const DecodePool::Job& job);

    DecodePool& pool_;
    std::vector<Waiting> waiting_;
    std::set<std::string> reported_;
};

}  // namespace engine
