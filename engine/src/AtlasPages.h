#pragma once
// Atlas pages: what each is made of, its pictures uploaded into place as their decodes finish,
// and every live page made again after a context loss.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DecodePool.h"
#include "engine/Image.h"

namespace engine {

class Texture;

// Each picture's border on a page, filled with its edge pixels: linear filtering at a
// picture's edge reads one pixel beyond it, which must look as clamping its own texture would.
inline constexpr int kAtlasPadding = 1;
// The page edge where the GL allows it: a screen-sized picture and many small ones a page.
inline constexpr int kAtlasPageEdge = 2048;

struct AtlasMember {
    std::string path;  // the file it is decoded from
    int x = 0, y = 0;  // its top-left pixel on the page
    PictureSize size;
    std::weak_ptr<Texture> region;  // the picture as handed out; gone once let go
};

struct AtlasPageRecipe {
    PictureSize size;
    std::vector<AtlasMember> members;
    // How many members were held when the page was last laid out (see AtlasCompaction).
    size_t laidOut = 0;
};

// Whether the decode gave the picture its header promised: a decode that failed, or gave
// another size (data that does not fit the header, or a file that changed), did not.
bool decodedAsHeader(const PictureSize& header, const ImageResult& decoded);

// One picture on its way onto a page.
struct PagePlacement {
    Texture* page;
    AtlasMember member;
    std::shared_ptr<DecodePool::Job> job;  // none for a picture copied from its old page
    // Already shown from another page, whence it is copied with its border, on the GPU; a copy
    // that cannot be made leaves the picture there.
    const Texture* from = nullptr;
    int fromX = 0, fromY = 0;
};
// Copies each moving picture from its old page, then uploads each other one, with its border,
// into its place as soon as its decode is done, so the uploads go on while the pool still
// decodes. A decode not as its header is uploaded nowhere: `failed` hears of it. Returns the
// positions of the moving pictures that could not be copied.
std::set<size_t> placeAsDecoded(
    DecodePool& pool, std::vector<PagePlacement> placements,
    const std::function<void(const PagePlacement&, const DecodePool::Job&)>& failed);

// Keeps the recipe for as long as the page lives.
void rememberAtlasPage(const std::shared_ptr<Texture>& page, AtlasPageRecipe recipe);
// Whether the live page's recipe has that picture from that file at that place.
bool isAtlasMember(const Texture& page, const std::string& path, int x, int y);
// The picture moved to another page: a rebuild no longer decodes it into this one.
void leaveAtlasPage(const Texture& page, const std::string& path, int x, int y);
// The live pages, each with its recipe, which forgets the pictures that were let go.
struct HeldAtlasPage {
    std::shared_ptr<Texture> page;
    AtlasPageRecipe* recipe;
};
std::vector<HeldAtlasPage> heldAtlasPages();
bool isAtlasPage(const Texture& texture);
// The pixels of the pictures held on the live pages, each once.
size_t heldAtlasPictureBytes();
// After a context loss: every live page decoded again from its files on the pool and uploaded
// into a new name, each held picture in its old place.
void rebuildAtlasPages(DecodePool& pool);

}  // namespace engine
