#include "app/GameApp.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/GameBuild.h"
#include "app/GameVersion.h"
#include "app/Replay.h"
#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Report.h"
#include "engine/SafeFile.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/StateHash.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "menu/LanguageChoice.h"
#include "progress/SaveFileSettings.h"
#include "progress/SaveFolder.h"
#include "progress/SaveFolderLock.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"
#include "store/AdFacade.h"

namespace app {

// The first option given wins: level, then scene name, then build index, then the start scene.
// Names and indices are looked up in SceneRegistry, so registerScenes must have run before this.
int GameApp::startScene(const Options& o) {
    // Level 5 becomes scene 3 + 5 = 8.
    if (o.level) return kFirstLevelScene + *o.level;
    if (!o.sceneName.empty()) {
        const eng::SceneEntry* e = eng::SceneRegistry::findByName(o.sceneName);
        if (!e) throw UsageError("no scene named '" + o.sceneName + "'");
        return e->buildIndex;
    }
    if (o.scene) {
        if (!eng::SceneRegistry::find(*o.scene)) throw UsageError("no scene with build index " + std::to_string(*o.scene));
        return *o.scene;
    }
    return kStartScene;
}

namespace {

// Why an output file cannot be written, as far as the file system tells; empty when it can.
std::string cannotWrite(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "it is a folder";
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::exists(dir, ec)) return "its folder " + dir.string() + " does not exist";
    if (!std::filesystem::is_directory(dir, ec)) return dir.string() + " is not a folder";
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    if (::access(exists ? file.c_str() : dir.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
}

// The outputs, before anything runs or is saved: a run that could not write them stops here.
void checkOutputsCanBeWritten(const Options& o) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--record", &o.record}, {"--screenshot", &o.screenshot}, {"--report", &o.report}};
    for (const auto& [option, path] : outputs)
        if (!path->empty())
            if (const std::string why = cannotWrite(*path); !why.empty())
                throw UsageError(std::string(option) + " '" + *path + "' cannot be written: " + why);
}

void writeOutput(const std::string& file, const std::string& text, const char* what) {
    std::string error;
    if (!eng::SafeFile::writeOver(file, text, error))
        throw eng::ContentError(file + ": cannot write the " + what + " (" + error + ")");
}

// Content found broken while running: its lines, and the run ends without saving.
bool reportBroken(std::ostream& err) {
    // Callers return 2 as soon as this is true, which skips world.quitApp() and all the output
    // files.
    if (!eng::Assets::anyBroken()) return false;
    for (const std::string& line : eng::Assets::takeBroken()) err << CommandLine::printable(line) << '\n';
    return true;
}

}  // namespace

void GameApp::setUp(const Options& o) {
    if (!o.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.assets, ec)) throw UsageError("--assets " + o.assets + " is not a folder");
        eng::Assets::setRoot(o.assets);
    }
    eng::Layers::load(eng::Assets::path("config/layers.json"));
    eng::Localization::loadDefault();
    eng::Localization::setLanguage(o.lang.empty() ? std::string("en") : o.lang);
    registerScenes();
    registerPrefabs();
    if (o.clockStart) {
        // One clock for every real-time rule (offline time, the tray, the gift):
        // it runs with the game's own time, so a headless run is repeatable.
        const auto start = eng::Device::Clock::time_point(std::chrono::seconds(*o.clockStart));
        const double rate = o.clockRate;
        eng::Device::setClock([start, rate] {
            // A fast clock stops at the last moment it can name rather than run over.
            const auto end = eng::Device::Clock::time_point::max();
            const double run = eng::Time::realtimeSinceStartup() * rate;
            if (run >= std::chrono::duration<double>(end - start).count() - 1.0) return end;
            return start + std::chrono::duration_cast<eng::Device::Clock::duration>(std::chrono::duration<double>(run));
        });
    }
}

namespace {

// One game per data folder: `lock` holds it until the run has saved for the last time.
void lockDataFolder(const Options& o, const std::filesystem::path& dataDir, SaveFolderLock& lock) {
    std::error_code dirError;
    std::filesystem::create_directories(dataDir, dirError);
    if (dirError && !o.dataDir.empty())
        throw UsageError("--data-dir '" + o.dataDir + "' cannot be used as a folder (" + dirError.message() + ")");
    const SaveFolderLock::Result result = lock.take(dataDir);
    if (result == SaveFolderLock::Result::HeldElsewhere)
        throw UsageError("another game is already running on the data folder " + dataDir.string());
    // A lock that cannot be taken keeps no second game out: the folder is not safe to play on.
    if (result != SaveFolderLock::Result::Taken)
        throw UsageError("cannot lock the data folder, so another game could write over its save: " + lock.problem());
}

void seedRandom(const Options& o) {
    eng::Random::seed(o.seed ? *o.seed
                             : o.headless ? 0
                                          : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// A replay ends at its last line unless --frames says otherwise, so every headless run ends.
std::optional<int64_t> lastFrame(const Options& o, const std::optional<Replay>& replay) {
    if (o.frames || !replay) return o.frames;
    if (replay->lastFrame() == 0)
        throw eng::ContentError(o.input + ": the replay has no input lines; give it an End line or run with --frames");
    return replay->lastFrame();
}

// The screenshot of the last frame; false (with the reason on err) when none was written.
bool writeScreenshot(const Options& o, Frontend* front, std::ostream& err) {
    if (!front) {
        err << "carrot-trail: no screenshot written to " << CommandLine::printable(o.screenshot)
            << ": no off-screen renderer could be made (the log says why)\n";
        return false;
    }
    if (front->screenshot(o.screenshot)) return true;
    const std::string why = cannotWrite(o.screenshot);
    err << "carrot-trail: no screenshot written to " << CommandLine::printable(o.screenshot) << ": "
        << CommandLine::printable(why.empty() ? "the picture could not be saved (the log says why)" : why) << '\n';
    return false;
}

void writeReport(const Options& o, eng::World& world, int64_t frames) {
    writeOutput(o.report, GameApp::report(world, frames).dump(2) + "\n", "report");
}

}  // namespace

nlohmann::json GameApp::report(eng::World& world, int64_t frames) {
    nlohmann::json report = eng::Report::make();
    const eng::Scene& s = world.activeScene();
    report["scene"] = s.buildIndex();
    report["sceneName"] = s.name();
    int level = s.buildIndex() - kFirstLevelScene;
    report["level"] = level >= 0 && level < WorldTable::get().levelCount() ? nlohmann::json(level) : nlohmann::json(nullptr);
    report["frames"] = frames;
    report["version"] = GameVersion::number();
    report["assets"] = eng::Assets::root().string();
    return report;
}

namespace {

// What a run that has quit writes: the replay it recorded, the screenshot, the report and
// the state hash. Returns the exit code: 2 when the screenshot could not be written.
int writeOutputs(const Options& o, Frontend* front, eng::World& world, Replay& recording, std::ostream& out,
                 std::ostream& err) {
    const int64_t frames = eng::Time::frameCount();
    if (!o.record.empty()) {
        recording.finish(frames);
        writeOutput(o.record, recording.text(), "replay");
    }
    int code = 0;
    if (!o.screenshot.empty() && !writeScreenshot(o, front, err)) code = 2;
    if (!o.report.empty()) writeReport(o, world, frames);
    if (o.stateHash) out << "state-hash " << eng::StateHash::hex(eng::StateHash::of(world)) << '\n';
    return code;
}

}  // namespace

struct GameRun::State {
    State(const Options& options, GameApp::FrontendMaker maker, std::ostream& o1, std::ostream& e1)
        : o(options), makeFrontend(std::move(maker)), out(o1), err(e1) {}
    const Options& o;
    GameApp::FrontendMaker makeFrontend;
    std::ostream& out;
    std::ostream& err;
    SaveFolderLock folderLock;
    std::optional<Replay> replay;
    std::optional<int64_t> last;
    Replay recording;
    std::unique_ptr<Frontend> front;
    std::unique_ptr<eng::World> world;
    eng::InputState frameInput;
    int64_t frame = 1;
    bool running = false;
    int code = 0;
};

GameRun::GameRun(const Options& o, GameApp::FrontendMaker makeFrontend, std::ostream& out, std::ostream& err)
    : m_impl(std::make_unique<State>(o, std::move(makeFrontend), out, err)) {}

GameRun::~GameRun() {
    // Whatever way the run ends, nothing may point into its world afterwards.
    m_impl->world.reset();
    eng::Trace::disableAll();
    eng::Device::setQuitHandler(nullptr);
    eng::Device::setClock(nullptr);
}

template <class Job>
bool GameRun::guarded(Job&& job) {
    try {
        return job();
    } catch (const UsageError& e) {
        m_impl->err << "carrot-trail: " << CommandLine::printable(e.what()) << '\n';
    } catch (const eng::ContentError& e) {
        m_impl->err << CommandLine::printable(e.what()) << '\n';
    } catch (const std::bad_alloc&) {
        // Every reader bounds what it allocates; reaching this is a fault of ours.
        m_impl->err << "carrot-trail: out of memory\n";
    } catch (const std::exception& e) {
        m_impl->err << "carrot-trail: " << CommandLine::printable(e.what()) << '\n';
    }
    m_impl->code = 2;
    m_impl->running = false;
    return false;
}

bool GameRun::start() {
    return guarded([this] {
        const Options& o = m_impl->o;
        if (!o.dataDir.empty()) eng::Device::setDataDir(o.dataDir);
        const std::filesystem::path dataDir = eng::Device::dataDir();
        CommandLine::checkOutputs(o, dataDir);
        checkOutputsCanBeWritten(o);
        lockDataFolder(o, dataDir, m_impl->folderLock);
        eng::Log::setFile(dataDir / "carrot-trail.log");
        SaveFolder::removeLeftoverTemporaries(dataDir);
        GameApp::setUp(o);
        seedRandom(o);
        const int scene = GameApp::startScene(o);

        if (!o.input.empty()) m_impl->replay = Replay::load(o.input);
        m_impl->last = lastFrame(o, m_impl->replay);
        if (!o.trace.empty()) eng::Trace::enable(o.trace, &m_impl->out);

        m_impl->front = m_impl->makeFrontend ? m_impl->makeFrontend(o) : nullptr;
        if (!o.headless && !m_impl->front) {
            m_impl->err << "carrot-trail: no window could be opened (the log says why)\n";
            m_impl->code = 1;
            return false;
        }
        m_impl->world = std::make_unique<eng::World>();
        eng::World& world = *m_impl->world;
        world.setInputHook([this] { eng::Input::beginFrame(m_impl->frameInput); });
        eng::Device::setQuitHandler([this] { m_impl->world->quitApp(); });
        AdFacade::choose(o.ads);
        createLongLivedObjects();
        // The save's settings, read before anything can be saved: broken ones stop the run below.
        SaveFileSettings::libraryName();
        // The saved game, before any scene is built and whatever scene that is.
        if (SavingScript::instance) SavingScript::instance->loadAtStartUp();
        // The language the player chose last time, unless the command line names one.
        if (o.lang.empty()) LanguageChoice::applySaved();
        world.loadSceneNow(scene);
        enterStartScene();
        if (reportBroken(m_impl->err)) {
            m_impl->code = 2;
            return false;
        }
        m_impl->running = true;
        return true;
    });
}

bool GameRun::step() {
    if (!m_impl->running) return false;
    if (m_impl->last && m_impl->frame > *m_impl->last) return m_impl->running = false;
    return guarded([this] {
        eng::World& world = *m_impl->world;
        eng::InputState device;
        if (m_impl->front && !m_impl->front->poll(device)) {
            world.quitApp();
            return m_impl->running = false;
        }
        m_impl->frameInput = m_impl->replay ? m_impl->replay->at(m_impl->frame) : device;
        world.step();
        m_impl->recording.record(m_impl->frame, m_impl->frameInput);
        if (m_impl->front) m_impl->front->present();
        if (reportBroken(m_impl->err)) {
            m_impl->code = 2;
            return m_impl->running = false;
        }
        ++m_impl->frame;
        if (world.quitRequested()) return m_impl->running = false;
        return true;
    });
}

int GameRun::finish() {
    m_impl->running = false;
    if (!m_impl->world || m_impl->code != 0) return m_impl->code;
    guarded([this] {
        // The end of a run is the application quitting, with its quit handlers (saving).
        if (!m_impl->world->quitRequested()) m_impl->world->quitApp();
        m_impl->code = writeOutputs(m_impl->o, m_impl->front.get(), *m_impl->world, m_impl->recording, m_impl->out, m_impl->err);
        return true;
    });
    return m_impl->code;
}

bool GameRun::running() const { return m_impl->running; }
bool GameRun::paced() const { return m_impl->front && !m_impl->o.headless; }
Frontend* GameRun::frontend() const { return m_impl->front.get(); }

int GameApp::run(const Options& o, const FrontendMaker& makeFrontend, std::ostream& out, std::ostream& err) {
    GameRun run(o, makeFrontend, out, err);
    if (!run.start()) return run.finish();
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    while (run.step()) {
        if (!run.paced()) continue;
        // The simulation runs at 60 steps a second of real time.
        nextFrame += std::chrono::microseconds(16667);
        auto now = Clock::now();
        if (nextFrame > now) std::this_thread::sleep_until(nextFrame);
        else if (now - nextFrame > std::chrono::milliseconds(250)) nextFrame = now;
    }
    return run.finish();
}

}  // namespace app
