#pragma once
// First work of every start: settings, the app language, the string table and the data tables, in the
// order the rest of the game relies on. Sits on the start scene's root object.
#include "Engine/Core/Component.h"

class GameBoot : public Engine::Component {
public:
    void start() override;
    // True once every step ran; a failed step is logged as an error and leaves it false.
    bool isBooted() const { return m_booted; }
    bool tablesLoaded() const { return m_tablesLoaded; }

    // The steps on their own (tests, tools).
    static bool boot(bool& tablesLoaded);
    // The data tables, read once per run (they never change); true when they are in. A failure is logged.
    static bool loadTables();
    // The player's part: every stored record read, the missing ones written in one transaction.
    static bool loadPlayer();

private:
    bool m_booted = false;
    bool m_tablesLoaded = false;
};
