#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Rect;
class Text;
class TextInput;
} // namespace ui

/// A flag with its country's name.
class flagsScripte : public Component {
public:
    Handle<ui::Text> NameCountryTxt;
    Handle<ui::Image> ImageFage;
    std::string NameContry;
    std::string SimpolContry;
    std::string ContinentName;
    Picture FlagContry;

    STRIVANE_FIELDS(flagsScripte, NameCountryTxt, ImageFage, NameContry, SimpolContry, ContinentName, FlagContry)
};

/// Where the player chooses a name and a gender, or takes a guest's name. The back-end client closes it once the name
/// is set.
class UserUI : public Component {
public:
    Enums::Gender Gender = Enums::Gender::None;
    Handle<ui::TextInput> Username;
    Handle<ui::Button> SaveButton;
    Handle<ui::Button> GuestButton;
    Handle<ui::Button> FaceBookButton;
    Handle<ui::Text> FaceBookText;
    Handle<ui::Button> MaleButton;
    Handle<ui::Button> FemaleButton;
    /// What marks the chosen one of those two.
    Handle<Object> MaleMark;
    Handle<Object> FemaleMark;
    Handle<ui::Button> AppleLoginButton;
    /// Leaves the name as it is. The panel that asks for a first name has none.
    Handle<ui::Button> CloseButton;
    Handle<flagsScripte> UserContry;
    Handle<Object> Container;
    Handle<ui::Rect> ContainerRect;

    void SaveButton_Onclick();
    void Guest_OnClick();
    void GetInformationResult() const;

    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(UserUI, Username, SaveButton, GuestButton, FaceBookButton, FaceBookText, MaleButton, FemaleButton,
                    MaleMark, FemaleMark, AppleLoginButton, CloseButton, UserContry, Container, ContainerRect)

private:
    void Choose(Enums::Gender gender);
    void ShowCountry() const;
};

} // namespace strivane
