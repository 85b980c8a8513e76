#pragma once

#include "platform/scene/component.h"

#include <string_view>

namespace strivane {

namespace ui {
class Button;
}

/// A panel whose button starts an endless run with a mission drawn at random.
class TutorialUI : public Component {
public:
    Handle<ui::Button> ContinueOne;
    Handle<Object> Container1;

    void HideAllPanel() const { Container1->SetActive(false); }
    /// Shows this in place of the container.
    void EnablePanel(Object& panel) const;

    void OnStart() override;

    STRIVANE_FIELDS(TutorialUI, ContinueOne, Container1)
};

/// Names the parts of a tutorial about the store.
class TutorialSystemStore : public Component {
public:
    Handle<Object> ContainerSlingShot, ContainerWindows, SlingShot, Windows;
    Handle<Object> W1, W2, W3, W4;
    Handle<Object> S1, S2, S3, S4;

    STRIVANE_FIELDS(TutorialSystemStore, ContainerSlingShot, ContainerWindows, SlingShot, Windows, W1, W2, W3, W4, S1,
                    S2, S3, S4)
};

/// A message made of pictures.
class MessageTutorialUIScript : public Component {
public:
    Handle<ui::Button> OkBtn;
    Handle<Object> Eagle_K1, Eagle_R1, Eagle_K2, Submarin_K1, Submarin_E1, Submarin_K2;

    /// Hides the pictures, whatever the category.
    void Show(std::string_view category) const;
    void Close() const { GetObject().SetActive(false); }

    void OnStart() override;

    STRIVANE_FIELDS(MessageTutorialUIScript, OkBtn, Eagle_K1, Eagle_R1, Eagle_K2, Submarin_K1, Submarin_E1, Submarin_K2)
};

} // namespace strivane
