// Scene registry of the game: build index -> scene builder.
