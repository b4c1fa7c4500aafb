#pragma once
// The page's canvas, devices and sound as the game loop's frontend. present()
// only notes that a frame was simulated: the page's frame callback may simulate
// several and draws once, with drawNow().
#include <memory>

#include "app/CommandLine.h"
#include "app/Frontend.h"
#include "engine/web/WebInput.h"
#include "engine/web/WebPresenter.h"

namespace app {

class WebFrontend : public Frontend {
public:
    // fixedSize: the drawing buffer is options' width x height, whatever the page's size.
    WebFrontend(const Options& o, bool fixedSize);
    ~WebFrontend() override;
    bool ok() const { return m_presenter.ok(); }
    bool poll(eng::InputState& state) override;
    void present() override { m_pending = true; }
    bool screenshot(const std::filesystem::path& file) override;
    // Draws the last simulated frame, if one is waiting.
    void drawNow();
    // The tab went to the background (hidden, left) or came back: the game's own pause and
    // resume, which save, and the sound with it.
    void setBackground(bool hidden);

private:
    eng::WebPresenter m_presenter;
    eng::WebInput m_input;
    bool m_pending = false;
    bool m_sound = false;
    bool m_background = false;
};

}  // namespace app
