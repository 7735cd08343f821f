/*
 * Hands the move to MainUI, which closes the open screens.
 */
#include "ui/message/MovePopup.h"

#include "ui/framework/MainUI.h"

void MovePopup::Action() { MainUI::ShutsUIs(); }
