#pragma once
// The game's message box: a header, a message and an OK button, telling the
// player why something cannot be done. The back key closes it.
#include <string>

#include "menu/MenuWindow.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class MessageBox : public MenuWindow {
public:
    static inline MessageBox* Instance = nullptr;
    eng::Text *textHeader = nullptr, *textMessage = nullptr;
    eng::GameObject* exitButton = nullptr;
    bool messageActive = false;

    void showMessage(const std::string& header, const std::string& message, bool showExitButton);
    void exitMessage();
    void onBack() override { exitMessage(); }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
};
