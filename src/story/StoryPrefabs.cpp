/*
 * Builds the castle objects of the story from their map definitions: doors, lock tiles, lava,
 * dialogues and the entrances that tie them together. A builder adds the components, reads the
 * properties over their defaults and fails on bad values. Links to other map objects go through
 * MapRef: the MapRefBinder gets a lambda that stores the target, and CastleContent gets a check
 * that the target exists and, where it matters, has the right component. registerStoryPrefabs puts
 * the builders under their names in the factory.
 */
#include "story/StoryPrefabs.h"

#include <string>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Image.h"
#include "level/bosses/CastleContent.h"
#include "level/bosses/ChaserBoss.h"
#include "level/enemies/WormEnemy.h"
#include "level/health/Health.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "story/BossLifeBar.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"
#include "story/DialoguePanel.h"
#include "story/LavaCastleDialogue.h"
#include "story/LavaCastleEntrance.h"
#include "level/bosses/BossArenaTrigger.h"
#include "level/bosses/WalkingBoss.h"
#include "story/RisingLava.h"
#include "level/hazards/KillZone.h"
#include "story/WormCastleDialogue.h"
#include "story/WormCastleEntrance.h"

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties;

void buildChaseDialogue(GameObject& o, const ObjectDef&, Properties& p) {
    auto& d = o.addComponent<ChaseCastleDialogue>();
    // The value set before the read is the default, here for a map that names no speaker.
    std::string speaker = "crow";
    p.read("speaker", speaker);
    p.read("linePrefix", d.linePrefix);
    p.read("textSpeed", d.textSpeed);
    if (d.textSpeed < 0) p.fail("textSpeed must not be negative");
    d.sprites_speaker = story::speakerPictures(speaker);
    // Two pictures are demanded because a speaker has a "_0" and a "_1" portrait; with one file
    // missing the list is too short.
    if (d.sprites_speaker.size() < 2) p.fail("no portraits \"" + speaker + "_0\" and \"" + speaker + "_1\" for the speaker");
    const story::DialoguePanel panel = story::buildDialoguePanel(o, false);
    d.animator = panel.bars;
    d.go_image_speaker = panel.speaker;
    d.image_speaker = panel.speakerImage;
    d.text_dialogue = panel.text;
}

void buildChaseEntrance(GameObject& o, const ObjectDef& def, Properties& p) {
    // A layer the map chose is kept; only layer 0 is replaced. std::max turns a negative answer
    // for an unknown layer name into 0, so it does not become the object's layer.
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<ChaseCastleEntrance>();
    // These catch a property that is absent; the require checks below catch one that points at the
    // wrong kind of object.
    if (!p.has("boss")) p.fail("a ChaseCastleEntrance needs its boss (an inactive ChaserBoss)");
    if (!p.has("dialogueController")) p.fail("a ChaseCastleEntrance needs its dialogueController (a ChaseCastleDialogue)");
    const MapRef boss = MapRef::read(p, "boss", def);
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    // door is a reference to the component, so capturing it by reference still reaches the
    // component after this builder has returned. The MapRefs are locals and are therefore copied
    // into the checks below.
    binder.add(boss, [&door](GameObject& t) { door.boss = &t; });
    // Stores null when the target lacks the component; the check below reports that case by name.
    binder.add(dialogue, [&door](GameObject& t) { door.dialogueController = t.getComponent<ChaseCastleDialogue>(); });
    CastleContent& check = CastleContent::forObject(p);
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<ChaserBoss>(); },
                  "boss is not a ChaserBoss of the map");
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<ChaseCastleDialogue>(); },
                  "dialogueController is not a ChaseCastleDialogue of the map");
}

void buildWormDialogue(GameObject& o, const ObjectDef&, Properties& p) {
    auto& d = o.addComponent<WormCastleDialogue>();
    std::string speaker = "grub";
    p.read("speaker", speaker);
    p.read("linePrefix", d.linePrefix);
    p.read("textSpeed", d.textSpeed);
    p.read("bossMusic", d.bossMusic);
    p.read("roomViewSize", d.roomViewSize);
    // The view's point has no usable default, so the map must give it, while roomViewSize may be
    // left out.
    if (!p.has("roomView")) p.fail("a WormCastleDialogue needs its roomView, the point of the room its wide view shows");
    p.read("roomView", d.roomView);
    if (d.textSpeed < 0) p.fail("textSpeed must not be negative");
    // Written as a negation so that a NaN fails too, which a test for <= 0 would let through.
    if (!(d.roomViewSize > 0)) p.fail("roomViewSize must be above 0");
    d.sprites_speaker = story::speakerPictures(speaker);
    if (d.sprites_speaker.size() < 2) p.fail("no portraits \"" + speaker + "_0\" and \"" + speaker + "_1\" for the speaker");
    const story::DialoguePanel panel = story::buildDialoguePanel(o, false);
    d.animator = panel.bars;
    d.go_image_speaker = panel.speaker;
    d.image_speaker = panel.speakerImage;
    d.text_dialogue = panel.text;
}

eng::Sprite doorLook(const char* clip) {
    const eng::SpriteSheet* s = eng::SpriteSheet::load("sprites/door.json");
    // Without the sheet or the clip the sprite is empty, so a door then has no picture but keeps
    // its collider.
    return s && s->clip(clip) ? s->firstOfClip(clip) : eng::Sprite{};
}

// The boss room's doors: solid while shut, drawn open or closed by the castle's door.
// The door's art stands on its bottom edge (pivot at its feet), so the object
// stands there too and its box rises from it; a centred object drew the door
// floating half its height over the floor.
void buildCastleDoor(GameObject& o, const ObjectDef& def, Properties&) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Solid")));
    // Both sides must be positive; otherwise the whole size falls back to 16 x 32, not just the
    // bad side.
    const eng::Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : eng::Vec2{16, 32};
    // The definition gives the centre, so the object drops by half its height and the box is
    // raised by the same amount. A 16 x 32 door defined at y 100 stands at 84, and its box spans
    // 84 to 116, centred on 100 again.
    o.transform().setPosition({def.position.x, def.position.y - size.y / 2, 0});
    o.addComponent<eng::BoxCollider>(size, eng::Vec2{0, size.y / 2}).isStatic = true;
    // Starts with the open picture although the box is solid; the entrance sets picture and
    // collider together through setDoors.
    o.addComponent<eng::SpriteRenderer>(doorLook("open")).sortingOrder = 5;
}

// A tile that bars the way on until the boss is beaten: solid, with its crumble.
void buildLockTile(GameObject& o, const ObjectDef& def, Properties&) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Solid")));
    o.addComponent<eng::BoxCollider>(def.size.x > 0 ? def.size : eng::Vec2{16, 16}).isStatic = true;
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 5;
    // buildWormEntrance recognises a lock tile by this component, so a tile without it fails the
    // map's check.
    o.addComponent<eng::Animator>("anim/lock_tile.anim.json");
}

void buildWormEntrance(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<WormCastleEntrance>();
    // lockTile_0 stands for the whole numbered row: at least one tile is required, further ones
    // are optional.
    for (const char* name : {"boss", "dialogueController", "doors", "lockTile_0", "roomView"})
        if (!p.has(name)) p.fail(std::string("a WormCastleEntrance needs its ") + name);
    p.read("roomView", door.roomView);
    p.read("lockViewSize", door.lockViewSize);
    door.sprite_door_open = doorLook("open");
    door.sprite_door_closed = doorLook("closed");
    // Built before the boss is bound, because the lambda below hands the worm's health to it.
    BossLifeBar& lifeBar = BossLifeBar::build(o);
    door.hud_fight = &lifeBar.gameObject();
    CastleContent& check = CastleContent::forObject(p);
    const MapRef boss = MapRef::read(p, "boss", def);
    binder.add(boss, [&door, &lifeBar](GameObject& t) {
        door.boss = t.getComponent<WormEnemy>();
        Health* h = t.getComponent<Health>();
        lifeBar.health = h;
        // The defeat is the worm's death: its health tells it before the worm goes away.
        if (h) h->OnDeathEvent.add([&door, &lifeBar] {
            // The bar lets go of the worm before the door reacts, so the hide animation started by
            // BossDefeated plays on a bar that no longer holds the boss.
            lifeBar.forgetBoss();
            door.BossDefeated();
        });
    });
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<WormEnemy>(); },
                  "boss is not a WormEnemy of the map");
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    binder.add(dialogue, [&door](GameObject& t) { door.dialogueController = t.getComponent<WormCastleDialogue>(); });
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<WormCastleDialogue>(); },
                  "dialogueController is not a WormCastleDialogue of the map");
    const MapRef doors = MapRef::read(p, "doors", def);
    binder.add(doors, [&door](GameObject& t) { door.doors = &t; });
    check.require([doors] { return doors.resolve() != nullptr; }, "doors is not an object of the map");
    // The numbering must run without gaps, as the loop ends at the first missing name: with
    // lockTile_0, lockTile_1 and lockTile_3 only the first two are bound.
    for (int i = 0;; ++i) {
        const std::string name = "lockTile_" + std::to_string(i);
        if (!p.has(name)) break;
        // Reserves the slot now so that the tiles keep their map order whenever they are bound.
        // The lambda keeps the index rather than a pointer to the slot, since a later push_back
        // may move the vector's storage.
        door.lockTiles.push_back(nullptr);
        const MapRef ref = MapRef::read(p, name, def);
        binder.add(ref, [&door, i](GameObject& t) { door.lockTiles[size_t(i)] = &t; });
        check.require([ref] { return ref.resolve() && ref.resolve()->getComponent<eng::Animator>(); },
                      name + " is not a LockTile of the map");
    }
}

// The last castle's lava: a kill zone across its top that rises to lavaTarget once set going.
void buildRisingLava(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Hazard")));
    const eng::Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : eng::Vec2{320, 32};
    o.addComponent<eng::BoxCollider>(size).isTrigger = true;
    o.addComponent<KillZone>();
    // Its look: 32-unit tiles of molten rock side by side, the crust along the
    // top and rows of glowing body down to the bottom, riding up with it.
    constexpr float kTile = 32;
    // Rows go down from the top and columns from left to right until the box is covered, so sizes
    // that are no multiple of 32 spill over at the bottom and right. 320 x 32 gives one row of ten
    // tiles, x from -144 to 144. 100 x 50 gives rows at y 9 and -23 and columns at -34, -2, 30 and
    // 62, reaching 14 below and 28 to the right.
    for (float y = size.y / 2 - kTile / 2; y > -size.y / 2 - kTile / 2; y -= kTile)
        for (float x = -size.x / 2 + kTile / 2; x < size.x / 2 + kTile / 2; x += kTile) {
            GameObject& tile = GameObject::create("lava tile");
            // As children the tiles follow the lava without code of their own; their positions are
            // relative to its centre.
            tile.transform().setParent(&o.transform(), false);
            tile.transform().setLocalPosition({x, y, 0});
            tile.addComponent<eng::SpriteRenderer>().sortingOrder = 40;
            // True for the first row alone: its centre lies 16 below the top edge, the next one's
            // 48 below, past the limit of 32.
            const bool top = y > size.y / 2 - kTile;
            tile.addComponent<eng::Animator>(top ? "anim/lava.anim.json" : "anim/lava_deep.anim.json");
        }
    auto& lava = o.addComponent<RisingLava>();
    p.read("lavaSpeed", lava.lavaSpeed);
    // A speed of 0 is allowed: such lava moves only while the boost applies.
    if (lava.lavaSpeed < 0) p.fail("lavaSpeed must not be negative");
    auto& binder = o.addComponent<MapRefBinder>();
    if (!p.has("lavaTarget")) p.fail("a RisingLava needs its lavaTarget, the point it rises to");
    const MapRef target = MapRef::read(p, "lavaTarget", def);
    binder.add(target, [&lava](GameObject& t) { lava.lavaTarget = &t; });
    CastleContent::forObject(p).require([target] { return target.resolve() != nullptr; },
                                        "lavaTarget is not an object of the map");
}

void buildLavaDialogue(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& d = o.addComponent<LavaCastleDialogue>();
    std::string speaker = "king", chicks = "mom";
    p.read("speaker", speaker);
    p.read("secondSpeaker", chicks);
    p.read("linePrefix", d.linePrefix);
    p.read("textSpeed", d.textSpeed);
    p.read("cameraSpeed", d.cameraSpeed);
    p.read("bossMusic", d.bossMusic);
    if (d.textSpeed < 0) p.fail("textSpeed must not be negative");
    // A speed of 0 would leave the pan down short of the bunny for good, and the cameras get the
    // bunny back only when that pan arrives.
    if (!(d.cameraSpeed > 0)) p.fail("cameraSpeed must be above 0");
    d.sprites_speaker = story::speakerPictures(speaker);
    if (d.sprites_speaker.size() < 2) p.fail("no portraits \"" + speaker + "_0\" and \"" + speaker + "_1\" for the speaker");
    // true asks for the second speaker, whose object and image the chase and worm dialogues do
    // without.
    const story::DialoguePanel panel = story::buildDialoguePanel(o, true);
    d.animator = panel.bars;
    d.go_image_speaker = panel.speaker;
    d.image_speaker = panel.speakerImage;
    d.go_image_speaker_2 = panel.speaker2;
    d.image_speaker_2 = panel.speaker2Image;
    d.text_dialogue = panel.text;
    const std::vector<eng::Sprite> second = story::speakerPictures(chicks);
    if (second.empty()) p.fail("no portrait \"" + chicks + "_0\" for the second speaker");
    // The second speaker's picture is set once here, because the dialogue only shows and hides it.
    // second[0] needs a non-empty list, which is why the test comes first.
    if (d.image_speaker_2) d.image_speaker_2->sprite = second[0];
    // The top of the tower the camera pans up to while the chicks call out.
    if (!p.has("cameraTarget")) p.fail("a LavaCastleDialogue needs its cameraTarget, the top of the tower");
    auto& binder = o.addComponent<MapRefBinder>();
    const MapRef top = MapRef::read(p, "cameraTarget", def);
    // cameraObject, lava and player are not bound here: the dialogue falls back to the main camera
    // and the level's lava, and the entrance hands over the bunny.
    binder.add(top, [&d](GameObject& t) { d.cameraTarget = &t; });
    CastleContent::forObject(p).require([top] { return top.resolve() != nullptr; },
                                        "cameraTarget is not an object of the map");
}

void buildLavaEntrance(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<LavaCastleEntrance>();
    for (const char* name : {"boss", "arena", "dialogueController", "doors", "lava"})
        if (!p.has(name)) p.fail(std::string("a LavaCastleEntrance needs its ") + name);
    door.sprite_door_open = doorLook("open");
    door.sprite_door_closed = doorLook("closed");
    // The bar belongs to the entrance, which plays its show and hide animations through hud_fight;
    // the boss lambda gives it the health to watch.
    BossLifeBar& lifeBar = BossLifeBar::build(o);
    door.hud_fight = &lifeBar.gameObject();
    CastleContent& check = CastleContent::forObject(p);
    const MapRef boss = MapRef::read(p, "boss", def);
    binder.add(boss, [&door, &lifeBar](GameObject& t) {
        Health* h = t.getComponent<Health>();
        WalkingBoss* king = t.getComponent<WalkingBoss>();
        lifeBar.health = h;
        // The fight ends with the last stomp, not a second later with the death
        // event: the fallen king lies where he fell and the doors open at once,
        // before a bunny thrown towards them by that stomp gets there.
        if (h) h->OnTakeDamageEvent.add([h, king, &door, &lifeBar] {
            // The event comes with each hit, so those that leave the king some health are passed
            // over; only a hit that takes it to 0 or below ends the fight.
            if (h->health > 0) return;
            if (king) {
                // Clearing canMove alone would leave the speed he already has, so both are set to
                // hold him in place.
                king->canMove = false;
                king->Speed.x = 0;
            }
            lifeBar.forgetBoss();
            // Stops the lava, hides the life bar and opens the doors; a further damage event at 0
            // health is harmless to it, as it acts once.
            door.BossDefeated();
        });
    });
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<WalkingBoss>(); },
                  "boss is not a WalkingBoss of the map");
    const MapRef arena = MapRef::read(p, "arena", def);
    binder.add(arena, [&door](GameObject& t) {
        // The arena calls back through this slot and does not need to know the door; the door
        // still decides, and refuses once the boss is beaten.
        if (auto* a = t.getComponent<BossArenaTrigger>()) a->ShowLifeBar = [&door] { door.ShowLifeBar(); };
    });
    check.require([arena] { return arena.resolve() && arena.resolve()->getComponent<BossArenaTrigger>(); },
                  "arena is not a BossArenaTrigger of the map");
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    // The same controller gets its StartMovement callback from the door's onStart, which looks to
    // the dialogue's Instance if this stays null.
    binder.add(dialogue, [&door](GameObject& t) { door.dialogueController = t.getComponent<LavaCastleDialogue>(); });
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<LavaCastleDialogue>(); },
                  "dialogueController is not a LavaCastleDialogue of the map");
    const MapRef doors = MapRef::read(p, "doors", def);
    binder.add(doors, [&door](GameObject& t) { door.doors = &t; });
    check.require([doors] { return doors.resolve() != nullptr; }, "doors is not an object of the map");
    const MapRef lava = MapRef::read(p, "lava", def);
    // The door uses this link to restart the lava after a revive and to stop it at the defeat.
    binder.add(lava, [&door](GameObject& t) { door.lava = t.getComponent<RisingLava>(); });
    check.require([lava] { return lava.resolve() && lava.resolve()->getComponent<RisingLava>(); },
                  "lava is not a RisingLava of the map");
}

}  // namespace

// The strings are the names a builder is found under, so renaming one here cuts off the map
// objects that use it.
void registerStoryPrefabs() {
    eng::PrefabFactory::add("LavaCastleEntrance", buildLavaEntrance);
    eng::PrefabFactory::add("RisingLava", buildRisingLava);
    eng::PrefabFactory::add("LavaCastleDialogue", buildLavaDialogue);
    eng::PrefabFactory::add("ChaseCastleDialogue", buildChaseDialogue);
    eng::PrefabFactory::add("ChaseCastleEntrance", buildChaseEntrance);
    eng::PrefabFactory::add("WormCastleDialogue", buildWormDialogue);
    eng::PrefabFactory::add("WormCastleEntrance", buildWormEntrance);
    eng::PrefabFactory::add("CastleDoor", buildCastleDoor);
    eng::PrefabFactory::add("LockTile", buildLockTile);
}
