/*
 * Flow is the root a test sets up: it owns the Game, the two scene panels and the chest row, and
 * Game owns two Controllers, each with its own Hook. They all write to the one Log passed in by
 * reference, which must outlive them. Public fields such as hasGame, isNetwork, type and scene
 * decide what the getters return, so a test changes the situation by setting them. Windows stands
 * apart: it takes no Log and keeps the data of each opened window instead.
 */
#pragma once
// Recording stand-ins of the neighbours the player model calls: the game flow with a current fishing game,
// its controllers, hook and fish, the HUD and scene panels, the chest row and the window openers. Every
// call is appended to one shared log, so tests can check the order of calls, events and messages.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/MessageWindowCreateData.h"

namespace StandIns {

using Log = std::vector<std::string>;

// Joins the parts with no separator, so callers put in their own spaces: line("fish.reset ", 3)
// gives "fish.reset 3". Bools are written as 1 and 0.
template <class... A>
std::string line(const A&... parts) {
    std::ostringstream out;
    ((out << parts), ...);
    return out.str();
}

// The uid is part of each logged line, so calls on several fish can be told apart. There is no
// engine object behind it.
class Fish : public IFieldFish {
public:
    Fish(Log& log, int uid) : m_log(log), m_uid(uid) {}
    int uid() const override { return m_uid; }
    void reset() override { m_log.push_back(line("fish.reset ", m_uid)); }
    void reserveRespawn() override { m_log.push_back(line("fish.reserveRespawn ", m_uid)); }
    Engine::Object* object() override { return nullptr; }

private:
    Log& m_log;
    int m_uid;
};

class Hook : public IPlayerHook {
public:
    explicit Hook(Log& log) : m_log(log) {}
    IFieldFish* hangedFish() override { return m_fish; }
    // Lets go of the fish without calling it, so a fish.reset line in the log comes from the code
    // under test and not from here.
    void unhang() override {
        m_log.push_back("hook.unhang");
        m_fish = nullptr;
    }
    void setColorBySizeType(eSizeType type) override { m_log.push_back(line("hook.color ", static_cast<int>(type))); }

    // Not owned. The test sets it and keeps the fish alive while it hangs here.
    IFieldFish* m_fish = nullptr;

private:
    Log& m_log;
};

// One player's controller. The name given to it starts every line it logs, which separates the two
// players in the shared log: "own.updateItem 7 2" against "opponent.updateItem 7 2".
class Controller : public IPlayerController {
public:
    Controller(Log& log, std::string name) : m_log(log), m_name(std::move(name)), m_hook(log) {}
    void updateEquipItemEffect(eAbilityType t) override { add("updateEquipItemEffect ", static_cast<int>(t)); }
    void updateEquipItem(eAbilityType t, int id) override { add("updateEquipItem ", static_cast<int>(t), " ", id); }
    void updateItem(int id, int count) override { add("updateItem ", id, " ", count); }
    void updateMoveLimit() override { add("updateMoveLimit"); }
    void changeBoat(int id) override { add("changeBoat ", id); }
    void changeCrew(int id) override { add("changeCrew ", id); }
    void changeCostume(int id) override { add("changeCostume ", id); }
    // The value is kept in lastPower and only the call is logged, so expected log lines do not
    // depend on how a float is printed. setLength does the same.
    void setPower(float power) override {
        lastPower = power;
        add("setPower");
    }
    void setLength(float length) override {
        lastLength = length;
        add("setLength");
    }
    // Only the number of arguments is logged, since a std::any cannot be written to a stream.
    void setStateCase(int state, const std::vector<std::any>& args) override {
        add("setStateCase ", state, " ", args.size());
    }
    IPlayerHook* playerHook() override { return &m_hook; }

    Hook& hook() { return m_hook; }
    float lastPower = 0.0f;
    float lastLength = 0.0f;

private:
    template <class... A>
    void add(const A&... parts) {
        m_log.push_back(line(m_name, ".", parts...));
    }
    Log& m_log;
    std::string m_name;
    Hook m_hook;
};

class Panel : public IMainPanelUI {
public:
    Panel(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // The two flags are written side by side: active without fade on the hud gives "hud.main 10".
    void setActiveMainPanel(bool active, bool fade) override { m_log.push_back(line(m_name, ".main ", active, fade)); }
    void setActiveMainPanelByMove(bool active, bool fade) override {
        m_log.push_back(line(m_name, ".move ", active, fade));
    }
    void setActiveMainPanelByFishing(bool active, bool fade) override {
        m_log.push_back(line(m_name, ".fishing ", active, fade));
    }

private:
    Log& m_log;
    std::string m_name;
};

class Game : public IFishingGame {
public:
    // The members are built from the log parameter, not from m_log, which is declared last and so
    // is not bound yet at that point.
    explicit Game(Log& log) : own(log, "own"), opponent(log, "opponent"), hud(log, "hud"), m_log(log) {}
    eGameType gameType() const override { return type; }
    // The two lookups exclude each other: without an id there is a controller only in a
    // single-player game, and by id only in a network game. Code that uses the wrong one for the
    // mode gets null.
    IPlayerController* getPlayerController() override { return isNetwork ? nullptr : &own; }
    bool isNetworkGamePlayer() const override { return isNetwork; }
    IPlayerController* getPlayerController(const std::string& userId) override {
        if (!isNetwork) return nullptr;
        if (userId == "own-id") return &own;
        if (userId == "opponent-id") return &opponent;
        return nullptr;
    }
    bool setSingleGameState(int state, const std::vector<std::any>& args) override {
        // Refused outside a single game, and then nothing is logged, so a missing line shows that
        // the state was not taken.
        if (type != eGameType::Single) return false;
        m_log.push_back(line("single.state ", state, " ", args.size()));
        return true;
    }
    IMainPanelUI* ui() override { return &hud; }
    void checkAndShowFishMarkers() override { m_log.push_back("map.checkAndShowFishMarkers"); }
    MapManager* fieldMapManager() override { return nullptr; }
    CameraController* fieldCamera() override { return nullptr; }

    eGameType type = eGameType::Single;
    bool isNetwork = false;
    Controller own;
    Controller opponent;
    Panel hud;

private:
    Log& m_log;
};

class ChestRow : public IChestNotificator {
public:
    explicit ChestRow(Log& log) : m_log(log) {}
    void removeItem(int uid) override { m_log.push_back(line("chestRow.removeItem ", uid)); }

private:
    Log& m_log;
};

class Flow : public IGameFlow {
public:
    explicit Flow(Log& log) : game(log), aquarium(log, "aquarium"), hatchery(log, "hatchery"), chestRow(log), m_log(log) {}
    // hasGame = false also turns gameType() into None and takes the chest row away, as if no
    // fishing game were loaded.
    IFishingGame* currentFishingGame() override { return hasGame ? &game : nullptr; }
    eGameType gameType() const override { return hasGame ? game.type : eGameType::None; }
    bool canAddtionalMove() const override { return additionalMove; }
    void setCanAddtionalMove(bool value) override {
        additionalMove = value;
        m_log.push_back(line("canAddtionalMove ", value));
    }
    IMainPanelUI* currentSceneUI(std::string_view name) override {
        // The name asked for must also be the current scene. With the default "SingleGame" both
        // panels are out of reach until the test changes scene.
        if (name == scene && name == "Aquarium") return &aquarium;
        if (name == scene && name == "Hatchery") return &hatchery;
        return nullptr;
    }
    IChestNotificator* currentChestNotificator() override { return hasGame ? &chestRow : nullptr; }
    Engine::Object* popPool(std::string_view poolName) override {
        m_log.push_back(line("pool.pop ", poolName));
        // The same object for every pool name, null unless the test sets one.
        return poolObject;
    }
    void pushPool(Engine::Object*) override { m_log.push_back("pool.push"); }
    std::optional<PVPRoomPlayers> localPVPRoom() override {
        if (!game.isNetwork) return std::nullopt;
        // These ids are the ones Game's lookup by user id knows, so a player found through the
        // room leads to a controller.
        return PVPRoomPlayers{"own-id", "opponent-id"};
    }
    ISingleGame* currentSingleGame() override { return nullptr; }
    void keepSingleGamePlace() override { m_log.push_back("keepSingleGamePlace"); }
    // The routine is not advanced here; only the request to start it is recorded.
    void startFlowRoutine(Engine::Routine) override { m_log.push_back("startFlowRoutine"); }

    bool hasGame = true;
    bool additionalMove = true;
    std::string scene = "SingleGame";
    Engine::Object* poolObject = nullptr;
    Game game;
    Panel aquarium;
    Panel hatchery;
    ChestRow chestRow;

private:
    Log& m_log;
};

class Windows : public IGameUIManager {
public:
    void openMessageWindow(const UIMessageWindowCreateData& data) override { opened.push_back({"message", data, {}}); }
    void openImageMessageWindow(const UIImageMessageWindowCreateData& data) override {
        // Kept twice: as the plain message data, which tests can read alike for every opener, and
        // whole with the image part. The other openers leave image empty.
        opened.push_back({"image", data, data});
    }
    void openUpdateMessageWindow(const UIMessageWindowCreateData& data) override {
        opened.push_back({"update", data, {}});
    }
    void closeAllWindows() override { ++closeAllCount; }
    int closeAllCount = 0;
    struct Opened {
        std::string opener;
        UIMessageWindowCreateData data;
        UIImageMessageWindowCreateData image;
    };
    std::vector<Opened> opened;
};

}  // namespace StandIns
