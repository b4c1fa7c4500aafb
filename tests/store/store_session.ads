# tests/replays/store.replay: watched, closed early, then one request for two taps
ready watched
ready closed after 20
ready closed after 20
ready watched
