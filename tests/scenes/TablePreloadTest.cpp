// The table's preload: once the table has started and its pictures have arrived, nothing a
// hand can show later (a celebration, any card style, any newcomer's avatar) decodes a
// picture on the main thread, whether pictures come from their files or from the atlases.

#include <cstdio>
#include <functional>
#include <string>

#include "TableFixture.h"
#include "assets/AssetNames.h"
#include "dialogs/DialogLevelUp.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "widgets/Card.h"

namespace {

std::string formatted(const char* pattern, int a, int b = 0) {
    char path[128];
    std::snprintf(path, sizeof path, pattern, a, b);
    return path;
}

struct Showing {
    const char* what;
    std::function<void(stage::Node* table)> show;
};

const Showing kShowings[] = {
    {"the level-up celebration",
     [](stage::Node* table) { EXPECT_NE(poker::DialogLevelUp::create(static_cast<stage::Layer*>(table), 7, 5000), nullptr); }},
    {"every card of every style, face and back",
     [](stage::Node* table) {
         for (int design = 0; design < assets::CARDS.faceDesigns; ++design) {
             for (int card = 0; card < assets::CARDS.cardsPerDesign; ++card) {
                 poker::Card* c = poker::Card::create(card, design, (design * assets::CARDS.cardsPerDesign + card) % assets::CARDS.backDesigns);
                 ASSERT_NE(c, nullptr);
                 c->switchTexture();  // face up
                 table->addChild(c);
             }
         }
     }},
    {"every avatar in both forms",
     [](stage::Node* table) {
         for (int n = assets::AVATARS.first; n <= assets::AVATARS.last; ++n) {
             for (const char* pattern : {assets::AVATARS.pattern, assets::AVATARS.darkPattern}) {
                 stage::Sprite* avatar = stage::Sprite::create(formatted(pattern, n));
                 ASSERT_NE(avatar, nullptr);
                 table->addChild(avatar);
             }
         }
     }},
};

class TablePreloadTest : public TableTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void TearDown() override {
        stage::TextureCache::shared().setAtlasIndex("");
        TableTest::TearDown();
    }
};

TEST_P(TablePreloadTest, NothingShownAfterThePreloadDecodesOnTheMainThread) {
    const Showing& showing = kShowings[std::get<0>(GetParam())];
    const bool atlases = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(showing.what) + (atlases ? ", from the atlases" : ", from the files"));
    stage::TextureCache& cache = stage::TextureCache::shared();
    cache.setAtlasIndex(atlases ? assets::ATLAS.index : "");
    arrive();
    // The frames here run faster than the wall clock: each waits for the decodes under way
    // (a few at a time), as the seconds behind the menu would.
    ASSERT_TRUE(runUntil(
        [&] {
            cache.waitForPendingLoads();
            return cache.preloadingCount() == 0;
        },
        30.0f))
        << "the preloads were never uploaded";
    const std::size_t decodes = cache.mainThreadDecodeCount();
    showing.show(table.get());
    run(1.0f);
    EXPECT_EQ(cache.mainThreadDecodeCount(), decodes);
    EXPECT_TRUE(cache.missingPaths().empty());
}

INSTANTIATE_TEST_SUITE_P(Showings, TablePreloadTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kShowings))), ::testing::Bool()));

}  // namespace
