#pragma once
// Map classes of the castle bosses: "ChaserBoss" (waypoint_0, waypoint_1, ...
// front to back, maxDistanceDelta, canMove), with its kill zone on the same object;
// "WormBoss" (a WormEnemy's fields, castle 2's armoured look, 28 x 14 unless sized).
void registerBossPrefabs();
