#pragma once

#include "core/records.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <optional>

namespace strivane {

/// Keeps a copy of the player's progress on the back end, while the title setting "SaveAndLoad" is on.
///
/// The stored copy wins over the device, with one exception: while it is still the copy that this device last synced,
/// the device holds all that it does and perhaps more. Nothing is uploaded to an account until its stored copy has been
/// read or is known to be absent, and uploads go one at a time.
class KovatrimAPISaveLoad : public Component {
public:
    /// A longer record is not uploaded.
    static constexpr std::size_t kLongestRecord = 9999;

    static inline Handle<KovatrimAPISaveLoad> instance;

    /// The last snapshot or the last record downloaded; nothing before either, and after an empty or damaged download.
    std::optional<KovatrimCore::PlayerSaveLoad> PlayerSaveLoad;
    /// The device account's record, read before an account link.
    std::optional<KovatrimCore::PlayerSaveLoad> PlayerSaveLoadOld;
    /// After each download by Load that carried a save.
    Event<> OnLoad;

    /// Uploads the progress as it is now.
    void Save();
    /// Uploads `PlayerSaveLoad` as it stands, then downloads and applies it. The argument only picks this form.
    void Save(bool withoutsavepanel);
    /// Downloads the stored copy. `done` is called when that is over, however it went.
    void Load(Owner owner = nullptr, std::function<void()> done = {});
    /// Puts the account's progress into `PlayerSaveLoadOld`, applying nothing: the device's state if that has grown
    /// from the stored copy, else the stored copy. `done` hears whether it could be read. It waits for the uploads
    /// under way, so that none of them can reach the account that is logged in to next.
    void LoadOld(Owner owner, std::function<void(bool)> done);
    /// Empties the stored copy and quits. Nothing is uploaded afterwards.
    void Delete();
    /// Gives the logged-in account the device account's record.
    void SetOldDataToAccount();
    bool HasReadAccount() const;
    /// While held, Save() uploads nothing: the player has yet to choose which progress to keep.
    void HoldUploads(bool hold) { _held = hold; }

    /// Makes `PlayerSaveLoad` a snapshot of the local state.
    void SetPlayerToPlayerSaveAndLoad();
    /// Applies `PlayerSaveLoad` over the local state.
    void SetPlayerSaveAndLoadToPlayer();
    /// Reads a stored copy into the current record, raising OnLoad, or into the old one.
    void FullPlayerAfterGetData(std::string_view json, bool isCurrant);

    /// Empties the stored copy, and does no more.
    void OnErrorLoadPlayer();
    /// Quits once the waiting indicator is gone.
    static Task CloseApplicaationAfterRequest();
    /// The text's bytes, each of which it also logs.
    static std::vector<std::uint8_t> StringToBinary(std::string_view text);

    void OnCreated() override { instance = this; }

private:
    struct Upload {
        std::string json;
        std::function<void()> onStored;
        std::function<void()> onFailed;
    };

    /// Whether it is a failed upload that has switched the cloud save off: there is a stored copy all the same.
    bool IsInterrupted() const;
    /// Whether the device's state has grown from this stored copy of the logged-in account's: the copy is the last
    /// that it synced, or the one on its way when an upload was cut off.
    static bool HasGrownFrom(const std::string& json);
    void SavePlayerData(std::string json, bool SaveWithLoad);
    void LoadPlayerData(Owner owner, std::function<void(bool read, const std::optional<std::string>& json)> done);
    void DeletePlayerData();
    void OnStoredCopy(const std::string& json);
    void Queue(Upload upload);
    void SendQueued();

    /// The account whose stored copy has been read in this run.
    std::string _readAccount;
    std::optional<Upload> _queued;
    std::function<void()> _afterUploads;
    bool _uploading = false;
    bool _uploadHasFailed = false;
    bool _held = false;
};

} // namespace strivane
