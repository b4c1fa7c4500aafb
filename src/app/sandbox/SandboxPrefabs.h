#pragma once
namespace app {
// Classes the sandbox map places: SandboxRunner, SandboxPickup, SandboxClock.
void registerSandboxPrefabs();
}
