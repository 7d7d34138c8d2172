#include "content/units/PlayersSettingsValues.h"

PlayersSettings& GamePlayersSettings() {
    static PlayersSettings settings = [] {
        PlayersSettings s;
        s.defaultExplosionFactor = 1.0f;
        s.defaultRangeFactor = 1.25f;
        s.attackCooldownFactor = 1.0f;
        s.defaultMoveSpeedFactor = 1.0f;
        // A first run's first wave pays for the board tutorial's booster (15), the second for its
        // ROLL (3) and soldier item (10): 16 a wave, less one per item placed.
        s.chapterPerMoney = 16;
        s.killPerMoney = 2;
        s.chapterCount_x_StarAmount = 5;
        s.conveyorSpeed = 2;
        return s;
    }();
    return settings;
}
