#include "backend/cloud_save.h"

#include "backend/api_server.h"
#include "backend/save_record.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/back_end.h"

namespace strivane {
namespace {

namespace Logger = KovatrimCore::Logger;
namespace keys = ConstVariable::BackEndPlayer;

constexpr const ScurityCore& store = GameManager::Scurity;

// Which stored copy the device's state has grown from. An upload that is cut off may or may not have arrived, so the
// copy on its way counts as well as the one before it.
constexpr const char* kSyncedKey = "SaveLoadSynced";
constexpr const char* kSendingKey = "SaveLoadSending";

bool& IsOn() {
    return DataInitialize::Get().SettingGame.SaveAndLoad;
}

const std::string& Account() {
    return BackEnd::Get().Login().PlayerId;
}

std::string MarkOf(std::string_view json) {
    return fmt::format("{}:{}", Account(), ScurityCore::GetHash(json));
}

} // namespace

void KovatrimAPISaveLoad::Save() {
    if (IsOn() && !_held && !GameManager::instance->IsOffline()) {
        SetPlayerToPlayerSaveAndLoad();
        SavePlayerData(ToJson(*PlayerSaveLoad), false);
    }
}

void KovatrimAPISaveLoad::Save(bool /*withoutsavepanel*/) {
    if (IsOn() && PlayerSaveLoad) {
        SavePlayerData(ToJson(*PlayerSaveLoad), true);
    }
}

void KovatrimAPISaveLoad::SetOldDataToAccount() {
    if (PlayerSaveLoadOld) {
        PlayerSaveLoad = PlayerSaveLoadOld;
    }
    Save(true);
}

bool KovatrimAPISaveLoad::HasReadAccount() const {
    return !Account().empty() && _readAccount == Account();
}

bool KovatrimAPISaveLoad::IsInterrupted() const {
    return _uploadHasFailed && !IsOn();
}

void KovatrimAPISaveLoad::SetPlayerToPlayerSaveAndLoad() {
    PlayerSaveLoad = TakeSnapshot();
}

void KovatrimAPISaveLoad::SetPlayerSaveAndLoadToPlayer() {
    if (IsOn() && PlayerSaveLoad) {
        // A copy, because what the wallet does on the way may take a new snapshot.
        ApplyRecord(KovatrimCore::PlayerSaveLoad(*PlayerSaveLoad));
    }
}

void KovatrimAPISaveLoad::SavePlayerData(std::string json, bool SaveWithLoad) {
    if (!HasReadAccount()) {
        return;
    }
    if (json.size() > kLongestRecord) {
        Logger::LogWarning("The cloud save is too long to upload; the progress stays on this device");
        return;
    }
    const auto onStored = [this, SaveWithLoad] {
        if (SaveWithLoad) {
            // The device does not hold this record yet, so it must come back as one that the device has not seen.
            store.DeleteData(kSyncedKey);
            Load();
        }
    };
    const auto onFailed = [this] {
        IsOn() = false;
        _uploadHasFailed = true;
    };
    Queue({std::move(json), onStored, onFailed});
}

void KovatrimAPISaveLoad::Queue(Upload upload) {
    _queued = std::move(upload);
    SendQueued();
}

void KovatrimAPISaveLoad::SendQueued() {
    if (_uploading || !_queued) {
        return;
    }
    const Upload upload = *std::exchange(_queued, std::nullopt);
    const std::string mark = MarkOf(upload.json);
    const auto finish = [this](const char* line, const std::function<void()>& then) {
        Logger::Log(line);
        _uploading = false;
        then();
        SendQueued();
        if (!_uploading && _afterUploads) {
            std::exchange(_afterUploads, nullptr)();
        }
    };
    const auto onStored = [=](const Done&) {
        // The key is gone when the player has withdrawn meanwhile, and then nothing is to be written.
        if (store.Chicking(kSendingKey)) {
            store.Writing(kSyncedKey, mark);
            store.DeleteData(kSendingKey);
        }
        finish("SaveLoad Successfull", upload.onStored);
    };
    const auto onFailed = [=, this](const BackEndError&) {
        // Only one copy in doubt can be remembered, so no record may follow it.
        if (_queued && !_queued->json.empty()) {
            _queued.reset();
        }
        finish("Error SaveLoad", upload.onFailed);
    };
    _uploading = true;
    if (!upload.json.empty()) {
        store.Writing(kSendingKey, mark);
    }
    // Private: only the player's own games read it back.
    BackEnd::Get().Send(this, UpdateUserDataRequest{.Data = {{keys::SaveLoad, upload.json}}}, onStored, onFailed);
}

void KovatrimAPISaveLoad::Load(Owner owner, std::function<void()> done) {
    const auto finish = [owner, done = std::move(done)] {
        if (owner) {
            done();
        }
    };
    if (!IsOn()) {
        finish();
        return;
    }
    LoadPlayerData(owner ? owner : Owner(this), [this, finish](bool read, const std::optional<std::string>& json) {
        if (json) {
            OnStoredCopy(*json);
        } else if (read) {
            _readAccount = Account();
        }
        // A device that has progress and an account that has no copy of it: the first upload never arrived.
        if (read && json.value_or("").empty() && store.Chicking(keys::StartUp)) {
            Save();
        }
        finish();
    });
}

void KovatrimAPISaveLoad::LoadOld(Owner owner, std::function<void(bool)> done) {
    if (_uploading) {
        _afterUploads = [this, owner, done] {
            if (owner) {
                LoadOld(owner, done);
            }
        };
        return;
    }
    if (IsInterrupted()) {
        done(false);
        return;
    }
    if (!IsOn() || HasReadAccount()) {
        PlayerSaveLoadOld = TakeSnapshot();
        done(true);
        return;
    }
    LoadPlayerData(owner, [this, done = std::move(done)](bool read, const std::optional<std::string>& json) {
        // Though the login could not read it, the copy may be one that the device has gone on from.
        if (json && HasGrownFrom(*json)) {
            PlayerSaveLoadOld = TakeSnapshot();
        } else {
            FullPlayerAfterGetData(json.value_or(""), false);
        }
        if (read && !PlayerSaveLoadOld) {
            PlayerSaveLoadOld = TakeSnapshot();
        }
        done(read);
    });
}

void KovatrimAPISaveLoad::LoadPlayerData(Owner owner,
                                         std::function<void(bool, const std::optional<std::string>&)> done) {
    const auto onData = [done, marks = std::pair(store.Reading(kSyncedKey), store.Reading(kSendingKey))](
                            const UserDataResult& result) {
        const auto record = result.Data.find(keys::SaveLoad);
        // An upload that began or ended meanwhile has made this reply old news.
        const bool outdated = marks != std::pair(store.Reading(kSyncedKey), store.Reading(kSendingKey));
        done(!outdated, record != result.Data.end() && !outdated ? std::optional(record->second.Value) : std::nullopt);
    };
    BackEnd::Get().Send(owner, GetUserDataRequest{.Keys = {keys::SaveLoad}}, onData, [done](const BackEndError&) {
        Logger::Log("No Data or Something wrong");
        done(false, std::nullopt);
    });
}

bool KovatrimAPISaveLoad::HasGrownFrom(const std::string& json) {
    const std::string mark = MarkOf(json);
    return mark == store.Reading(kSyncedKey) || mark == store.Reading(kSendingKey);
}

void KovatrimAPISaveLoad::OnStoredCopy(const std::string& json) {
    const std::string mark = MarkOf(json);
    if (HasGrownFrom(json)) {
        _readAccount = Account();
        store.Writing(kSyncedKey, mark);
        SetPlayerToPlayerSaveAndLoad();
        if (ToJson(*PlayerSaveLoad) != json) {
            Save();
        }
        OnLoad.Raise();
        return;
    }
    const bool readable = ReadRecord(json).has_value();
    // A damaged copy is replaced only by a device that has held this account's progress.
    if (readable || json.empty() || store.Reading(kSyncedKey).starts_with(Account() + ":")) {
        _readAccount = Account();
    }
    if (readable) {
        store.Writing(kSyncedKey, mark);
        store.DeleteData(kSendingKey);
    }
    FullPlayerAfterGetData(readable ? json : "", true);
}

void KovatrimAPISaveLoad::FullPlayerAfterGetData(std::string_view json, bool isCurrant) {
    (isCurrant ? PlayerSaveLoad : PlayerSaveLoadOld) = ReadRecord(json);
    if (isCurrant) {
        OnLoad.Raise();
    }
}

void KovatrimAPISaveLoad::Delete() {
    _held = true;
    _queued.reset();
    if ((IsOn() || IsInterrupted()) && !GameManager::Player.NamePlayer.empty()) {
        DeletePlayerData();
    }
}

void KovatrimAPISaveLoad::DeletePlayerData() {
    GameManager::instance->WaitingPanel(true);
    Queue({"", Engine::RequestQuit, [this] {
               GameManager::instance->WaitingPanel(false);
               GameManager::instance->Message->Present(this, {.icon = Enums::SpriteMessage::Error,
                                                              .title = "FR.MsgWarning",
                                                              .text = "FR.DeletionFailed",
                                                              .ok = "FR.Retry",
                                                              .cancel = "FR.MsgClose",
                                                              .onOk = [this] { DeletePlayerData(); }});
           }});
}

void KovatrimAPISaveLoad::OnErrorLoadPlayer() {
    const auto stopWaiting = [] { GameManager::instance->WaitingPanel(false); };
    Queue({"", stopWaiting, stopWaiting});
}

Task KovatrimAPISaveLoad::CloseApplicaationAfterRequest() {
    co_await Until([] { return !GameManager::instance->LoadingImage->IsActive(); });
    Engine::RequestQuit();
}

std::vector<std::uint8_t> KovatrimAPISaveLoad::StringToBinary(std::string_view text) {
    for (const char byte : text) {
        LogInfo("{} = {}", static_cast<std::uint8_t>(byte), byte);
    }
    return {text.begin(), text.end()};
}

} // namespace strivane
