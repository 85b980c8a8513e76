/*
 * Brings the downloadable city into the game and chooses the race scene to load.
 * DownlowdSceneBundle, a step of the start-up chain, first tries the cached bundle and otherwise
 * downloads one, which is checked under a temporary name before it is cached. A mounted bundle
 * leaves its paths in `scenebundle`. Later calls ask World whether a scene exists and fall back to
 * the basic one if it does not.
 */
#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/startup/initialize_game.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

#include <algorithm>

namespace strivane {
namespace {

namespace Logger = KovatrimCore::Logger;
namespace scenes = ConstVariable::Scenes;

constexpr float kLongestStallSeconds = 10;
/// Where a download lies while it is checked.
constexpr std::string_view kUncheckedFile = "download.part";

/// Mounts the bundle in this file of the data folder, if it is whole and holds the city.
bool MountCity(std::string_view fileName) try {
    const std::filesystem::path file = *DataFolder::Get().PathOf(fileName);
    std::vector<std::string> paths = Resources::InspectBundle(file);
    // The contents are checked before mounting, so a bundle without the city adds nothing to the
    // resources. The DataError ends in the handler below, which turns it into false.
    if (std::ranges::find(paths, fmt::format("scenes/{}.yaml", scenes::IstanbulSceane)) == paths.end()) {
        throw DataError(fmt::format("{} does not hold the city", fileName));
    }
    Resources::Get().MountBundle(file);
    for (const std::filesystem::path path : paths) {
        if (path.parent_path() == "scenes") {
            LogInfo("{} {}", path.string(), path.stem().string());
        }
    }
    // Moved only now, since the loop above still reads the paths.
    KovatrimAPIServer::scenebundle = std::move(paths);
    return true;
} catch (const DataError& error) {
    LogError("{}", error.what());
    return false;
}

/// A new version of the city comes under a new name, and would otherwise leave the old file behind.
void ForgetOlderCity(std::string_view fileName) {
    constexpr const char* kCachedCityKey = "CachedCity";
    // If the name is unchanged, the file is the one that was just written and has to stay.
    if (const auto older = GameManager::Scurity.ReadText(kCachedCityKey); older && *older != fileName) {
        DataFolder::Get().Remove(*older);
    }
    GameManager::Scurity.Writing(kCachedCityKey, fileName);
}

/// Mounts a download, and only then caches it.
bool AdoptDownload(std::string_view bytes, std::string_view fileName) {
    const DataFolder& folder = DataFolder::Get();
    // If the write fails, `&&` skips the mounting, so a leftover of an earlier attempt is not
    // taken for this download.
    const bool mounted = folder.Write(kUncheckedFile, bytes) && MountCity(kUncheckedFile);
    folder.Remove(kUncheckedFile);
    if (mounted && folder.Write(fileName, bytes)) {
        ForgetOlderCity(fileName);
    }
    // The result tells whether the city can be played now, not whether it was cached. When the
    // second write fails, this session still has it, but the file is not there for the next one.
    return mounted;
}

/// Shows the progress until the download is done or has stalled.
Task Watch(std::shared_ptr<const HttpDownload> download) {
    float counter = 0;
    // No real count equals -1, so the first frame counts as progress and starts the clock at 0.
    for (std::int64_t cashValue = -1; !download->isDone && counter <= kLongestStallSeconds;) {
        const std::int64_t bytes = download->downloadedBytes;
        InitializeGame::instance->ShowDownload(static_cast<int>(KovatrimAPIServer::ConvertBytesToMegabytes(bytes)));
        // `exchange` stores the new count and returns the previous one. Equal counts add the
        // frame's time; any new byte resets the sum, so a slow download may take as long as it
        // needs while a silent one ends after 10 seconds.
        counter = std::exchange(cashValue, bytes) == bytes ? counter + Clock::Delta() : 0;
        co_await NextFrame();
    }
}

} // namespace

bool KovatrimAPIServer::CheckingkCity(std::string_view fileName) {
    return DataFolder::IsPlainName(fileName) && DataFolder::Get().Contains(fileName);
}

float KovatrimAPIServer::ConvertBytesToMegabytes(std::int64_t bytes) {
    // 1,572,864 bytes give 1.5, which Watch cuts to 1 for the display.
    return static_cast<float>(bytes) / 1024 / 1024;
}

// The address is taken by value because the coroutine still needs it after its caller has moved
// on.
Task KovatrimAPIServer::DownlowdSceneBundle(std::string baseAddress, bool IsLocal) {
    const std::string fileName = Data->SettingGame.UpdateCity;
    const auto fail = FailChain("The city did not come");
    // A cached file that does not mount is no failure yet: it falls through to a new download.
    if (!IsLocal || !MountCity(fileName)) {
        if (baseAddress.empty() || !DataFolder::IsPlainName(fileName)) {
            fail({.Message = baseAddress.empty() ? "there is no AssetsBundle" : "UpdateCity is not a plain file name"});
            co_return;
        }
        InitializeGame::instance->BeginDownload();
        // The two parts are simply joined, so the base address has to bring its own closing
        // separator.
        const std::shared_ptr<const HttpDownload> download = Http::Get().Download(baseAddress + fileName);
        co_await Watch(download);
        // Watch returns both for a finished and for a stalled download, and only `isDone` tells
        // them apart.
        if (!download->isDone) {
            fail({.Message = "the download has stalled"});
            co_return;
        }
        Logger::Log("*** Downlowd Done ***");
        InitializeGame::instance->HideDownload();
        if (!download->reply.Ok() || !AdoptDownload(download->reply.text, fileName)) {
            fail({.Message = download->reply.Ok() ? "the download cannot be used" : download->reply.error});
            co_return;
        }
    }
    Logger::Log("*** Path *** : " + DataFolder::Get().PathOf(fileName)->string());
    FinishChainStep();
}

bool KovatrimAPIServer::HasIstanbul() {
    return World::HasScene(scenes::IstanbulSceane);
}

void KovatrimAPIServer::LoadBundleScene(const std::string& name) {
    GameManager& game = *GameManager::instance;
    if (World::HasScene(name)) {
        game.LoadRaceScene(name);
    } else {
        // The chosen scene is corrected along with the fallback, so that code which asks for it
        // later does not take this race for the missing city.
        game.inGameScene = Enums::Scean::Basic;
        game.LoadRaceScene(scenes::GameSceane);
    }
}

void KovatrimAPIServer::LoadChosenCity() {
    const bool istanbul = GameManager::instance->inGameScene == Enums::Scean::Istanbul;
    LoadBundleScene(istanbul ? scenes::IstanbulSceane : scenes::GameSceane);
}

} // namespace strivane
