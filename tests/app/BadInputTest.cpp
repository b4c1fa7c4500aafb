// Hostile input to the whole program: damaged content, odd files where files are
// expected, replays and command lines that once aborted, hung or passed as fine.
// Every case must end the program with exit code 2 and a line that names what is
// wrong, and must leave no save behind; damaged content is found the same way by a
// normal start and by --check-content.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A scratch folder with a copy of the game's content and an empty data folder.
// The damaged-content cases keep only the first level's map: each of them runs
// the whole content check, and the other 51 maps, untouched by every case, would only
// make it slower, several minutes under the sanitizers.
class Sandbox {
public:
    // FirstLevelOnly suits the content tables below, whose damage touches level 0 or files outside
    // the levels folder. The run cases and the replay test take the default and get the whole
    // copy.
    enum Levels { AllLevels, FirstLevelOnly };
    // The folder name joins the process id and a counter raised before use, so process 4711 makes
    // ct_bad_4711_1 and then ct_bad_4711_2. The id keeps test processes running side by side
    // apart, and the counter keeps apart the sandboxes of one process.
    explicit Sandbox(Levels levels = AllLevels)
        : root(fs::temp_directory_path() / ("ct_bad_" + std::to_string(::getpid()) + "_" + std::to_string(++count))) {
        // An earlier process with the same id may have died before its destructor ran. Its
        // leftovers have to go first, because fs::copy without an overwrite option throws on a
        // file that already exists.
        fs::remove_all(root);
        // Creating the data folder also creates root, its parent. The copy on the next line makes
        // only the last folder of its target path, so it relies on root being there already.
        fs::create_directories(data());
        // These are real copies, not links, because the cases overwrite, cut and delete files in
        // place. Through a link, a write would land in the source tree.
        fs::copy(fs::path(CT_SOURCE_DIR) / "assets", assets(), fs::copy_options::recursive);
        // rfind with position 0 asks whether the name starts with "level_00.", so level_00.tmj and
        // level_00.replay stay while level_01.tmj goes. The dot belongs to the test: without it a
        // longer name that merely begins with level_00 would stay too.
        if (levels == FirstLevelOnly)
            for (const auto& e : fs::directory_iterator(assets() / "levels"))
                if (e.path().filename().string().rfind("level_00.", 0) != 0) fs::remove(e.path());
    }
    // The folder goes away when the test or loop body leaves its scope, so the data folder, the
    // log and the report have to be read while the sandbox is still alive.
    ~Sandbox() { fs::remove_all(root); }
    fs::path assets() const { return root / "assets"; }
    fs::path data() const { return root / "data"; }
    // This follows fs::path's own rule for joining: an absolute `rel` would replace root instead
    // of being placed under it, so pass relative names only.
    fs::path operator/(const std::string& rel) const { return root / rel; }
    // The string starts with a space so that it can be appended straight after other arguments. It
    // names both folders, which keeps a run away from the real content and from the player's own
    // data.
    std::string options() const { return " --assets " + assets().string() + " --data-dir " + data().string(); }
    fs::path root;
    static inline int count = 0;
};

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// game run starts. Binary mode writes them unchanged. An existing file is truncated, and a missing
// parent folder raises no exception: the file is simply not written.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A file that cannot be opened gives an empty string, not an exception. A check that looks for
// text in a log that was never written therefore fails as an ordinary expectation.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The whole file is parsed, changed through the reference and written back, so the result is valid
// JSON however wrong its content is. The text is not kept: dump() drops the white space and writes
// object keys in sorted order. Damage that must break the syntax or keep the original text goes
// through write() instead. An absent or empty file makes json::parse throw.
void editJson(const fs::path& file, const std::function<void(json&)>& edit) {
    json j = json::parse(read(file));
    edit(j);
    write(file, j.dump());
}

// The file is replaced by a folder of the same name, so the path still exists but cannot be read
// as a file. The folder inside it makes it non-empty. Removing the file first is needed because a
// folder cannot be created where a file stands.
void toFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file / "inside");
}

// The object of level 0's object layer with class `cls`.
json& objectOf(json& map, const std::string& cls) {
    // The class is taken from "class" and, where that key is absent, from "type". The first match
    // in file order wins, and only top-level layers are searched, not those inside groups. The
    // result refers into `map`, so edits made through it reach the file when editJson writes it
    // back.
    for (auto& layer : map["layers"])
        if (layer["type"] == "objectgroup")
            for (auto& o : layer["objects"])
                if (o.value("class", o.value("type", std::string())) == cls) return o;
    // Throwing matters here: if a renamed class were passed over quietly, the case would run on
    // undamaged content. The exception leaves the test body, so the whole test fails and its
    // remaining cases do not run.
    throw std::runtime_error("no " + cls + " in the map");
}

// Layers inside group layers are not searched, and the first of several layers with the same name
// is returned. As with objectOf, the reference points into `map`.
json& layerNamed(json& map, const std::string& name) {
    for (auto& layer : map["layers"])
        if (layer["name"] == name) return layer;
    throw std::runtime_error("no layer " + name);
}

// Sets one entry in the object's list of name, type and value records. A name that is already
// there is changed in place, so the list does not end up with two entries for it and leave the
// outcome to whichever the reader takes.
void setProperty(json& object, const std::string& name, const std::string& type, const json& value) {
    // For an object without the key, operator[] adds "properties" as null. A loop over null runs
    // zero times, and the push_back further down turns the null into a list.
    for (auto& p : object["properties"])
        if (p["name"] == name) {
            // The type is replaced along with the value, so a case can give a property another
            // type without leaving the old one beside it.
            p["type"] = type;
            p["value"] = value;
            return;
        }
    // The three inner pairs each begin with a string, which makes nlohmann::json build one object
    // from them, not a list of lists.
    object["properties"].push_back({{"name", name}, {"type", type}, {"value", value}});
}

// Every object of the class is removed, not just the first, because a second Player or
// LevelManager would keep the level complete. Unlike objectOf, it does not complain when there is
// none to remove.
void removeObject(json& map, const std::string& cls) {
    for (auto& layer : map["layers"])
        if (layer["type"] == "objectgroup") {
            auto& objects = layer["objects"];
            // After erase(i) the next object sits at index i, so the i-- cancels the loop's ++i
            // and that object is looked at too. At index 0 the unsigned i wraps to its largest
            // value and the ++i brings it back to 0, which is well defined for size_t.
            for (size_t i = 0; i < objects.size(); ++i)
                if (objects[i].value("class", objects[i].value("type", std::string())) == cls) objects.erase(i--);
        }
}

// The path is relative to the assets folder, so it is joined to the `assets` argument that each
// damage function receives.
const char* kLevel0 = "levels/level_00.tmj";

// One way to damage the copied content, with the words that must come back. The damage function
// gets the assets folder of a sandbox of its own and may change anything in it.
struct ContentCase {
    const char* label;
    std::function<void(const fs::path& assets)> damage;
    // A null pointer skips the start, and the case is then put to --check-content alone, as with
    // the unreadable sound at the end of the table.
    const char* start;    // how the normal start meets it
    // It is searched for anywhere in stderr, so it can stop before a part that depends on the
    // content, such as the name of a state or the id of an object.
    const char* message;  // in the error line of both the start and the check
};

// Damaged content: the normal start refuses it, --check-content lists it, no save is written.
TEST(BadInput, DamagedContentStopsTheStartAndTheCheckListsIt) {
    // Each entry breaks one thing and names the words that identify it. The messages quote limits
    // of level 0 itself, such as 190 columns and 3040 pixels (190 tiles of 16), so resizing that
    // map means changing them here.
    const ContentCase cases[] = {
        {"map is a folder", [](const fs::path& a) { toFolder(a / kLevel0); }, "--level 0",
         "level_00.tmj: is a folder, not a map file"},
        {"controller is a folder", [](const fs::path& a) { toFolder(a / "anim/coin.anim.json"); }, "--level 0",
         "anim/coin.anim.json: is a folder"},
        {"layer table is a folder", [](const fs::path& a) { toFolder(a / "config/layers.json"); }, "--level 0",
         "layers.json: is a folder"},
        {"term table is a folder", [](const fs::path& a) { toFolder(a / "text/terms.tsv"); }, "--level 0",
         "terms.tsv: is a folder"},
        {"map of 65536x65536 tiles",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { m["width"] = m["height"] = 65536; }); }, "--level 0",
         "level_00.tmj: map size 65536x65536 of 16x16 tiles is larger than a level can be"},
        {"a billion fireballs",
         [](const fs::path& a) {
             editJson(a / kLevel0, [](json& m) { setProperty(objectOf(m, "LevelManager"), "numberOfFireballsToSpawn", "int", 1000000000); });
         },
         "--level 0", "property \"numberOfFireballsToSpawn\" should be from 0 to 100"},
        {"100,000 nested groups",
         [](const fs::path& a) {
             // The nesting is built as text and spliced into the file, so the test never holds
             // 100,000 levels as a json value. Each opening piece leaves one object and one list
             // open, and the second loop closes both with "]}", so the syntax stays valid and
             // depth is the only thing wrong.
             std::string groups;
             for (int i = 0; i < 100000; ++i) groups += R"({"type":"group","name":"g","layers":[)";
             for (int i = 0; i < 100000; ++i) groups += "]}";
             std::string text = read(a / kLevel0);
             // Finds the first "layers" key, then the bracket after it, and steps one past the
             // bracket. The groups go in as the first element, followed by a comma: "layers":[A]
             // becomes "layers":[groups,A]. This needs a list that already has an element, or the
             // comma would be left dangling.
             const auto at = text.find('[', text.find("\"layers\"")) + 1;
             write(a / kLevel0, text.substr(0, at) + groups + "," + text.substr(at));
         },
         "--level 0", "level_00.tmj: nested deeper than 64 levels"},
        {"broken controller", [](const fs::path& a) { write(a / "anim/coin.anim.json", "{\"states\": "); }, "--level 0",
         "anim/coin.anim.json: not valid JSON"},
        {"controller plays a missing clip",
         [](const fs::path& a) {
             // The first state is changed, whatever it is called, which is why the expected
             // message ends at "state " without a name.
             editJson(a / "anim/coin.anim.json", [](json& c) { c["states"].begin()->operator[]("clip") = "nowhere"; });
         },
         "--level 0", "anim/coin.anim.json: state "},
        {"sheet without frames",
         [](const fs::path& a) { editJson(a / "sprites/coin.json", [](json& s) { s["frames"] = json::array(); }); },
         "--level 0", "sprites/coin.json: no frames"},
        {"sheet frame outside its picture",
         [](const fs::path& a) { editJson(a / "sprites/coin.json", [](json& s) { s["frames"][0]["frame"]["x"] = 100000; }); },
         "--level 0", "sprites/coin.json: \"x\" should be a whole number"},
        {"PNG cut short",
         [](const fs::path& a) { fs::resize_file(a / "sprites/coin.png", fs::file_size(a / "sprites/coin.png") / 2); },
         "--level 0", "sprites/coin.json: image coin.png is cut short"},
        {"PNG with a flipped byte",
         [](const fs::path& a) {
             // Only one byte in the middle changes and the length stays the same, so this is
             // damage that the size of the file cannot reveal, unlike the picture cut in half
             // above.
             std::string png = read(a / "sprites/coin.png");
             // XOR with any value other than zero changes the byte whatever it held: 0x00 becomes
             // 0x55 and 0x55 becomes 0x00. Assigning a fixed value could happen to leave the
             // picture as it was.
             png[png.size() / 2] ^= 0x55;
             write(a / "sprites/coin.png", png);
         },
         "--level 0", "coin.png is damaged"},
        {"broken progress.json", [](const fs::path& a) { write(a / "config/progress.json", "{\"revivePrice\": [1,"); },
         "--level 0", "progress.json: not valid JSON"},
        {"progress.json without best times",
         [](const fs::path& a) { editJson(a / "config/progress.json", [](json& p) { p.erase("best_Times"); }); }, "--level 0",
         "progress.json: "},
        {"layer collision lava",
         [](const fs::path& a) {
             // The layer's whole property list is replaced by a list of one. json::array keeps the
             // outer level a list, while the three pairs inside become a single object.
             editJson(a / kLevel0, [](json& m) { layerNamed(m, "ground")["properties"] = json::array({{{"name", "collision"}, {"type", "string"}, {"value", "lava"}}}); });
         },
         "--level 0", "layer ground: collision \"lava\" should be solid, oneway or ladder"},
        {"tile collision lava",
         [](const fs::path& a) {
             // Here the bad value sits in the tileset the map refers to, not in the map. Just the
             // tiles that already have a collision property are changed, so at least one must have
             // it for the case to damage anything.
             editJson(a / "tilesets/world0.tsj", [](json& t) {
                 for (auto& tile : t["tiles"])
                     for (auto& p : tile["properties"])
                         if (p["name"] == "collision") p["value"] = "lava";
             });
         },
         "--level 0", "collision \"lava\" should be solid, oneway or ladder"},
        {"level without a Player", [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { removeObject(m, "Player"); }); },
         "--level 0", "level_00.tmj: a level needs a Player object"},
        {"level without a level manager",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { removeObject(m, "LevelManager"); }); }, "--level 0",
         "level_00.tmj: a level needs a LevelManager object"},
        {"negative layer sizes",
         [](const fs::path& a) {
             // Both sizes are negative on purpose: -190 times -16 is 3040, a positive count, so a
             // test of the product alone would let them through. Each side needs its own range
             // check, and the message shows the width being refused.
             editJson(a / kLevel0, [](json& m) {
                 layerNamed(m, "ground")["width"] = -190;
                 layerNamed(m, "ground")["height"] = -16;
             });
         },
         "--level 0", "layer ground: \"width\" should be a whole number from 1 to 190, not -190"},
        {"levelNumber 60",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { setProperty(objectOf(m, "LevelManager"), "levelNumber", "int", 60); }); },
         "--level 0", "levelNumber 60 should be 0"},
        {"levelNumber 1e10",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { setProperty(objectOf(m, "LevelManager"), "levelNumber", "int", 1e10); }); },
         "--level 0", "property \"levelNumber\" is out of range: 1e+10"},
        {"panel sheet without frames (sandbox)",
         [](const fs::path& a) { editJson(a / "ui/ui_panel.json", [](json& s) { s["frames"] = json::array(); }); },
         "--scene sandbox", "ui/ui_panel.json: no frames"},
        {"loading cover sheet without frames (village)",
         [](const fs::path& a) { editJson(a / "ui/menu/loading_cover.json", [](json& s) { s.erase("frames"); }); },
         "--scene 1", "ui/menu/loading_cover.json: "},
        {"object width of the wrong type",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { objectOf(m, "FinishFlag")["width"] = "wide"; }); },
         "--level 0", "layer objects object "},
        {"object a billion pixels wide",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { objectOf(m, "FinishFlag")["width"] = 1e9; }); },
         "--level 0", "\"width\" should be a number from 0 to 3040, not 1e+09"},
        {"tile id of the wrong type",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { layerNamed(m, "ground")["data"][5] = "x"; }); },
         "--level 0", "layer ground: tile at column 5, row 0 should be a tile id"},
        {"tileset ids past the largest",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { m["tilesets"][0]["firstgid"] = 2147483647; }); },
         "--level 0", "\"firstgid\" should be a whole number from 1 to 268435455"},
        {"raw bytes in a class name",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { objectOf(m, "FinishFlag")["type"] = "\x1b]0;owned\x07"; }); },
         "--level 0", "unknown class \"\\x1b]0;owned\\x07\""},
        {"window layout with a misspelt field",
         [](const fs::path& a) {
             editJson(a / "ui/layouts/level_pause.layout.json", [](json& l) { l["elements"]["Button_Home"]["possition"] = {0, 0}; });
         },
         "--level 0", "ui/layouts/level_pause.layout.json: element 'Button_Home': unknown field \"possition\""},
        {"window layout with a position of one number",
         [](const fs::path& a) {
             // The braces build a list that holds only 110, not a bare number, so the value has
             // the right type and the wrong length.
             editJson(a / "ui/layouts/level_victory.layout.json", [](json& l) { l["elements"]["Button_Next"]["pos"] = {110}; });
         },
         "--level 0", "ui/layouts/level_victory.layout.json: element 'Button_Next': \"pos\" must be two numbers"},
        {"window layout naming a missing sheet",
         [](const fs::path& a) {
             // The fault is in a reference from one file to another, so the expected line names
             // the layout, then the element, then the sheet that is not there.
             editJson(a / "ui/layouts/level_pause.layout.json",
                      [](json& l) { l["elements"]["Button_Home"]["sprite"] = "ui/nowhere.json"; });
         },
         "--level 0", "ui/layouts/level_pause.layout.json: element 'Button_Home': ui/nowhere.json: no such sprite sheet"},
        {"window layout naming a missing icon",
         [](const fs::path& a) {
             // The part before the colon is the sheet and the part after it the clip. The sheet
             // exists here and only the clip does not, which separates this case from the missing
             // sheet above.
             editJson(a / "ui/layouts/level_pause.layout.json",
                      [](json& l) { l["elements"]["Button_Home"]["icon"] = "ui/ui_icons.json:nothing"; });
         },
         "--level 0", "ui/layouts/level_pause.layout.json: element 'Button_Home': ui/ui_icons.json: no clip 'nothing'"},
        {"sound that is no sound", [](const fs::path& a) { write(a / "Audio/跳跃.wav", "RIFF....WAVEjunk"); }, nullptr,
         "跳跃.wav: not a readable WAV or Ogg Vorbis sound"},
    };
    // Each case gets a fresh copy of the content, so the damage of one cannot hide or cause the
    // failure of another. The trace adds the label to every failure in the loop body.
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.label);
        Sandbox box(Sandbox::FirstLevelOnly);
        c.damage(box.assets());
        // The start and the check run one after the other on the same damaged copy, and both are
        // searched for the same message, which is what ties the two together.
        if (c.start) {
            const GameRun r = game(std::string("--headless --frames 3 ") + c.start + box.options());
            EXPECT_EQ(r.code, 2) << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            // The data folder was created empty, so a Profile.bin in it could only come from this
            // run.
            EXPECT_FALSE(fs::exists(box.data() / "Profile.bin")) << "nothing is saved after bad content";
        }
        const GameRun check = game("--check-content --assets " + box.assets().string());
        EXPECT_EQ(check.code, 2) << check.out;
        EXPECT_NE(check.err.find(c.message), std::string::npos) << check.err;
    }
}

// fs::remove returns false for a file that is not there and does not throw, so a case that names a
// moved asset leaves the content whole and shows up as a failed expectation further on.
void removeFile(const fs::path& file) { fs::remove(file); }

// Only "ui" is replaced, and the rest of fonts.json stays as it is. A braced list of strings
// arrives as a JSON list in the same order, so {"/etc/passwd", good} puts the unusable entry in
// front of the real font.
void setFonts(const fs::path& assets, const json& ui) {
    editJson(assets / "config/fonts.json", [&](json& f) { f["ui"] = ui; });
}

// How a damaged piece of content is met by a start that loads it (and draws a frame).
enum class Verdict {
    Refused,  // exit 2 with a line naming it; the check lists the same line and exits 2
    Warned,   // the run goes on and logs it; the check lists it as "warning: FILE: ..." and exits 0
};

// The verdict decides which of the two text fields count: a refusal is matched by `message` in
// both runs, while a warning is matched by `message` in the check and by `logged` in the game's
// log.
struct AgreeCase {
    const char* label;
    std::function<void(const fs::path& assets)> damage;
    const char* start;  // the scene that loads it
    Verdict verdict;
    const char* message;  // Refused: in both error lines. Warned: in the check's warning line
    const char* logged;   // Warned: in the game's log (nullptr: the game plays on without a word)
};

// For every kind of file the game loads, made missing, a folder, garbage, the wrong type or a
// reference to something missing: the start and --check-content come to the same verdict. The
// start opens its window (SDL's dummy driver where there is no display), so what only a window
// loads, the background pictures, the font and the input bindings, is loaded too.
TEST(BadInput, TheStartAndTheCheckAgreeOnDamagedContent) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // An absolute path to a system font, outside the copied assets. The lambda that uses it
    // captures the pointer by value because it is stored in the table and called later.
    const char* good = "/usr/share/fonts/opentype/unifont/unifont.otf";
    using V = Verdict;
    // The cases cover two kinds of outcome: files the game goes on without, such as music, fonts
    // and input bindings, are expected to warn when they are missing, while maps, sheets, layouts
    // and texts are expected to refuse. The same file can fall on either side: level music that is
    // absent warns, but music that is there and unreadable refuses.
    const AgreeCase cases[] = {
        // Background pictures, loaded only when drawn.
        {"background picture missing", [](const fs::path& a) { removeFile(a / "backgrounds/world0_far.png"); }, "--level 0",
         V::Refused, "backgrounds/world0_far.png: ", nullptr},
        {"background picture a folder", [](const fs::path& a) { toFolder(a / "backgrounds/world0_mid.png"); }, "--level 0",
         V::Refused, "backgrounds/world0_mid.png: ", nullptr},
        {"background picture garbage", [](const fs::path& a) { write(a / "backgrounds/world0_near.png", "not a picture"); },
         "--level 0", V::Refused, "backgrounds/world0_near.png: ", nullptr},
        {"background naming a missing picture",
         [](const fs::path& a) {
             // The picture files stay in place and the map is changed to name one that does not
             // exist, so this tests the reference and not the file, unlike the missing picture
             // above.
             editJson(a / kLevel0, [](json& m) { setProperty(objectOf(m, "ParallaxBackground"), "image", "string", "backgrounds/nowhere.png"); });
         },
         "--level 0", V::Refused, "backgrounds/nowhere.png: ", nullptr},
        // Maps, tilesets, sheets, controllers.
        {"tileset missing", [](const fs::path& a) { removeFile(a / "tilesets/world0.tsj"); }, "--level 0", V::Refused,
         "world0.tsj", nullptr},
        {"tileset picture garbage", [](const fs::path& a) { write(a / "tilesets/world0.png", "GIF89a"); }, "--level 0",
         V::Refused, "world0.png", nullptr},
        {"sheet missing", [](const fs::path& a) { removeFile(a / "sprites/coin.json"); }, "--level 0", V::Refused,
         "sprites/coin.json", nullptr},
        {"controller missing", [](const fs::path& a) { removeFile(a / "anim/coin.anim.json"); }, "--level 0", V::Refused,
         "anim/coin.anim.json", nullptr},
        {"reference to a missing object",
         [](const fs::path& a) { editJson(a / kLevel0, [](json& m) { setProperty(objectOf(m, "Checkpoint"), "SpawnPoint", "object", 9999); }); },
         "--level 0", V::Warned, "levels/level_00.tmj: object ", "object 9999 is not in the map"},
        // Sounds.
        {"level music removed", [](const fs::path& a) { removeFile(a / "Audio/music_world0.ogg"); }, "--level 0", V::Warned,
         "Audio/music_world0: no such sound", "Audio/music_world0"},
        {"level music a folder", [](const fs::path& a) { toFolder(a / "Audio/music_world0.ogg"); }, "--level 0", V::Refused,
         "music_world0.ogg: not a readable WAV or Ogg Vorbis sound", nullptr},
        {"level music garbage", [](const fs::path& a) { write(a / "Audio/music_world0.ogg", "OggS garbage"); }, "--level 0",
         V::Refused, "music_world0.ogg: not a readable WAV or Ogg Vorbis sound", nullptr},
        {"audio.json garbage", [](const fs::path& a) { write(a / "config/audio.json", "{\"music\": "); }, "--level 0", V::Warned,
         "config/audio.json: not valid JSON", "every scene plays its own default music"},
        {"audio.json a folder", [](const fs::path& a) { toFolder(a / "config/audio.json"); }, "--level 0", V::Warned,
         "config/audio.json: is a folder", "every scene plays its own default music"},
        // The font list and its fonts.
        {"fonts.json a folder", [](const fs::path& a) { toFolder(a / "config/fonts.json"); }, "--level 0", V::Warned,
         "config/fonts.json: is a folder", "No UI font found"},
        {"fonts.json missing", [](const fs::path& a) { removeFile(a / "config/fonts.json"); }, "--level 0", V::Warned,
         "config/fonts.json: ", "No UI font found"},
        {"fonts.json garbage", [](const fs::path& a) { write(a / "config/fonts.json", "[[["); }, "--level 0", V::Warned,
         "config/fonts.json: not valid JSON", "fonts.json is not readable"},
        {"fonts.json of the wrong type", [](const fs::path& a) { write(a / "config/fonts.json", "{\"ui\": 7}"); }, "--level 0",
         V::Warned, "config/fonts.json: \"ui\" should be a list of font files", "No UI font found"},
        {"/etc/passwd the only font", [](const fs::path& a) { setFonts(a, {"/etc/passwd"}); }, "--level 0", V::Warned,
         "config/fonts.json: font /etc/passwd is not a TrueType or OpenType font", "No UI font found"},
        {"/etc/passwd before a good font", [good](const fs::path& a) { setFonts(a, {"/etc/passwd", good}); }, "--level 0",
         V::Warned, "config/fonts.json: font /etc/passwd is not a TrueType or OpenType font", nullptr},
        {"a folder as the only font", [](const fs::path& a) { setFonts(a, {"config"}); }, "--level 0", V::Warned,
         "config/fonts.json: font config is not a file", "No UI font found"},
        // Input bindings.
        {"input.json a folder", [](const fs::path& a) { toFolder(a / "config/input.json"); }, "--level 0", V::Warned,
         "config/input.json: not readable", "input.json is not readable"},
        {"input.json missing", [](const fs::path& a) { removeFile(a / "config/input.json"); }, "--level 0", V::Warned,
         "config/input.json: missing", "No input bindings at"},
        {"input.json garbage", [](const fs::path& a) { write(a / "config/input.json", "{\"buttons\": "); }, "--level 0",
         V::Warned, "config/input.json: not readable", "input.json is not readable"},
        {"input.json key of the wrong type",
         [](const fs::path& a) { editJson(a / "config/input.json", [](json& i) { i["buttons"]["Jump"]["keys"] = {5}; }); },
         "--level 0", V::Warned, "config/input.json: not readable", "input.json is not readable"},
        {"input.json naming an unknown key",
         [](const fs::path& a) { editJson(a / "config/input.json", [](json& i) { i["buttons"]["Jump"]["keys"] = {"Spacebarr"}; }); },
         "--level 0", V::Warned, "config/input.json: unknown key Spacebarr", "input.json: unknown key Spacebarr"},
        // Other settings and the texts.
        {"layers.json missing", [](const fs::path& a) { removeFile(a / "config/layers.json"); }, "--level 0", V::Refused,
         "layers.json", nullptr},
        {"progress.json a folder", [](const fs::path& a) { toFolder(a / "config/progress.json"); }, "--level 0", V::Refused,
         "progress.json: is a folder", nullptr},
        {"save.json garbage", [](const fs::path& a) { write(a / "config/save.json", "{{"); }, "--level 0", V::Refused,
         "save.json: ", nullptr},
        {"save.json missing", [](const fs::path& a) { removeFile(a / "config/save.json"); }, "--level 0", V::Refused,
         "save.json: ", nullptr},
        {"terms.tsv missing", [](const fs::path& a) { removeFile(a / "text/terms.tsv"); }, "--level 0", V::Refused,
         "terms.tsv", nullptr},
        {"terms.tsv garbage", [](const fs::path& a) { write(a / "text/terms.tsv", "not a table of terms"); }, "--level 0",
         V::Refused, "terms.tsv: holds no terms", nullptr},
        // Window layouts and story files.
        {"layout missing", [](const fs::path& a) { removeFile(a / "ui/layouts/level_pause.layout.json"); }, "--level 0",
         V::Refused, "level_pause.layout.json", nullptr},
        {"layout a folder", [](const fs::path& a) { toFolder(a / "ui/layouts/level_hud.layout.json"); }, "--level 0",
         V::Refused, "level_hud.layout.json", nullptr},
        {"story file garbage", [](const fs::path& a) { write(a / "story/intro.json", "{\"steps\": ["); }, "--scene intro",
         V::Refused, "story/intro.json", nullptr},
        {"story file missing", [](const fs::path& a) { removeFile(a / "story/intro.json"); }, "--scene intro", V::Refused,
         "story/intro.json", nullptr},
    };
    // Both programs run before the verdict is looked at, and on the same copy, so a disagreement
    // shows as one half of the expectations failing under the case's label. There is no --headless
    // here, unlike in the test above.
    for (const AgreeCase& c : cases) {
        SCOPED_TRACE(c.label);
        Sandbox box(Sandbox::FirstLevelOnly);
        c.damage(box.assets());
        const GameRun r = game(std::string("--frames 3 ") + c.start + box.options());
        const GameRun check = game("--check-content --assets " + box.assets().string());
        if (c.verdict == V::Refused) {
            EXPECT_EQ(r.code, 2) << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_EQ(check.code, 2) << check.out << check.err;
            EXPECT_NE(check.err.find(c.message), std::string::npos) << check.err;
        } else {
            EXPECT_EQ(r.code, 0) << r.err;
            // A null `logged` leaves the log unexamined; the run must still exit with 0.
            if (c.logged) {
                // The log has to be read from the data folder before the sandbox is destroyed at
                // the end of the loop body.
                EXPECT_NE(read(box.data() / "carrot-trail.log").find(c.logged), std::string::npos) << r.err;
            }
            // A warning does not change the exit code, so the text of the output is the only sign
            // of it and both streams are searched below.
            EXPECT_EQ(check.code, 0) << check.out << check.err;
            // The message is joined directly to "warning: ", so in a Warned case it has to begin
            // with the file or sound name that the check prints first. A fragment from the middle
            // of the line, which is enough for a refusal, would not match.
            EXPECT_NE(check.err.find(std::string("warning: ") + c.message), std::string::npos) << check.err;
            EXPECT_NE(check.out.find("warning"), std::string::npos) << check.out;
        }
    }
}

// Unlike the content cases, these leave the game's content alone and vary the command line and the
// files it points to. A null setUp means that the arguments alone make the case.
struct RunCase {
    const char* label;
    std::function<void(const Sandbox& box)> setUp;
    std::string args;     // "@" stands for the sandbox's root folder
    const char* message;  // the whole first line of stderr starts with it
};

// Command lines, replays and data folders: one line, exit 2, in bounded time, nothing saved.
TEST(BadInput, BadRunsEndWithOneLineAndExitTwo) {
    // The 65 MB replay uses the comma operator: the stream creates an empty file, and the path
    // after the comma is what resize_file grows to 65 << 20 bytes, just over the limit. The frame
    // 1099511627777 is one past the largest allowed, 1099511627776. In the --lang case the command
    // substitution is left to the shell, whose printf turns \033 into the escape byte that the
    // message must show as \x1b.
    const RunCase cases[] = {
        {"data dir is a file", [](const Sandbox& b) { write(b / "file", "x"); }, "--frames 3 --data-dir @/file",
         "carrot-trail: --data-dir '@/file' cannot be used as a folder"},
        {"data dir under a file", [](const Sandbox& b) { write(b / "file", "x"); }, "--frames 3 --data-dir @/file/save",
         "carrot-trail: --data-dir '@/file/save' cannot be used as a folder"},
        {"replay is a folder", nullptr, "--input @/assets", "@/assets: is a folder, not a replay file"},
        {"replay is /dev/null", nullptr, "--input /dev/null", "/dev/null: is not a regular file"},
        {"replay is /dev/zero", nullptr, "--input /dev/zero", "/dev/zero: is not a regular file"},
        {"replay of 65 MB", [](const Sandbox& b) { fs::resize_file((std::ofstream(b / "big.replay"), b / "big.replay"), 65 << 20); },
         "--input @/big.replay", "@/big.replay: the replay is larger than 64 MB"},
        {"empty replay", [](const Sandbox& b) { write(b / "r.replay", "# nothing\n"); }, "--input @/r.replay",
         "@/r.replay: the replay has no input lines"},
        {"End at 2^63-1", [](const Sandbox& b) { write(b / "r.replay", "9223372036854775807 End\n"); }, "--input @/r.replay",
         "@/r.replay: line 1: a line starts with its frame number (1 to 1099511627776)"},
        {"frame past the cap", [](const Sandbox& b) { write(b / "r.replay", "1099511627777 Jump\n"); }, "--input @/r.replay",
         "@/r.replay: line 1: a line starts with its frame number"},
        {"V=nan", [](const Sandbox& b) { write(b / "r.replay", "5 V=nan\n"); }, "--input @/r.replay",
         "@/r.replay: line 1: V= expects a number from -1 to 1, not 'nan'"},
        {"P=nan,nan", [](const Sandbox& b) { write(b / "r.replay", "5 P=nan,nan\n"); }, "--input @/r.replay",
         "@/r.replay: line 1: P= expects x,y as two numbers, not 'nan,nan'"},
        {"P=inf", [](const Sandbox& b) { write(b / "r.replay", "5 P=inf,3\n"); }, "--input @/r.replay",
         "@/r.replay: line 1: P= expects x,y as two numbers, not 'inf,3'"},
        {"escape sequence in a replay", [](const Sandbox& b) { write(b / "r.replay", "5 \x1b[2J\xff\n"); }, "--input @/r.replay",
         "@/r.replay: line 1: unknown input '\\x1b[2J\\xff'"},
        {"option instead of a value", nullptr, "--frames --data-dir @/data", "carrot-trail: --frames needs a value"},
        {"escape sequence in an option", nullptr, "--frames 3 --lang \"$(printf '\\033[31m')\"", "carrot-trail: --lang expects en or zh, not '\\x1b[31m'"},
        // Outputs that cannot be written stop the run before it plays or saves.
        {"screenshot into a missing folder", nullptr, "--frames 3 --screenshot @/no/such/shot.png",
         "carrot-trail: --screenshot '@/no/such/shot.png' cannot be written: its folder @/no/such does not exist"},
        {"screenshot onto a folder", nullptr, "--frames 3 --screenshot @/assets",
         "carrot-trail: --screenshot '@/assets' cannot be written: it is a folder"},
        {"report onto a folder", nullptr, "--frames 3 --report @/assets",
         "carrot-trail: --report '@/assets' cannot be written: it is a folder"},
        {"record under a file", [](const Sandbox& b) { write(b / "file", "x"); }, "--frames 3 --record @/file/r.replay",
         "carrot-trail: --record '@/file/r.replay' cannot be written: @/file is not a folder"},
        {"assets not a folder", [](const Sandbox& b) { write(b / "file", "x"); }, "--frames 3 --assets @/file",
         "carrot-trail: --assets @/file is not a folder"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.label);
        Sandbox box;
        // The preparation runs after the sandbox has made its folders and before the program
        // starts. An empty std::function would throw if called, hence the test.
        if (c.setUp) c.setUp(box);
        // Replaces every "@" with the sandbox's root: "--input @/r.replay" becomes "--input
        // /tmp/ct_bad_4711_1/r.replay" where that is the root. The same function fills the
        // expected message, so both name the same path.
        auto fill = [&](std::string s) {
            // The search starts from the beginning after each replacement, so the root path itself
            // must not contain an "@", or the loop would not end.
            for (size_t at; (at = s.find('@')) != std::string::npos;) s.replace(at, 1, box.root.string());
            return s;
        };
        std::string args = fill(c.args);
        // A case that tests --data-dir keeps its own, and the others get the sandbox's, so that no
        // run can reach the player's folder. The case with "--frames --data-dir" counts as having
        // one, and its arguments stay exactly as written.
        if (args.find("--data-dir") == std::string::npos) args += " --data-dir " + box.data().string();
        const GameRun r = game("--headless --scene sandbox " + args);
        EXPECT_EQ(r.code, 2) << r.err;
        // rfind with position 0 looks for the message at the very start of stderr and nowhere
        // else, so any output printed before it fails the case. What follows the message is left
        // open.
        EXPECT_EQ(r.err.rfind(fill(c.message), 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(box.data() / "Profile.bin"));
    }
}

// A replay ends at its last line when it has no End and no --frames is given.
TEST(BadInput, AReplayWithoutEndStopsAtItsLastLine) {
    Sandbox box;
    // Jump is held from frame 5 and the bare 40 lets it go. That line carries no input of its own,
    // but as the last line it sets the length of the run, so the report must count 40 frames.
    write(box / "r.replay", "5 Jump\n40\n");
    const GameRun r = game("--headless --scene sandbox --input " + (box / "r.replay").string() + " --report " +
                       (box / "r.json").string() + box.options());
    // ASSERT and not EXPECT, because the report is parsed next, and json::parse would throw on a
    // report that a failed run never wrote.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(json::parse(read(box / "r.json"))["frames"], 40);
    // The second run reuses the report path. If it wrote nothing, the old count of 40 would still
    // be there, and the expected 90 tells the two apart.
    const GameRun longer = game("--headless --scene sandbox --frames 90 --input " + (box / "r.replay").string() + " --report " +
                            (box / "r.json").string() + box.options());
    ASSERT_EQ(longer.code, 0) << longer.err;
    EXPECT_EQ(json::parse(read(box / "r.json"))["frames"], 90) << "--frames outlasts the replay";
}

}  // namespace
