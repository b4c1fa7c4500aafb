#include "menu/MessageBox.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"

void MessageBox::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
}

void MessageBox::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Hidden before its first frame, unless it was made to show a message at once.
void MessageBox::onStart() {
    if (!messageActive) UnactivePanel();
}

void MessageBox::ShowMessage(const std::string& header, const std::string& message, bool showExitButton) {
    if (exitButton) exitButton->setActive(showExitButton);
    ShowPanel();
    messageActive = true;
    if (text_header) text_header->setText(header);
    if (text_message) text_message->setText(message);
}

void MessageBox::ExitMessage() {
    if (!messageActive) return;
    messageActive = false;
    HidePanel();
}

void MessageBox::onUpdate() {
    if (eng::Input::backPressed()) ExitMessage();
}
