#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace strivane {

namespace ui {
class Graphic;
class Text;
} // namespace ui
class AnimationSliderToStart;
class DataInitialize;

/// Drives the start-up, and holds what that loads for the rest of the run. The loading bar is the machine's clock: each
/// step's work ends in a fill, and each fill that completes takes the next step.
class InitializeGame : public Component {
public:
    static inline Handle<InitializeGame> instance;

    Handle<DataInitialize> Data;
    Enums::InitEnum InitializeEnum = Enums::InitEnum::ConnectionByServer;
    /// Set once "Main" has been asked for. The screen's parts below are gone soon after.
    bool LoadScenesOnce = false;

    Handle<ui::Text> VerstionTxt;
    /// Shows the name of the state.
    Handle<ui::Text> ConnectionTxt;
    Handle<ui::Graphic> InitializerLoading;
    Handle<ui::Graphic> InitializerborderLoading;
    Handle<Object> companeylogo;
    Handle<ui::Text> LoadingText;
    Handle<ui::Text> LoadingSizeText;
    Handle<Object> PushServiceStarter;
    Handle<Object> OwnPushServiceStarter;
    Handle<AnimationSliderToStart> SliderToStart;

    /// Takes one step.
    void Initializer();
    /// Fills the bar further. Ignored while it is filling and once start-up is over, so no step is taken twice.
    void FullAmountLoading(float amount);
    void InitializeIAPManager();
    void GoToSceanMain();

    // The requests of the login chain

    void LoginServer();
    void CallPlayerData();
    void CallStore();
    void CallOffer();

    // How the waits end

    void OnLoggedIn();
    void OnWebDataLoaded();
    void GoOffline();

    // The bundle's download

    void BeginDownload();
    void ShowDownload(int megabytes);
    void HideDownload();

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(InitializeGame, Data, VerstionTxt, ConnectionTxt, InitializerLoading, InitializerborderLoading,
                    companeylogo, LoadingText, LoadingSizeText, PushServiceStarter, OwnPushServiceStarter,
                    SliderToStart)

private:
    void LoadWebData();
    void Finish();

    Tween _fill;
};

} // namespace strivane
