// Node has fetch, which this emscripten's loader then takes for a browser's and
// fails to read the wasm file with; the runner reads it from the disk instead.
var fetch;
