#include "data/cloud/UserCloudSaveStatus.h"
#include "data/storage/UserFilesConfig.h"
#include "data/user/UserAuthInfo.h"
#include "map/scenario/GameMapScenario.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"
#include "support/LoopbackServer.h"

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

constexpr const char* kAccount = "4217";
/// The most that the store's answer may hold is 4 MiB, its JSON round the copy included.
constexpr size_t kCopyBytes = (4 << 20) - 1024;

/// A copy of this device's data, newer than it and grown to kCopyBytes by a file that this version does not know, as
/// a later version's copy may carry.
std::string LargeNewerCopy(Player& player) {
    DumpModel dump = Configs::Load<UserFilesConfig>("config/user-files").CreateDump();
    const auto status = std::ranges::find(dump.files, "UserCloudSaveStatus", &DumpFile::key);
    player.Expect(status != dump.files.end(), "the copy to hold its save time");
    UserCloudSaveStatus times = status->Decode<UserCloudSaveStatus>(dump.key);
    times.SetSaveTime(DateTime::Now() + TimeSpan::FromHours(1));
    status->value = CryptHelper::Encrypt(Json::Write(times), dump.key);
    const size_t bytes = dump.ToEncryptedString().size();
    // Base64 takes four characters for three bytes, and each of the two ciphers pads a block.
    const size_t padding = (kCopyBytes - bytes) / 4 * 3 / 4 * 3 - 64;
    dump.files.push_back(
        {"ColoringSketches",
         CryptHelper::Encrypt(Format(R"({{"_strokes":"{0}"}})", std::string(padding, 'x')), dump.key)});
    std::string copy = dump.ToEncryptedString();
    player.Expect(copy.size() <= kCopyBytes && copy.size() > kCopyBytes - (64 << 10), "a copy of nearly 4 MiB");
    return copy;
}

/// A signed-in map that finds a large, newer copy in the cloud: it is compared, shown and taken over.
void PlayCloudSyncLarge(Player& player) {
    LoopbackCloudStore store;
    player.UseSettings(Format("cloud.url: {0}\ncloud.appId: {1}\ncloud.appSecret: {2}\n", store.Server().Url(),
                              LoopbackCloudStore::kAppId, LoopbackCloudStore::kAppSecret));
    LaunchToMap(player);
    Configs::Load<UserAuthInfoConfig>("config/user-auth-info")
        .SetInfo({"Provider1", kAccount, "t", "mama@example.org"});
    StoreStars(player, 5);
    store.SetValue(kAccount, LargeNewerCopy(player));
    StoreStars(player, 0);

    player.Launch({}, 1min);
    player.WaitForScene("game-map");
    WaitForDialog(player, "ChooseSave", "choice");
    ExpectMapReload(player, [&] { TapEagerly(player, "RemoteSave/Keep"); });
    SettleOnMap(player);
    player.Expect(Stars(player) == 5, "the cloud's copy to be taken over");
    player.Launch({}, 1min);
    SettleOnMap(player);
    player.Expect(player.The<GameMapScenario>().IsFinished() && Stars(player) == 5, "the copies to agree then");
}

const Listed kCloudSyncLarge("cloud-sync-large", PlayCloudSyncLarge);

} // namespace
} // namespace Ruridid::Play
