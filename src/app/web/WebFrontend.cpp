#include "app/web/WebFrontend.h"

#include "engine/Assets.h"
#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/web/WebAudioDevice.h"

namespace app {

WebFrontend::WebFrontend(const Options& o, bool fixedSize)
    : m_presenter("#canvas", fixedSize ? o.width : 0, fixedSize ? o.height : 0),
      m_input(eng::WebInput::load(eng::Assets::path("config/input.json"))) {
    if (!m_presenter.ok()) return;
    m_input.listen("#canvas");
    // A replay run plays what it recorded, not what the page hears; the browser starts
    // the sound on the first tap or key (the page resumes it there).
    auto device = std::make_unique<eng::WebAudioDevice>();
    if (device->open()) {
        eng::AudioDevice::install(std::move(device));
        m_sound = true;
    }
}

WebFrontend::~WebFrontend() {
    if (m_sound) eng::AudioDevice::install(nullptr);
}

bool WebFrontend::poll(eng::InputState& state) {
    m_presenter.updateSize();
    m_input.setScale(m_presenter.pixelRatio(), float(m_presenter.height()));
    m_input.read(state);
    return true;
}

bool WebFrontend::screenshot(const std::filesystem::path& file) {
    m_presenter.draw();
    m_pending = false;
    return m_presenter.saveScreenshot(file);
}

void WebFrontend::drawNow() {
    if (!m_pending) return;
    m_pending = false;
    m_presenter.draw();
}

void WebFrontend::setBackground(bool hidden) {
    if (hidden == m_background) return;
    m_background = hidden;
    eng::AudioDevice::current().pauseAll(hidden);
    if (!eng::World::exists()) return;
    if (hidden) eng::World::current().pauseApp();
    else eng::World::current().resumeApp();
}

}  // namespace app
