#pragma once
// What the app-tracking consent scene (UIAppTrackerScene) starts: the ads, then the single game. The game's
// bindings install the real one in the registry (ServiceSlot<IAppTrackerFlow>); an answer it does not
// override, and every answer while none is installed, is "no ads to start (so none to wait for), no stored
// no-ads flag", and loading the single game does nothing.
class IAppTrackerFlow {
public:
    virtual ~IAppTrackerFlow() = default;
    virtual bool storedNoAds() const { return false; }   // the player's stored no-ads flag
    virtual void initializeAds(bool noAds) { (void)noAds; }  // GameAdsManager.initialize
    virtual bool isAdsInitialized() const { return true; }
    virtual void loadSingleGame() {}  // "SingleGame", funnel FirstOpen, game type Single
};
