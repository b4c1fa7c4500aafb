/*
 * Fires by copying a template object, placing the copy at the barrel and turning it the way the
 * shooter faces. The template, barrel and owner arrive through map references; an owner still
 * unset at creation is looked up among the spawner's parents. The copy is set up completely before
 * it is switched on.
 */
#include "level/hazards/ProjectileSpawner.h"

#include "camera/PixelCameraController.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "level/hazards/Projectile.h"
#include "level/health/Health.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"

void ProjectileSpawner::onCreate() {
    if (!owner) owner = gameObject().getComponentInParent<Health>();
    if (!owner) eng::Log::info("This projectileSpawner has no owner/health attached to it");
    // Bound by name as well, so the shot can be called through that string.
    bindMethod("InstantiateProjectile", [this] { instantiateProjectile(); });
}

eng::GameObject* ProjectileSpawner::instantiateProjectile() {
    if (!projectile) return nullptr;
    eng::GameObject& copy = eng::instantiate(*projectile);
    // Without a barrel the shot leaves from the spawner itself.
    const eng::Vec3 at = gunBarrel ? gunBarrel->position() : transform().position();
    copy.transform().setPosition(at);
    copy.transform().setRotation(0);
    // The shooter turns round by mirroring its object, the spawner's parent.
    const eng::Transform* shooter = transform().parent() ? transform().parent() : &transform();
    // Only the sign counts: a parent scale of -2 gives -1, and a scale of 0 counts as facing
    // right.
    const float s = shooter->localScale().x >= 0 ? 1.0f : -1.0f;
    eng::Vec3 scale = copy.transform().localScale();
    scale.x *= s;
    copy.transform().setLocalScale(scale);
    if (auto* p = copy.getComponent<Projectile>()) {
        // With no owner here, the copy keeps the one it came with; Projectile uses it to spare the
        // shooter.
        if (owner) p->owner = owner;
        // A speed of {2, 0} becomes {-2, 0} for a mirrored shooter; the vertical part is left
        // alone.
        p->speed.x *= s;
    }
    if (!copy.activeSelf()) copy.setActive(true);
    if (PixelCameraController::instance) PixelCameraController::instance->directionalShake({s, 0}, 0.05f);
    return &copy;
}

void ProjectileSpawner::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    auto& s = o.addComponent<ProjectileSpawner>();
    // The callbacks keep a reference to the spawner and fill its pointers when the binder finds
    // each target.
    binder.add(MapRef::read(p, "projectile", def), [&s](eng::GameObject& t) { s.projectile = &t; });
    binder.add(MapRef::read(p, "gunBarrel", def), [&s](eng::GameObject& t) { s.gunBarrel = &t.transform(); });
    binder.add(MapRef::read(p, "owner", def), [&s](eng::GameObject& t) { s.owner = t.getComponent<Health>(); });
}

const eng::FieldTable<ProjectileSpawner>& ProjectileSpawner::fields() {
    using eng::FieldType;
    static const eng::FieldTable<ProjectileSpawner> table{{"projectile", FieldType::Object, "", "the projectile it copies"},
        {"gunBarrel", FieldType::Object, "", "where shots leave"}, {"owner", FieldType::Object, "", "whose health stops it"}};
    return table;
}
