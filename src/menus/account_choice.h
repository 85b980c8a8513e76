#pragma once

#include "core/panels/panel.h"
#include "core/records.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One account's progress, to be kept by a tap.
class AccountItemUI : public Component {
public:
    Handle<ui::Image> Character;
    Handle<ui::Text> NameText;
    Handle<ui::Text> LevelText;
    Handle<ui::Text> ValueText;
    Handle<ui::Button> ThisAccountButton;
    /// Whether this is the progress that the device had.
    bool isSave = false;

    void Fill(std::string_view name, const KovatrimCore::PlayerSaveLoad& record) const;
    void SetAccount() const;

    void OnStart() override;

    STRIVANE_FIELDS(AccountItemUI, Character, NameText, LevelText, ValueText, ThisAccountButton, isSave)
};

/// Asks which progress to keep, when the account that is being linked has some of its own.
class AccountUI : public GlobalGenericClass {
public:
    /// The device's card and the linked account's.
    Handle<AccountItemUI> CurrentAccount;
    Handle<AccountItemUI> OldAccount;

    void FullInformation() const;

    void OnEnabled() override { FullInformation(); }

    STRIVANE_FIELDS(AccountUI, CurrentAccount, OldAccount)
};

} // namespace strivane
