// The embedded pack as drawn from the shipped templates: what a child must be able to tell apart
// and what must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetManifest.h"
#include "TestPaths.h"
#include "art/TemplateLibrary.h"

namespace {

using assettools::AssetRow;

class ShippedPack : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        auto manifest =
            assettools::loadManifest(testing_support::sourceDir() + "/assets/manifest.tsv");
        ASSERT_TRUE(manifest.ok) << manifest.error;
        rows_ = new std::vector<AssetRow>(manifest.rows);
        auto loaded = assettools::TemplateLibrary::load(
            testing_support::sourceDir() + "/assets/templates", *rows_);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        library_ = new assettools::TemplateLibrary(std::move(loaded.library));
    }
    static void TearDownTestSuite() {
        delete library_;
        delete rows_;
    }

    static const AssetRow& row(const std::string& file) {
        for (const AssetRow& r : *rows_)
            if (r.file == file) return r;
        ADD_FAILURE() << file << " is not in the manifest";
        return rows_->front();
    }
    static engine::Image draw(const AssetRow& r) {
        assettools::SvgRenderResult drawn = library_->draw(r);
        EXPECT_TRUE(drawn.ok) << drawn.error;
        return drawn.image;
    }

    static std::vector<AssetRow>* rows_;
    static assettools::TemplateLibrary* library_;
};
std::vector<AssetRow>* ShippedPack::rows_ = nullptr;
assettools::TemplateLibrary* ShippedPack::library_ = nullptr;

// Pixels whose colour or cover differ by more than a faint anti-aliasing step.
int visiblyDifferent(const engine::Image& a, const engine::Image& b) {
    constexpr int kStep = 40;
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 4; ++c)
            most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        count += most > kStep;
    }
    return count;
}

// A child tells a blink from open eyes at phone size: some hundreds of pixels of a face.
constexpr int kVisibleChange = 150;

TEST_F(ShippedPack, EveryReactionFrameOfACharacterDiffersVisiblyFromTheOthers) {
    for (const char* face : {"santa-man", "santa-girl-bath", "santa-girl-salon"}) {
        std::map<std::string, engine::Image> frames;  // by look: one picture per distinct look
        for (const AssetRow& r : *rows_)
            if (r.picture.name == face && !frames.count(r.look)) frames[r.look] = draw(r);
        ASSERT_GE(frames.size(), 8u) << face;
        for (auto a = frames.begin(); a != frames.end(); ++a)
            for (auto b = std::next(a); b != frames.end(); ++b)
                EXPECT_GT(visiblyDifferent(a->second, b->second), kVisibleChange)
                    << a->first << " against " << b->first;
    }
}

using Colour = std::array<uint8_t, 3>;

// The colour most of the picture's opaque pixels have.
Colour mainColour(const engine::Image& image) {
    std::map<Colour, int> counts;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        if (image.rgba[i + 3] == 255)
            ++counts[{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]}];
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& x, const auto& y) { return x.second < y.second; });
    return most == counts.end() ? Colour{} : most->first;
}

// Percent of the opaque pixels that have exactly this colour.
int shareOf(const engine::Image& image, Colour colour) {
    int opaque = 0, matching = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] != 255) continue;
        ++opaque;
        matching += Colour{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]} == colour;
    }
    return opaque == 0 ? 0 : matching * 100 / opaque;
}

// A lock reads as its dye when the dye is a main fill of it: on a 16-pixel-wide strand the
// outline, shade and highlight tones and the edges take most pixels (a curl's back turns are
// in the shade), and no other dye shows in it.
constexpr int kDyeShare = 10;

TEST_F(ShippedPack, EachDyesStrandsAreTheColourOfItsSwatch) {
    constexpr int kDyes = 15;
    std::vector<Colour> swatches;
    for (int k = 1; k <= kDyes; ++k)
        swatches.push_back(mainColour(draw(row("Color" + std::to_string(k) + "_ipad.png"))));
    for (int k = 1; k <= kDyes; ++k) {
        std::string n = std::to_string(k);
        for (const std::string& strand :
             {"Character_Hair" + n + "_ipad.png", "Character_CurlyHair" + n + "_ipad.png",
              "Short_Hair" + n + "_ipad.png", "Color" + n + "_Blow_Animation1_ipad.png"}) {
            engine::Image lock = draw(row(strand));
            EXPECT_GE(shareOf(lock, swatches[k - 1]), kDyeShare) << strand;
            for (int other = 1; other <= kDyes; ++other) {
                if (other == k || swatches[other - 1] == swatches[k - 1]) continue;
                EXPECT_EQ(shareOf(lock, swatches[other - 1]), 0) << strand << ", dye " << other;
            }
        }
    }
}

TEST_F(ShippedPack, EveryTemplateIsUsedAndEveryPictureShowsSomething) {
    std::set<std::string> used;
    for (const AssetRow& r : *rows_) {
        if (r.isSound()) continue;
        used.insert(r.picture.name);
        engine::Image image = draw(r);
        bool drawn = false;
        for (size_t i = 3; i < image.rgba.size() && !drawn; i += 4)
            drawn = image.rgba[i] != 0;
        EXPECT_TRUE(drawn) << r.file << " is blank";
    }
    for (const auto& entry :
         std::filesystem::directory_iterator(testing_support::sourceDir() + "/assets/templates")) {
        if (entry.path().extension() != ".svg") continue;
        EXPECT_TRUE(used.count(entry.path().stem().string()))
            << entry.path().filename() << " is drawn by no row of the manifest";
    }
}

}  // namespace
