/*
 * Puts a header and message into the shared window and tracks with messageActive whether one is on
 * show. Showing sets the flag, and exitMessage clears it before hiding.
 */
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
    if (!messageActive) unactivePanel();
}

void MessageBox::showMessage(const std::string& header, const std::string& message, bool showExitButton) {
    if (exitButton) exitButton->setActive(showExitButton);
    showPanel();
    messageActive = true;
    if (textHeader) textHeader->setText(header);
    if (textMessage) textMessage->setText(message);
}

void MessageBox::exitMessage() {
    // Back can arrive through both onUpdate and onBack; the flag makes the second call do nothing.
    if (!messageActive) return;
    messageActive = false;
    hidePanel();
}

void MessageBox::onUpdate() {
    if (eng::Input::backPressed()) exitMessage();
}
