/*
 * Forwards each call to the single UIRefresh, turning string keys into hashes and refresh types
 * into ints on the way.
 */
#include "ui/framework/RefreshUI.h"

void RefreshUI::Initialize() {
    // A repeated call keeps the bus and its registrations, so MainUI::Initialize may run again.
    if (!main_) main_ = std::make_unique<UIRefresh>();
}

void RefreshUI::Destroy() {
    if (!main_) return;
    main_->Clear();
    main_.reset();
}

void RefreshUI::Register(std::string_view key, RefreshType type, std::function<void()> action, bool isOnlyOne) {
    if (!main_) return;
    main_->Register(UIRefresh::HashKey(key),
                    std::make_shared<UIRefresh::UIAction<>>(static_cast<int>(type), std::move(action), isOnlyOne));
}

void RefreshUI::Remove(std::string_view key) {
    if (main_) main_->Remove(UIRefresh::HashKey(key));
}

void RefreshUI::Remove() {
    if (main_) main_->Remove();
}

void RefreshUI::Clear() {
    if (main_) main_->Clear();
}

void RefreshUI::Action(RefreshType type) {
    if (main_) main_->Action(static_cast<int>(type));
}
