#pragma once

#include "core/lifecycle/GameLoader.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace quorin {

struct CosRet;

/// The root of the first scene. It takes the game from launch to the start window, loads and
/// initialises the rest when that window asks, and handles restart, pause and quit.
///
/// Lower tiers know it as `GameLoader` and `GameLifecycle`. Its code is split by stage:
/// GameManagerLaunch.cpp, GameManagerLoad.cpp and GameManagerExit.cpp.
class GameManager : public Component, public GameLoader {
public:
    static GameManager& Instance();

    /// Draws against the stored percentage chance of a splash ad.
    static bool IsShowSplashAd();

    void LoadOtherAB() override;
    bool OtherAbLoadOk() const override { return m_OtherAbLoadOk; }
    Routine InitGameComponent(Callback<> loadCallBack) override;
    void ReStartGame() override;

private:
    FIELDS(isTapTapCheck)

    void OnCreate() override;
    void OnUpdate() override;

    // From launch to the start window
    void StartCompliance();
    void StartSdk();
    void InitSettings();
    Routine MainLoadSchedule();
    Routine LoadFirstBundles();
    Routine ICreateRoot(std::string resName);
    void OpenStartWindow();

    // From the start window to the initialised game
    Routine WebLoadAb(std::vector<std::string> abNames);
    void OnBundleLoaded();
    void SetLoadText(const std::string& text);
    Routine InitData();
    Routine WaitForTrustedTime();
    void InitServices();
    void InitObservers();

    // Restart, pause and quit
    void TearDown();
    void GetUserData();
    void SynchronouCloud();
    void SetCloudRestoring(bool isRestoring);
    void OnCloudSaveDownloaded(const CosRet& download);
    void OnCloudSaveRestored(bool isRestored);
    void OfferCloudRetry();
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

    /// Marks the build that a store reviews.
    bool isTapTapCheck = false;
    bool AssetBundleManagerInit = false;
    bool m_OtherAbLoadOk = false;
    int maxdownCount = 0;
    int downCount = 0;
};

} // namespace quorin
