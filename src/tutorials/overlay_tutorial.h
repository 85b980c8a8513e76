#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "tutorials/spotlight.h"

namespace strivane {

namespace ui {
class Button;
class Graphic;
class Text;
} // namespace ui
class FinishGameUIScript;
class HeaderUI;
class PublicUIScript;

/// The overlay that walks a new player through the menus and the first results of online races. It dims the screen,
/// lifts one element over the dimness and explains it. The steps come in six lists, each of which runs once.
class UITutorialManager : public Component {
public:
    /// Where the message stands.
    enum class PosObject {
        NotSet,
        UpperRight,
        UpperLeft,
        UpperMiddle,
        DownLeft,
        DownRight,
        DownMiddle,
        Middle,
        UpLeftCorner
    };
    enum class HandDirection { Up, Down, Left, Right };

    /// A step that ends with its OK or, without one, with a tap on the target that the hand points at.
    struct TutorialObject {
        Handle<Object> ImageToFocus;
        std::string TheMessage;
        PosObject MessagePos = PosObject::NotSet;
        UITutorialManager::HandDirection HandDirection = UITutorialManager::HandDirection::Up;
        float HandOffsetPos = 0;
        bool HasOkButton = true;
        bool ShowBackground = true;
        float MessageScale = 1;
    };

    /// A step that ends when the first object is brought to the second.
    struct MovableTutorialObject {
        Handle<Object> FirstObject;
        Handle<Object> SecondObject;
        std::string TheMessage;
        PosObject MessagePos = PosObject::NotSet;
        bool HasOK = false;
    };

    /// It lies over a race's result panel, not over the menus.
    bool IsInGame = false;
    /// The lists that are still to run.
    bool IsMain = false, IsPlay = false, IsClaim = false, IsPower = false, IsWin = false, IsLose = false;
    float BackGroundDarkness = 0.95f;
    Handle<ui::Graphic> Message;
    float AnimationDuration = 1;
    /// The newest open panel.
    Handle<Object> TheOpenedUi;

    /// Reads the flags, finds the screens that its steps point at, and starts what is due.
    Task SetReferences();
    void LoadPlayerData();
    void SavePlayerFlags(Enums::UI_TutorialData flag, bool value, bool withSave);
    /// Puts back whatever is lifted, and destroys the overlay.
    void Dismiss();

    /// Starts the list that suits what the menu shows now, if one is due.
    void UIInspector();
    /// The panel stack's reports.
    void SetOpenedUI(Object& panel);
    void SetClosedUI(Object& panel);

    void StartClaimToturial() { StartList(Enums::UI_TutorialData::IsClaim, ClaimTutorialObjects); }
    void StartMainUIToturial() { StartList(Enums::UI_TutorialData::IsMain, MainTutorialObjects); }
    void StartPlayUIToturial() { StartList(Enums::UI_TutorialData::IsPlay, PlayTutorialObjects); }
    void StartPowerUIToturial() { Run(StartPowerTutorial()); }
    void StartWinTutorial();
    void StartLoseTutorial();

    /// Ends the current step.
    void NextButtonAction();
    /// From the moment that a list starts to dim the screen until its last step ends.
    bool IsListRunning() const { return _currentTutorialObject || _currentMovableTutorialObjects; }
    bool IsPowerStepCurrent() const;

    void OnFrame() override;

    STRIVANE_FIELDS(UITutorialManager, BackGroundDarkness, AnimationDuration)

private:
    using Steps = std::vector<TutorialObject>;

    bool& Flag(Enums::UI_TutorialData flag);
    bool AreMenuListsDone() const { return !IsMain && !IsPlay && !IsClaim && !IsPower; }
    Task JoinMenu();
    Task InspectAfterAnswer();
    void AfterClosingClaim() { Run(ClosingClaimUI()); }
    Task ClosingClaimUI();
    void StartList(Enums::UI_TutorialData flag, const Steps& steps);
    Task StartTutorailPower();
    Task StartPowerTutorial();
    void EndPlainList();
    void EndPowerList();
    void Retire(Enums::TutorialData flag, std::string_view logLine);

    // The lists

    void SettingTutorialObjects();
    void SetMainUiTutorialObjects();
    void SetPlayUiTutorialObjects();
    void SetClaimTutorialObjects();
    void SetPowerTutorialObjects();
    void SetWinTutorialObjects();
    void SetLoseTutorialObjects();

    // What a step shows

    void FindParts();
    void SetFocusUITutorial(const TutorialObject& step);
    void SetFocusUITutorial(const MovableTutorialObject& step);
    void SetParentCanvas1(Object& target) { _firstSpotlight.Lift(target, *_parentCanvas1); }
    void SetParentCanvas2(Object& target) { _secondSpotlight.Lift(target, *_parentCanvas2); }
    void SetPressHand(const Vec3& position, HandDirection direction, float offset);
    void ShowDragHand(const Object& source, const Object& target);
    void ShowMessage(const std::string& text, const Vec3& position, bool hasOk, float scale);
    Vec3 GetPos(PosObject anchor) const;
    Tween Dim();
    void Undim();
    /// Takes a step's hand and message away, and puts what it lifted back.
    void RestOldIndex();

    Steps MainTutorialObjects, PlayTutorialObjects, ClaimTutorialObjects, WinTutorialObjects, LoseTutorialObjects;
    std::vector<MovableTutorialObject> PowerTutorialObjects;
    /// The list that runs, of which there is one at most.
    const Steps* _currentTutorialObject = nullptr;
    const std::vector<MovableTutorialObject>* _currentMovableTutorialObjects = nullptr;
    Enums::UI_TutorialData _currentFlag = Enums::UI_TutorialData::IsMain;
    std::size_t _currentIndex = 0;
    TaskHandle _powerStart;

    Handle<Object> _hand, _pressHand, _parentCanvas1, _parentCanvas2;
    Handle<ui::Graphic> _pressPoint, _backGround;
    Handle<ui::Text> _messageText;
    Handle<ui::Button> _messageOK;
    Spotlight _firstSpotlight, _secondSpotlight;
    /// What must be touched to end the current step, when it has no OK.
    Handle<Object> _awaitedTarget;
    Tween _pressHandSequence, _okButtonSequence;

    Handle<PublicUIScript> _publicUiScript;
    Handle<HeaderUI> _headerUI;
    Handle<FinishGameUIScript> _finishGameUi;
    bool _allReferencesSet = false;
};

} // namespace strivane
