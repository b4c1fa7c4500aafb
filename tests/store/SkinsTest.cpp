// The skins panel: where the row stands, the arrows' ends, which figures are
// drawn, buying and wearing (exact coins, a short price list, two presses in
// one frame, too few coins opening the store), and the camera's glide back.
#include "StoreFixture.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "store/SkinSlot.h"
#include "store/SkinsPanel.h"

class Skins : public StoreFixture {
protected:
    SkinsPanel& open(int coins, int worn = 0) {
        openMap(coins);
        record().currentPlayerSkin = worn;
        SkinsPanel& p = *SkinsPanel::Instance;
        p.openSkinsPanel();
        step();
        return p;
    }
    std::vector<int> drawn(SkinsPanel& p) {
        std::vector<int> out;
        for (SkinSlot* s : p.slots)
            if (s->drawn()) out.push_back(s->idx);
        return out;
    }
};

TEST_F(Skins, TheRowCentresTheWornSkinAndOnlyItsNeighboursAreDrawn) {
    SkinsPanel& p = open(0, 3);
    EXPECT_EQ(p.currentSkinIdx, 3);
    EXPECT_NEAR(p.skinsContainer->localPosition().x, 52.2f - 90, 1e-4);
    EXPECT_EQ(drawn(p), (std::vector<int>{2, 3, 4}));
    p.nextLeft();
    p.nextLeft();
    EXPECT_EQ(p.currentSkinIdx, 5);
    p.nextLeft();  // the last skin: the arrow stops
    EXPECT_EQ(p.currentSkinIdx, 5);
    EXPECT_EQ(drawn(p), (std::vector<int>{4, 5}));
    for (int i = 0; i < 7; ++i) p.nextRight();
    EXPECT_EQ(p.currentSkinIdx, 0);
    EXPECT_EQ(drawn(p), (std::vector<int>{0, 1}));
    EXPECT_EQ(record().currentPlayerSkin, 3);  // stepping changes nothing
}

TEST_F(Skins, BuyingWithExactlyEnoughCoinsWearsTheSkinAndTwoPressesChargeOnce) {
    SkinsPanel& p = open(100);  // skin 2 costs 100
    p.nextLeft();
    p.nextLeft();
    EXPECT_EQ(p.textPrice->text(), "100 <sprite=0>");
    EXPECT_EQ(p.textButtonBuy->text(), "Unlock");
    p.buy();
    p.buy();  // the same frame
    EXPECT_EQ(record().coins, 0);
    EXPECT_EQ(record().currentPlayerSkin, 2);
    EXPECT_EQ(record().unlockedSkins[2], 1);
    EXPECT_TRUE(p.iconCheckmark->activeSelf());
    EXPECT_EQ(p.textCoins->text(), "0<sprite=0>");
    EXPECT_FALSE(StoreWindow::Instance->isShown());
    // Saved: a fresh load of the record wears it.
    load(2);
    EXPECT_EQ(record().currentPlayerSkin, 2);
    EXPECT_EQ(record().coins, 0);
}

TEST_F(Skins, TooFewCoinsOpensTheStoreAndChangesNothing) {
    SkinsPanel& p = open(99);
    p.nextLeft();
    p.nextLeft();
    p.buy();
    EXPECT_TRUE(StoreWindow::Instance->isShown());
    EXPECT_EQ(record().coins, 99);
    EXPECT_EQ(record().currentPlayerSkin, 0);
}

TEST_F(Skins, ASkinWithoutAPriceIsNotForSale) {
    SkinsPanel& p = open(1000);
    record().skinsPrices.resize(3);  // prices for skins 0-2 only
    for (int i = 0; i < 4; ++i) p.nextLeft();
    EXPECT_EQ(p.currentSkinIdx, 4);
    p.setBuyButton();
    EXPECT_EQ(p.textPrice->text(), "-");
    p.buy();
    EXPECT_EQ(record().coins, 1000);
    EXPECT_EQ(record().currentPlayerSkin, 0);
    EXPECT_FALSE(StoreWindow::Instance->isShown());
}

TEST_F(Skins, WearingAnUnlockedSkinAndTheGlideBack) {
    openMap(0);
    record().unlockedSkins[1] = 1;
    eng::Camera* cam = eng::Camera::main();
    const float y0 = cam->transform().position().y, size0 = cam->orthographicSize;
    SkinsPanel& p = *SkinsPanel::Instance;
    p.openSkinsPanel();
    seconds(3);
    EXPECT_FLOAT_EQ(cam->transform().position().y, y0 - p.skinDrop);
    EXPECT_FLOAT_EQ(cam->orthographicSize, p.sizeCamSkinSel);
    EXPECT_FALSE(p.cameraMovingDown || p.cameraZoomingDown);
    // The fair's backdrop fills the view (no map above it), and the figures stand
    // on the platform: a bunny's feet are 8 px under its position.
    ASSERT_TRUE(p.backdrop && p.backdrop->activeSelf());
    const eng::Rect view = cam->worldView(eng::Canvas::screenSize());
    const eng::Rect cover = p.backdrop->getComponent<eng::SpriteRenderer>()->bounds();
    EXPECT_TRUE(cover.contains({view.minX, view.minY}) && cover.contains({view.maxX, view.maxY}));
    const eng::SpriteRenderer* platform = nullptr;
    for (auto* r : eng::findObjectsOfType<eng::SpriteRenderer>())
        if (r->gameObject().name() == "Stage") platform = r;
    ASSERT_TRUE(platform);
    for (SkinSlot* slot : p.slots)
        EXPECT_NEAR(slot->transform().position().y - 8, platform->bounds().maxY, 0.1f) << slot->idx;
    p.nextLeft();
    EXPECT_EQ(p.textButtonBuy->text(), "Wear");
    p.buy();
    EXPECT_EQ(record().currentPlayerSkin, 1);
    press(back);  // the back key closes the panel
    seconds(3);
    EXPECT_FALSE(WorldMap::Instance->skinsPanelOpen);
    EXPECT_FLOAT_EQ(cam->transform().position().y, y0);
    EXPECT_FLOAT_EQ(cam->orthographicSize, size0);
    EXPECT_FALSE(p.backdrop->activeSelf()) << "the backdrop stays under the map's view";
}
