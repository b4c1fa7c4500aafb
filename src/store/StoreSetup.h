#pragma once
// Puts the store in the game: the long-lived ad facade with its service (and
// the reward break's picture for the house service), and the hooks through
// which the level windows, the map and the record reach it.
namespace store {

// Made with the other long-lived objects; throws eng::ContentError for a bad
// store.json or ads script.
void createLongLivedObjects();

}  // namespace store
