#pragma once
// The window (or the off-screen surface of a headless run) as the game loop's frontend.
#include <memory>

#include "app/CommandLine.h"
#include "app/Frontend.h"
#include "engine/sdl/Presenter.h"

namespace app {

class SdlFrontend : public Frontend {
public:
    explicit SdlFrontend(const Options& o)
        : m_presenter(o.headless, o.width, o.height, drawing(o.renderer)), m_headless(o.headless) {}
    bool ok() const { return m_presenter.ok(); }
    bool poll(eng::InputState& state) override { return m_presenter.pollEvents(state); }
    // A headless run makes one picture only: the last frame, for its screenshot.
    void present() override {
        if (!m_headless) m_presenter.draw();
    }
    bool screenshot(const std::filesystem::path& file) override {
        if (m_headless) m_presenter.draw();
        return m_presenter.saveScreenshot(file);
    }

private:
    static eng::Presenter::Drawing drawing(const std::string& name) {
        if (name == "software") return eng::Presenter::Drawing::Software;
        if (name == "gl") return eng::Presenter::Drawing::Gl;
        return eng::Presenter::Drawing::Automatic;
    }
    eng::Presenter m_presenter;
    bool m_headless;
};

}  // namespace app
